// The record rules of the master-data import on a real company, run through
// the import loop as the wizard runs it: a new address completed from the
// template or the defaults, with salutation, search term, drawn number and
// its groups; a new article with its text, main store, picture and opening
// stock; the representative looked up by staff number; and a group or
// stock write that fails taking its whole row with it.

#include "impfixture.h"

#include "base/zdmsgboxscript.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/dmbtkv.h"
#include "tools/impadressregeln.h"
#include "tools/impartikelregeln.h"
#include "tools/impkundengruppen.h"
#include "tools/implauf.h"
#include "tools/implog.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Each case sets up rows by SQL in the test company, sends a few CSV lines through Run and then
// asks the database what arrived. Adresse and Gruppen put those questions, Refuse makes a table
// reject inserts, and LogText shows what the import wrote when a count is not as expected.
class ImpRegeln : public TImpCompanyTest {
protected:
    // The base must be set up first. The log has to exist before the first Run, which dereferences
    // it.
    void SetUp() override
    {
        TImpCompanyTest::SetUp();
        Log = std::make_unique<TImpLog>(ImpLogFileName(QDateTime::currentDateTime()));
    }
    // Mappings read "COLUMN=Heading", the database column first. Each call makes a new TImpLauf,
    // so two runs in one test share the database and the log but no state of the loop. "AB" is the
    // user's mark that later turns up in ANGELEGTVON.
    TImpZaehler Run(TImpArt art, const QStringList &lines, const QStringList &mappings,
                    TImportMode mode = imAppend)
    {
        TImpLauf lauf(dmBTKV->ndpfDBX, art, QStringLiteral("AB"), *Log);
        return lauf.Run(ImpCsv(lines), mappings, mode);
    }
    // A column of the address of that name.
    QString Adresse(const char *column, const QString &name)
    {
        // The column goes into the statement as it is, so callers may pass an expression, such as
        // a coalesce or several columns joined by ||. The name is not escaped either and must not
        // contain an apostrophe.
        return Text(QStringLiteral("select %1 from ADRESSEN where NAME = '%2'").arg(QLatin1String(column), name));
    }
    // The short names of the address's groups, sorted, "," between.
    QString Gruppen(const QString &name)
    {
        // The name is bound as a parameter here. Sorting by the short name makes the result
        // independent of the order in which the groups were assigned.
        QStringList kurz;
        for (const QVariant &v : TBoundStatement(Company.Provider(),
                                                 QStringLiteral("select g.KURZBEZ from GRZUORD z join GRUPPEN g on "
                                                                "g.LFDNR = z.GRUPPELFDNR join ADRESSEN a on a.LFDNR = "
                                                                "z.KUNDENLFDNR where a.NAME = :NAME order by 1"))
                                     .Column({{QStringLiteral("NAME"), name}}))
            kurz << v.toString();
        return kurz.join(u',');
    }
    // A trigger that refuses every insert into the table.
    void Refuse(const char *table)
    {
        // SET TERM changes the end mark to ^ for the trigger, whose body contains semicolons
        // itself. Both names are fixed, so a test that calls this twice has to drop the trigger
        // and the exception in between.
        Company.Exec(QStringLiteral("create exception E_IMPTEST 'abgelehnt';\nSET TERM ^ ;\n"
                                    "create trigger T_IMPTEST for %1 before insert as begin exception E_IMPTEST; end^\n"
                                    "SET TERM ; ^\n")
                         .arg(QLatin1String(table)));
    }

    QString LogText() const
    {
        QFile file(Log->FileName());
        // A log that cannot be opened gives an empty text; it only feeds failure messages.
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }

    // One log for all runs of a test. Each TImpLauf is handed the object itself, which therefore
    // has to outlive the run.
    std::unique_ptr<TImpLog> Log;
};

TEST(ImpRegelTexte, SalutationSearchTermGroupTextAndPictureNames)
{
    struct TAnrede {
        const char *Anrede, *Name, *Brief;
    };
    // A title after "Frau" is left out, "Herr und Frau" counts as "Herr", and "herrn" matches in
    // spite of its case. Without a known salutation, or with a name of blanks, the general form is
    // used.
    for (const TAnrede &c : {TAnrede{"Frau Dr.", "Meier", "Sehr geehrte Frau Meier"},
                             TAnrede{"Herr und Frau", "Meier", "Sehr geehrter Herr Meier"},
                             TAnrede{"herrn", "Ott", "Sehr geehrter Herr Ott"},
                             TAnrede{"", "Meier", "Sehr geehrte Damen und Herren"},
                             TAnrede{"Firma", "Meier", "Sehr geehrte Damen und Herren"},
                             TAnrede{"Frau", "   ", "Sehr geehrte Damen und Herren"}})
        EXPECT_EQ(GetBriefAnrede(QString::fromUtf8(c.Anrede), QString::fromUtf8(c.Name)), QString::fromUtf8(c.Brief))
            << c.Anrede;

    struct TSuch {
        const char *Name2, *Name, *Vorname, *Name3, *Such;
    };
    // The company in NAME2 wins. Otherwise it is NAME with " , " and the first name, or NAME alone
    // if the first name is blank. NAME3 serves only when NAME is blank too, and "Eva" without a
    // surname is passed over.
    for (const TSuch &c : {TSuch{"Meier GmbH", "Meier", "Eva", "", "Meier GmbH"},
                           TSuch{"", "Meier", "Eva", "", "Meier , Eva"},
                           TSuch{"  ", "Meier", " ", "x", "Meier"},
                           TSuch{"", " ", "Eva", "Dritte", "Dritte"},
                           TSuch{"", "", "", "", ""}})
        EXPECT_EQ(GetSuchbegriff({{"NAME2", c.Name2}, {"NAME", c.Name}, {"VORNAME", c.Vorname}, {"NAME3", c.Name3}}),
                  QLatin1String(c.Such))
            << c.Name2 << "/" << c.Name;

    const QString lang = QStringLiteral("Eins;") + QString(95, u'x'); // cut to 80: "Eins;" + 75 x
    // The two functions differ behind an empty entry: for "A;B;;C" the text keeps C and gives
    // "A;B;C", while the list stops there with A and B.
    struct TGruppe {
        QString Text, Gruppe, Liste;
    };
    // Blanks around an entry are dropped in both results, and a text of separators alone gives
    // nothing. In the long case the list keeps the shortened second entry, but the group text has
    // only "Eins".
    for (const TGruppe &c : {TGruppe{"A;B;;C", "A;B;C", "A|B"}, TGruppe{" A ; B;", "A;B", "A|B"},
                             TGruppe{";;", "", ""}, TGruppe{"Solo", "Solo", "Solo"},
                             TGruppe{lang, "Eins", "Eins|" + QString(75, u'x')}}) {
        EXPECT_EQ(ImpGruppeText(c.Text), c.Gruppe) << c.Text.toStdString();
        EXPECT_EQ(ImpGruppenListe(c.Text).join(u'|'), c.Liste) << c.Text.toStdString();
    }

    // Path separators, blanks, umlauts and the euro sign are allowed.
    for (const char *ok : {"bilder/schraube.jpg", "/tmp/Größe 1 €.png"})
        EXPECT_TRUE(IsValidPictureFilename(QString::fromUtf8(ok))) << ok;
    // Refused are wildcards, the other characters Windows forbids in names, a tab, and letters
    // that Windows-1252 does not have.
    for (const char *bad : {"a?.jpg", "a*.jpg", "a|b.jpg", "<a>.jpg", "\"a\".jpg", "a\tb.jpg", "日本.jpg"})
        EXPECT_FALSE(IsValidPictureFilename(QString::fromUtf8(bad))) << bad;
}

TEST_F(ImpRegeln, NewCustomersGetDrawnNumbersSalutationsSearchTermsDefaultsAndGroups)
{
    // Customer 1 is taken, 2 only by a supplier: the first drawn number is 2.
    Company.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900001, '       1', 'K', 'Alt');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900002, '       2', 'L', 'Lief');"
                                "insert into GRUPPEN (LFDNR, KURZBEZ) values (900003, 'B');"
                                "set generator GEN_KUNNR to 0;"));
    // KUNDENGRUPPE comes last in the file on purpose: everything behind the eighth semicolon
    // belongs to it, so the first row delivers "A;B;;C" with its separators.
    const QStringList map{"ANREDE=Anrede", "NAME=Name",         "VORNAME=Vorname",   "NAME2=Firma", "NAME3=Zusatz",
                          "TELEFON1=Tel",  "MAHNSPERRE=Sperre", "BRIEFANREDE=Brief", "KUNDENGRUPPE=Gruppen"};
    const TImpZaehler z = Run(iaKunden,
                              {"Anrede;Name;Vorname;Firma;Zusatz;Tel;Sperre;Brief;Gruppen",
                               "Frau Dr.;Meier;Eva;;;0711 / 12-3;;;A;B;;C",
                               "Herr und Frau;Schulz;;Schulz GmbH;;;J;Liebe Schulzens; a;b",
                               ";  ;;;Dritte;;;;",
                               QStringLiteral("Herr;") + QString(40, u'L') + QStringLiteral(";Otto;;;;;;")},
                              map);
    // The third row counts as well, although its name is only blanks.
    EXPECT_EQ(z.Neu, 4);
    EXPECT_EQ(z.Fehler, 0) << LogText().toStdString();
    // Numbers are text, right-aligned to eight characters, so the blanks are part of the
    // comparison.
    EXPECT_EQ(Adresse("NR", "Meier"), QStringLiteral("       2"));
    EXPECT_EQ(Adresse("NR", "Schulz"), QStringLiteral("       3"));
    EXPECT_EQ(Adresse("ART", "Meier"), QStringLiteral("K"));
    EXPECT_EQ(Adresse("BRIEFANREDE", "Meier"), QStringLiteral("Sehr geehrte Frau Meier"));
    // The rules would have made "Sehr geehrter Herr Schulz" from this salutation.
    EXPECT_EQ(Adresse("BRIEFANREDE", "Schulz"), QStringLiteral("Liebe Schulzens")); // imported, kept
    // This address has no usable name, so it is looked up by NAME3.
    EXPECT_EQ(Text("select BRIEFANREDE from ADRESSEN where NAME3 = 'Dritte'"),
              QStringLiteral("Sehr geehrte Damen und Herren"));
    EXPECT_EQ(Adresse("SUCHBEGRIFF", "Meier"), QStringLiteral("Meier , Eva"));
    EXPECT_EQ(Adresse("SUCHBEGRIFF", "Schulz"), QStringLiteral("Schulz GmbH"));
    EXPECT_EQ(Text("select SUCHBEGRIFF from ADRESSEN where NAME3 = 'Dritte'"), QStringLiteral("Dritte"));
    // Texts the rules make are cut to their columns (40 and 45).
    EXPECT_EQ(Text("select SUCHBEGRIFF from ADRESSEN where VORNAME = 'Otto'"), QString(40, u'L'));
    // The greeting takes 19 characters and the name 40, together 59; the cut to 45 leaves 26 of
    // the L.
    EXPECT_EQ(Text("select BRIEFANREDE from ADRESSEN where VORNAME = 'Otto'"),
              (QStringLiteral("Sehr geehrter Herr ") + QString(40, u'L')).left(45));
    // Only the digits of "0711 / 12-3" are kept, and the telephone fields that were not imported
    // stay as empty places between the semicolons.
    EXPECT_EQ(Adresse("TELEFONMATCHCODE", "Meier"), QStringLiteral(";0711123;;;;"));
    // None of these was filled for Meier: Sperre is empty in her row and the other three are not
    // mapped. Joining with || would give null if one of them had no default.
    EXPECT_EQ(Adresse("MAHNSPERRE || STEUERINKL || SERIENEMAILSPERRE || MARK", "Meier"), QStringLiteral("NNNN"));
    EXPECT_EQ(Adresse("MAHNSPERRE", "Schulz"), QStringLiteral("J"));
    EXPECT_EQ(Adresse("ANGELEGTVON", "Meier"), QStringLiteral("AB"));
    // A new address has a creator but nobody who changed it; coalesce turns the null into "-".
    EXPECT_EQ(Adresse("coalesce(GEAENDERTVON, '-')", "Meier"), QStringLiteral("-"));

    // A;B;;C: GRUPPE holds A;B;C, the walk stops at the empty entry. The second
    // row finds A (made by the first) and B (there before) ignoring case and blanks.
    EXPECT_EQ(Adresse("GRUPPE", "Meier"), QStringLiteral("A;B;C"));
    EXPECT_EQ(Gruppen(QStringLiteral("Meier")), QStringLiteral("A,B"));
    EXPECT_EQ(Gruppen(QStringLiteral("Schulz")), QStringLiteral("A,B"));
    // A and B only. C stands behind the empty entry and was never made, and the second row's "a"
    // did not make another A.
    EXPECT_EQ(Count("select count(*) from GRUPPEN where upper(KURZBEZ) in ('A', 'B', 'C')"), 2);
    EXPECT_EQ(Text("select ANGELEGTVON from GRUPPEN where KURZBEZ = 'A'"), QStringLiteral("AB"));
    // The address that was there before the import has not been touched.
    EXPECT_EQ(Adresse("coalesce(GRUPPE, '-')", "Alt"), QStringLiteral("-"));

    // Importing a group an address already has does not assign it twice.
    const qint64 meier = Company.Value(QStringLiteral("select LFDNR from ADRESSEN where NAME = 'Meier'")).toLongLong();
    TImpKundengruppen gruppen(Company.Provider(), QStringLiteral("AB"));
    // "a" is found as the assigned A, so the only new assignment is Neu, which is also made as a
    // group.
    EXPECT_GT(gruppen.Check(QStringLiteral("a;Neu"), meier), 0);
    EXPECT_EQ(Gruppen(QStringLiteral("Meier")), QStringLiteral("A,B,Neu"));
}

TEST_F(ImpRegeln, ATemplateFillsWhatTheFileLeavesEmptyButNeverNumberLfdnrAuditOrWhatIsDerived)
{
    // The template is the address with number 0 of the kind being imported. The supplier with
    // number 0 has a town of its own, which would show if the kind were ignored.
    Company.Exec(QStringLiteral(
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT, PLZ, MAHNSPERRE, SUCHBEGRIFF, BRIEFANREDE, ANGELEGTVON, "
        "GEAENDERTVON) values (900010, '       0', 'K', 'Vorlage', 'Vorlageort', '11111', 'J', 'Vorlage', "
        "'Hallo Vorlage', 'XY', 'XY');"
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT) values (900011, '       0', 'L', 'Lieferantvorlage', 'Anderswo');"));
    const TImpZaehler z = Run(iaKunden, {"Nr;Name;Ort;Anrede", "50;Leer;;Frau", "51;Voll;Berlin;"},
                              {"NR=Nr", "NAME=Name", "ORT=Ort", "ANREDE=Anrede"});
    EXPECT_EQ(z.Neu, 2);
    // Two ways of being empty: ORT is mapped but blank in the row, PLZ and MAHNSPERRE are not
    // mapped at all. All three come from the template.
    EXPECT_EQ(Adresse("ORT || '/' || PLZ || '/' || MAHNSPERRE", "Leer"), QStringLiteral("Vorlageort/11111/J"));
    EXPECT_EQ(Adresse("ORT", "Voll"), QStringLiteral("Berlin"));
    EXPECT_EQ(Adresse("NR", "Leer"), QStringLiteral("      50"));
    EXPECT_NE(Adresse("LFDNR", "Leer"), QStringLiteral("900010"));
    // The template says XY in both. The new address gets the importing user as creator, and
    // GEAENDERTVON stays null.
    EXPECT_EQ(Adresse("ANGELEGTVON || '/' || coalesce(GEAENDERTVON, '-')", "Leer"), QStringLiteral("AB/-"));
    // Both are built from the row's own "Frau" and "Leer", although the template has a text for
    // each.
    EXPECT_EQ(Adresse("BRIEFANREDE || '/' || SUCHBEGRIFF", "Leer"), QStringLiteral("Sehr geehrte Frau Leer/Leer"));
    // The two templates are still there, and no imported address has taken over the number 0.
    EXPECT_EQ(Count("select count(*) from ADRESSEN where NR = '       0'"), 2);
}

TEST_F(ImpRegeln, TheRepresentativeIsFoundByHisStaffNumberOnAddAndUpdate)
{
    // Number 7 belongs to a staff member, kind 'M', and number 8 to a customer. The file gives
    // numbers, while the address stores the LFDNR of the person found.
    Company.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900020, '       7', 'M', 'Vertreter');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900021, '       8', 'K', 'Kein Stab');"));
    const QStringList map{"NR=Nr", "NAME=Name", "VERTRETERLFDNR=Vertreter"};
    Run(iaKunden, {"Nr;Name;Vertreter", "60;Mit;7", "61;Ohne;8", "62;Nichts;"}, map);
    EXPECT_EQ(Adresse("VERTRETERLFDNR", "Mit"), QStringLiteral("900020"));
    EXPECT_EQ(Adresse("coalesce(VERTRETERLFDNR, 0)", "Ohne"), QStringLiteral("0")); // 8 is no staff member
    EXPECT_EQ(Adresse("coalesce(VERTRETERLFDNR, 0)", "Nichts"), QStringLiteral("0"));
    // The second run updates the addresses made by the first. Ohne now gets staff number 7, and
    // Mit gets 99, which nobody has.
    const TImpZaehler z = Run(iaKunden, {"Nr;Name;Vertreter", "61;Ohne;7", "60;Mit;99"}, map, imUpdate);
    EXPECT_EQ(z.Geaendert, 2);
    EXPECT_EQ(Adresse("VERTRETERLFDNR", "Ohne"), QStringLiteral("900020"));
    // A number that is not found clears the representative stored before instead of leaving 900020
    // in place.
    EXPECT_EQ(Adresse("coalesce(VERTRETERLFDNR, 0)", "Mit"), QStringLiteral("0"));
}

TEST_F(ImpRegeln, AGroupOrAssignmentThatCannotBeWrittenIsShownAndFailsTheWholeRow)
{
    struct TCase {
        // Prefix is how the message shown for a failure in that table begins; the two tables
        // report under different names.
        const char *Table, *Prefix;
    };
    for (const TCase &c : {TCase{"GRUPPEN", "TfrmVQImpDlg.CreateKundenGrp\n\r"},
                           TCase{"GRZUORD", "frmSMImport.CreateKuGrpZuord\n\r"}}) {
        // Emptied at the start of each pass, since address 71 of the first pass would still be
        // there in the second. The assignments go first because they refer to the other two.
        Company.Exec(QStringLiteral("delete from GRZUORD; delete from GRUPPEN; delete from ADRESSEN where ART = 'K';"));
        Refuse(c.Table);
        TScriptedAnswerer answers;
        // Prepares one OK for a message with this start. Nothing remaining after the run means
        // that the message really was shown.
        answers.Answer(mrOk, QLatin1String(c.Prefix));
        const TImpZaehler z = Run(iaKunden, {"Nr;Name;Gruppe", "70;Gruppiert;Neu", "71;Ohne;"},
                                  {"NR=Nr", "NAME=Name", "KUNDENGRUPPE=Gruppe"});
        EXPECT_EQ(answers.Remaining(), 0) << c.Table;
        EXPECT_EQ(answers.Asked().value(0).Text.contains(QStringLiteral("abgelehnt")), true) << c.Table;
        // The row without a group never touches the refusing table and is imported, so one failed
        // row does not stop the run.
        EXPECT_EQ(z.Neu, 1) << c.Table;
        EXPECT_EQ(z.Fehler, 1) << c.Table;
        EXPECT_EQ(Count("select count(*) from ADRESSEN where NAME = 'Gruppiert'"), 0) << c.Table;
        // In the second pass the group itself could be inserted and only its assignment failed.
        // Finding none shows that the group was taken back together with the address.
        EXPECT_EQ(Count("select count(*) from GRUPPEN"), 0) << c.Table;
        // Refuse creates both under the same names in the next pass, so they have to go. The
        // trigger is dropped first because it uses the exception.
        Company.Exec(QStringLiteral("drop trigger T_IMPTEST; drop exception E_IMPTEST;"));
    }
}

class ImpArtikelRegeln : public ImpRegeln {
protected:
    // Leaves two stores and one article with the number 1, so the first number drawn for a new
    // article is 2.
    void SetUp() override
    {
        ImpRegeln::SetUp();
        Company.Exec(QStringLiteral("delete from LAGERBESTAND; delete from ARTBUCH; delete from ARTIKEL; delete from LAGER;"
                                    "insert into LAGER (LFDNR, LAGER) values (601, 'Hauptlager');"
                                    "insert into LAGER (LFDNR, LAGER) values (602, 'Keller');"
                                    "insert into ARTIKEL (LFDNR, ARTIKELNR) values (900030, '              1');"));
        // Has to follow the replacement of the stores: articles without a store are expected to
        // get 601, a row that exists only since the lines above.
        BTGlobalsMustReload();
        // A real picture of 4 by 3 points, encoded in memory. The tests write it to files and
        // compare the stored column with it byte by byte.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&Jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
    }
    QString Artikel(const char *column, const QString &bezeichnung)
    {
        return Text(QStringLiteral("select %1 from ARTIKEL where BEZEICHNUNG = '%2'")
                        .arg(QLatin1String(column), bezeichnung));
    }
    QByteArray Jpeg;
};

TEST_F(ImpArtikelRegeln, NewArticlesGetTextMainStorePictureDefaultsAndTheirOpeningStock)
{
    // Three files for the picture column: a picture, a text that only has the ending .jpg, and a
    // picture under a name with a question mark. A fourth path, in the last row, leads to no file.
    const QString bild = File(QStringLiteral("bild.jpg"), Jpeg);
    const QString keinBild = File(QStringLiteral("text.jpg"), "kein Bild");
    const QString frage = File(QStringLiteral("b?ld.jpg"), Jpeg); // a picture, but its name is refused
    const QStringList map{"BEZEICHNUNG=Name", "TEXT=Text",     "BESTAND=Bestand", "BESTANDFUEHREN=Fuehren",
                          "EKPREIS=Ek",       "LAGERNAME=Lager", "BILD=Bild"};
    // Each row differs in what decides about a booking. Schraube is stock-kept with 12,5, Mutter
    // is stock-kept with 0, Nagel has 3 but is not stock-kept, and Dübel has 0,0000004, which is
    // zero at six decimals.
    const TImpZaehler z = Run(iaArtikel,
                              {"Name;Text;Bestand;Fuehren;Ek;Lager;Bild",
                               "Schraube;;12,5;J;0,25;;" + bild,
                               "Mutter;Eigener Text;0;J;;Keller;" + frage,
                               "Nagel;;3;N;;;" + keinBild,
                               "Dübel;;0,0000004;J;;Keller;" + Dir->filePath(QStringLiteral("fehlt.jpg"))},
                              map);
    EXPECT_EQ(z.Neu, 4);
    // The unusable pictures are not errors: those articles are imported without one.
    EXPECT_EQ(z.Fehler, 0) << LogText().toStdString();
    // Numbers drawn past the one in use, right-aligned to 15.
    EXPECT_EQ(Artikel("ARTIKELNR", "Schraube"), QStringLiteral("              2"));
    EXPECT_EQ(Artikel("ARTIKELNR", "Mutter"), QStringLiteral("              3"));
    // With no text in the file the name is used; Mutter's own text is kept.
    EXPECT_EQ(Artikel("TEXT", "Schraube"), QStringLiteral("Schraube"));
    EXPECT_EQ(Artikel("TEXT", "Mutter"), QStringLiteral("Eigener Text"));
    EXPECT_EQ(Artikel("LAGERLFDNR", "Schraube"), QStringLiteral("601")); // no store: the main store
    EXPECT_EQ(Artikel("LAGERLFDNR", "Mutter"), QStringLiteral("602"));
    EXPECT_EQ(Artikel("PROVISIONMOEGLICH || UMSATZFUEHREN || KTOVERWENDEN || SHOPARTIKEL || MARK || SKONTIERBAR || "
                      "SERIENNRAKTIV",
                      "Schraube"),
              QStringLiteral("JJUNNJN"));
    EXPECT_EQ(Artikel("ANGELEGTVON", "Schraube"), QStringLiteral("AB"));
    // The bytes of the file are stored as they are, not encoded anew.
    EXPECT_EQ(Company.Value(QStringLiteral("select BILD from ARTIKEL where BEZEICHNUNG = 'Schraube'")).toByteArray(), Jpeg);
    // A refused name, a file that is no picture and a file that does not exist all leave the
    // column empty; coalesce makes the null length a 0.
    for (const char *ohne : {"Mutter", "Nagel", "Dübel"})
        EXPECT_EQ(Artikel("coalesce(octet_length(BILD), 0)", QString::fromUtf8(ohne)), QStringLiteral("0")) << ohne;

    // Only the stock-kept article with a stock other than zero (six decimals) books.
    EXPECT_EQ(Count("select count(*) from ARTBUCH"), 1);
    // The movement, the new total and the new stock of the store are all 12.5, since the article
    // started from nothing. The purchase price 0,25 from the same row goes into the booking too.
    EXPECT_EQ(Text("select BUCHUNGSART || '/' || BEMERKUNG || '/' || LAGERLFDNR || '/' || cast(BEWEGUNG as varchar(20)) "
                   "|| '/' || cast(BESTANDNEU as varchar(20)) || '/' || cast(BESTANDLAGERNEU as varchar(20)) || '/' || "
                   "cast(EKPREIS as varchar(20)) from ARTBUCH"),
              QStringLiteral("Inv/Artikelimport/601/12.500000/12.500000/12.500000/0.250000"));
    // The booking also carries the stock into the store's row and into the article itself.
    EXPECT_EQ(Text("select cast(l.BESTAND as varchar(20)) || '/' || cast(a.BESTAND as varchar(20)) from LAGERBESTAND l "
                   "join ARTIKEL a on a.LFDNR = l.ARTIKELLFDNR where l.LAGERLFDNR = 601"),
              QStringLiteral("12.500000/12.500000"));
}

TEST_F(ImpArtikelRegeln, AnOpeningStockThatCannotBeBookedFailsItsArticle)
{
    // Only Schraube has a stock to book and so meets the trigger; Mutter with 0 never writes to
    // ARTBUCH and gets through.
    Refuse("ARTBUCH");
    const TImpZaehler z = Run(iaArtikel, {"Name;Bestand;Fuehren", "Schraube;5;J", "Mutter;0;J"},
                              {"BEZEICHNUNG=Name", "BESTAND=Bestand", "BESTANDFUEHREN=Fuehren"});
    EXPECT_EQ(z.Neu, 1);
    EXPECT_EQ(z.Fehler, 1);
    EXPECT_EQ(Count("select count(*) from ARTIKEL where BEZEICHNUNG = 'Schraube'"), 0);
    // No stock may stay behind for an article that was taken back.
    EXPECT_EQ(Count("select count(*) from LAGERBESTAND"), 0);
}

TEST_F(ImpArtikelRegeln, ATemplateArticleFillsTheFlagsButNeverItsStock)
{
    // The template is again the record with number 0, here right-aligned to 15. Its stock of 99
    // must not spread to new articles.
    Company.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, BESTAND, BESTANDFUEHREN, "
                                "PROVISIONMOEGLICH) values (900031, '              0', 'Vorlage', 'Stk', 99, 'J', 'N')"));
    const TImpZaehler z = Run(iaArtikel, {"Name;Bestand", "Schraube;", "Mutter;2"}, {"BEZEICHNUNG=Name", "BESTAND=Bestand"});
    EXPECT_EQ(z.Neu, 2);
    // None of the three is in the file. The 'N' for PROVISIONMOEGLICH comes from the template, as
    // the default without one is 'J'.
    EXPECT_EQ(Artikel("MENGENEINHEIT || BESTANDFUEHREN || PROVISIONMOEGLICH", "Schraube"), QStringLiteral("StkJN"));
    // Its stock cell is empty, which would let the template fill it; the result is zero and not
    // 99.
    EXPECT_EQ(Artikel("cast(coalesce(BESTAND, 0) as varchar(20))", "Schraube"), QStringLiteral("0.000000"));
    // BESTANDFUEHREN is not mapped either. The template's 'J' makes Mutter stock-kept, and so its
    // 2 from the file is booked.
    EXPECT_EQ(Text("select a.BEZEICHNUNG || '/' || cast(b.BEWEGUNG as varchar(20)) from ARTBUCH b join ARTIKEL a on "
                   "a.LFDNR = b.ARTIKELLFDNR"),
              QStringLiteral("Mutter/2.000000"));
}

} // namespace
