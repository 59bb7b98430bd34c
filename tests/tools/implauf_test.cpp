// The master-data import's loop on a real company (the DBExpress
// connection, as the wizard runs it): numbers looked up right-aligned and
// by kind, the modes in one table, updates of addresses and articles with
// their name fields and stock bookings, failed rows logged while the run
// goes on and leaving nothing of themselves, the log file's names; a number
// too long for its column, a row without number and name, and files of
// garbage or of other columns refused without a change; and customers
// from every source the system reads.

#include "impfixture.h"

#include "accessfixture.h"
#include "excelfixture.h"

#include "base/codepage.h"
#include "base/zdfilectrl.h"
#include "common/localzone.h"
#include "common/testsupport.h"
#include "schema/btglobalsmod.h"
#include "schema/dmbtkv.h"
#include "tools/implauf.h"
#include "tools/implog.h"
#include "tools/imppflicht.h"
#include "tools/impquelle.h"
#include "tools/impzielfelder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

// Adds a log with a fixed time stamp to the company fixture, and helpers that run an import and
// read back what it left. Each run gets its own TImpLauf but shares the one Log, so the failures
// of several runs in a test gather in one file.
class ImpLauf : public TImpCompanyTest {
protected:
    void SetUp() override
    {
        TImpCompanyTest::SetUp();
        // The base SetUp has to come first, because it points the log path into the test's folder.
        // The fixed time makes the file name predictable: "Import-2025-03-04 050607.txt".
        Log = std::make_unique<TImpLog>(ImpLogFileName(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))));
    }

    static TImpQuelle Csv(const QStringList &lines) { return ImpCsv(lines); }
    // Runs one import as user "AB" on the DBExpress connection and returns its counters. Tests
    // that need a progress callback or a definition name build their own TImpLauf instead.
    TImpZaehler Run(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode)
    {
        TImpLauf lauf(dmBTKV->ndpfDBX, art, QStringLiteral("AB"), *Log);
        return lauf.Run(quelle, mappings, mode);
    }
    // Gives an empty text when the file can't be opened, which is also the case when no failure
    // was logged. The bytes are ANSI and must be decoded before umlauts can be compared.
    QString LogText() const
    {
        QFile file(Log->FileName());
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }
    // Inserts the row past the import, so nr must already carry its padding, for example "
    // 1" for number 1. The group 'Alt' lets a test see whether an import touched it.
    void Kunde(int lfdnr, const QString &nr, const QString &name, const QString &art = QStringLiteral("K"))
    {
        Company.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, GRUPPE) values (%1, '%2', '%3', '%4', 'Alt')")
                         .arg(lfdnr)
                         .arg(nr, art, name));
    }

    // What the import may change, as text: addresses, articles, groups.
    QString Bestand()
    {
        // GEAENDERTAM is part of the text, so a stray update shows even if it wrote the same name
        // again. The coalesce calls are needed because one null would turn the whole concatenated
        // row into null and hide its other columns. Groups, group assignments and stock bookings
        // enter only as counts.
        return Company.Db()
                   .Column(QStringLiteral("select LFDNR || '|' || NR || '|' || ART || '|' || coalesce(NAME, '') || '|' || "
                                          "coalesce(cast(GEAENDERTAM as varchar(30)), '') from ADRESSEN order by LFDNR"))
                   .join(u'\n')
               + Company.Db()
                     .Column(QStringLiteral("select LFDNR || '|' || ARTIKELNR || '|' || coalesce(BEZEICHNUNG, '') || '|' || "
                                            "coalesce(cast(GEAENDERTAM as varchar(30)), '') from ARTIKEL order by LFDNR"))
                     .join(u'\n')
               + Text("select (select count(*) from GRUPPEN) || '/' || (select count(*) from ARTGRUP) || '/' || "
                      "(select count(*) from GRZUORD) || '/' || (select count(*) from ARTBUCH) from RDB$DATABASE");
    }
    // The message of the run's refusal; empty when it ran.
    QString Refusal(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode)
    {
        TImpLauf lauf(dmBTKV->ndpfDBX, art, QStringLiteral("AB"), *Log);
        // The refusal message quotes the definition's name, so it is set to a fixed path the tests
        // can compare with.
        lauf.Definition = QStringLiteral("/defs/kunden.ini");
        try {
            lauf.Run(quelle, mappings, mode);
        } catch (const EImpLauf &e) {
            // Only the run's own refusal is turned into text; another exception passes through and
            // fails the test.
            return e.Message();
        }
        return QString();
    }

    // Held by pointer because its file name can be formed only in SetUp, once the log path is set.
    std::unique_ptr<TImpLog> Log;
};

// Works on lists and strings alone, so it needs no company. A mapping entry reads "FIELD=source
// column"; in the offered lists the right side is still empty.
TEST(ImpZielFelder, TheOfferedFieldsTheUpdateStatementAndTheMappingTest)
{
    const QStringList adressen = CreateAdrMapping();
    for (const char *offered : {"NR=", "NAME=", "RABATT=", "KUNDENGRUPPE="})
        EXPECT_TRUE(adressen.contains(QLatin1String(offered))) << offered;
    // Internal keys and the kind are not for the user to map. A group, store or supplier is
    // offered by its name or number instead of its LFDNR column.
    for (const char *hidden : {"LFDNR=", "ART=", "GRUPPE=", "LFDNRZWEITADRESSE="})
        EXPECT_FALSE(adressen.contains(QLatin1String(hidden))) << hidden;
    EXPECT_EQ(adressen.last(), QStringLiteral("KUNDENGRUPPE="));
    const QStringList artikel = CreateArtMapping();
    for (const char *offered : {"ARTIKELNR=", "BESTAND=", "ARTIKELGRUPPE=", "LIEFERANTENNR=", "LAGERNAME=", "KUNDENGRUPPE="})
        EXPECT_TRUE(artikel.contains(QLatin1String(offered))) << offered;
    for (const char *hidden : {"LFDNR=", "KUNDENGRUPPELFDNR=", "LAGERLFDNR=", "GRUPPELFDNR=", "LIEFERANTLFDNR="})
        EXPECT_FALSE(artikel.contains(QLatin1String(hidden))) << hidden;

    // Mixes the special cases: "VK1= " has only a blank as its source and counts as not mapped,
    // and "geaendertvon" is in lower case to show that case doesn't matter.
    const QStringList mappings{"ARTIKELNR=Nr", "BEZEICHNUNG=Text", "VK1= ",  "LAGERNAME=Lager", "ARTIKELGRUPPE=Gruppe",
                               "LIEFERANTENNR=Lfr", "KUNDENGRUPPE=Kgr", "geaendertvon=Wer"};
    // ARTIKELNR identifies the record and is not set, and the blank VK1 drops out. The name fields
    // turn into their key columns, so LAGERNAME sets LAGERLFDNR. GEAENDERTVON is mapped here and
    // therefore stands once, at its mapped place.
    EXPECT_EQ(BuildUpdateSQL(QStringLiteral("ARTIKEL"), mappings),
              (QStringList{"UPDATE ARTIKEL SET", "GEAENDERTAM  = :GEAENDERTAM,", "BEZEICHNUNG = :BEZEICHNUNG,",
                           "LAGERLFDNR = :LAGERLFDNR,", "GRUPPELFDNR = :GRUPPELFDNR,",
                           "LIEFERANTLFDNR = :LIEFERANTLFDNR,", "KUNDENGRUPPELFDNR = :KUNDENGRUPPELFDNR,",
                           "GEAENDERTVON = :GEAENDERTVON", "WHERE LFDNR = :OLD_LFDNR "}));
    // Without a mapping for it, GEAENDERTVON is added right after GEAENDERTAM. KUNDENGRUPPE is
    // left out altogether, because an address update writes no group.
    EXPECT_EQ(BuildUpdateSQL(QStringLiteral("ADRESSEN"), {"NR=Nr", "NAME=Name", "KUNDENGRUPPE=Gruppe"}),
              (QStringList{"UPDATE ADRESSEN SET", "GEAENDERTAM  = :GEAENDERTAM,", "GEAENDERTVON = :GEAENDERTVON,",
                           "NAME = :NAME", "WHERE LFDNR = :OLD_LFDNR "}));

    struct TCase {
        const char *Name;
        bool Mapped;
    };
    // The name must match as a whole but in either case: LAGER is only the start of the mapped
    // LAGERNAME, and BESTAND does not occur in the list.
    for (const TCase &c : {TCase{"lagername", true}, TCase{"VK1", false}, TCase{"LAGER", false}, TCase{"BESTAND", false}})
        EXPECT_EQ(CheckMapField(mappings, QLatin1String(c.Name)), c.Mapped) << c.Name;
}

// A supplier already holds number 123. Adding a customer 123 must not count as a duplicate, and
// updating that customer must leave the supplier's name alone.
TEST_F(ImpLauf, NumbersAreLookedUpRightAlignedWithinTheKind)
{
    Kunde(900001, QStringLiteral("     123"), QStringLiteral("Lieferant 123"), QStringLiteral("L"));
    const QStringList map{"NR=Nr", "NAME=Name"};
    // NR is 8 characters wide, so the three digits of "123" get five blanks in front. "AB-7" is
    // not a plain number and is stored as it stands.
    TImpZaehler z = Run(iaKunden, Csv({"Nr;Name", "123;Erst", "AB-7;Bindestrich"}), map, imAppend);
    EXPECT_EQ(z.Neu, 2);
    EXPECT_EQ(Text("select NAME from ADRESSEN where ART = 'K' and NR = '     123'"), QStringLiteral("Erst"));
    EXPECT_EQ(Text("select NAME from ADRESSEN where ART = 'K' and NR = 'AB-7'"), QStringLiteral("Bindestrich"));

    // The blanks around " 123 " are removed before the number is aligned, so it finds the record
    // the first run stored.
    z = Run(iaKunden, Csv({"Nr;Name", " 123 ;Zweit", "AB-7;Neu"}), map, imUpdate);
    EXPECT_EQ(z.Geaendert, 2);
    EXPECT_EQ(Text("select NAME from ADRESSEN where ART = 'K' and NR = '     123'"), QStringLiteral("Zweit"));
    EXPECT_EQ(Text("select NAME from ADRESSEN where ART = 'K' and NR = 'AB-7'"), QStringLiteral("Neu"));
    EXPECT_EQ(Text("select NAME from ADRESSEN where LFDNR = 900001"), QStringLiteral("Lieferant 123"));

    // Articles right-align to 15.
    Run(iaArtikel, Csv({"Nr;Text", "42;Schraube"}), {"ARTIKELNR=Nr", "BEZEICHNUNG=Text"}, imAppend);
    EXPECT_EQ(Count("select count(*) from ARTIKEL where ARTIKELNR = '             42'"), 1);
    EXPECT_FALSE(QFile::exists(Log->FileName())) << LogText().toStdString(); // no failure, no file
}

// Each case starts again from customers 1 (Alt1) and 2 (Alt2) and imports the rows 1;Neu1 and
// 3;Neu3. Number 1 is thus the existing record, 3 the new one, and 2 must never change.
TEST_F(ImpLauf, EachModeAddsChangesDeletesOrSkipsAsItSays)
{
    struct TCase {
        TImportMode Mode;
        bool NummerMapped;
        int Neu, Geaendert, Geloescht;
        const char *Namen; // the names of the kind's customers afterwards
    };
    // An example from the table: imAppendUpdate changes 1 and adds 3, which leaves Alt2, Neu1 and
    // Neu3. Modes that can't use a row pass over it without an error, as imUpdate does with number
    // 3. When NR isn't mapped there is nothing to look up, so imAppendUpdate adds both rows and
    // imUpdate does nothing.
    const TCase cases[] = {
        {imAppend, true, 0, 0, 0, ""}, // both numbers exist: the duplicate fails, the new one comes
        {imUpdate, true, 0, 1, 0, "Alt2,Neu1"},
        {imAppendUpdate, true, 1, 1, 0, "Alt2,Neu1,Neu3"},
        {imDelete, true, 0, 0, 1, "Alt2"},
        {imCopy, true, 1, 0, 0, "Alt1,Alt2,Neu3"},
        {imAppendNewOnly, true, 1, 0, 0, "Alt1,Alt2,Neu3"},
        {imAppendUpdate, false, 2, 0, 0, "Alt1,Alt2,Neu1,Neu3"},
        {imUpdate, false, 0, 0, 0, "Alt1,Alt2"},
    };
    for (const TCase &c : cases) {
        // A customer with number 0 is spared here, and the closing query leaves it out too, so it
        // doesn't disturb the expected names.
        Company.Exec(QStringLiteral("delete from ADRESSEN where ART = 'K' and NR <> '       0'"));
        Kunde(800001, QStringLiteral("       1"), QStringLiteral("Alt1"));
        Kunde(800002, QStringLiteral("       2"), QStringLiteral("Alt2"));
        QStringList map{"NAME=Name"};
        if (c.NummerMapped)
            map << QStringLiteral("NR=Nr");
        const TImpZaehler z = Run(iaKunden, Csv({"Nr;Name", "1;Neu1", "3;Neu3"}), map, c.Mode);
        const QString what = ImportModeName(c.Mode) + (c.NummerMapped ? "" : " ohne Nr");
        // Plain append is the one mode here that reports the existing number as an error: row 1
        // fails and row 3 is added. It is checked by these two counters alone, and the values in
        // its table line are not read.
        if (c.Mode == imAppend) {
            EXPECT_EQ(z.Neu, 1) << what.toStdString();
            EXPECT_EQ(z.Fehler, 1) << what.toStdString();
            continue;
        }
        EXPECT_EQ(z.Neu, c.Neu) << what.toStdString();
        EXPECT_EQ(z.Geaendert, c.Geaendert) << what.toStdString();
        EXPECT_EQ(z.Geloescht, c.Geloescht) << what.toStdString();
        EXPECT_EQ(z.Fehler, 0) << what.toStdString();
        EXPECT_EQ(Company.Db().Column(QStringLiteral("select NAME from ADRESSEN where ART = 'K' and NR <> '       0' "
                                                     "order by NAME")).join(u','),
                  QLatin1String(c.Namen))
            << what.toStdString();
    }
}

TEST_F(ImpLauf, ACancelStopsTheRunBeforeTheNextRowAndKeepsWhatIsDone)
{
    // Built by hand because the Run helper offers no way to set the progress callback.
    TImpLauf lauf(dmBTKV->ndpfDBX, iaMitarbeiter, QStringLiteral("AB"), *Log);
    // Returning false asks the run to stop. It does so once two rows have been read.
    lauf.OnFortschritt = [](const TImpZaehler &z) { return z.Gelesen < 2; };
    // The second row holds only separators and is counted as read and as empty. That brings
    // Gelesen to 2, so the callback stops the run before row 83, while 81 stays in the table.
    const TImpZaehler z = lauf.Run(Csv({"Nr;Name", "81;Eins", ";", "83;Drei"}), {"NR=Nr", "NAME=Name"}, imAppend);
    EXPECT_TRUE(z.Abgebrochen);
    EXPECT_EQ(z.Gelesen, 2);
    EXPECT_EQ(z.Leer, 1);
    EXPECT_EQ(Company.Db().Column(QStringLiteral("select NR from ADRESSEN where ART = 'M' and NAME in ('Eins', 'Drei')")),
              QStringList{"81"});
}

// On an address update the mapped group is ignored in all three places it could reach: the GRUPPE
// column, the GRUPPEN table and the assignments in GRZUORD.
TEST_F(ImpLauf, AnAddressUpdateWritesExactValuesAndTheAuditButNoGroup)
{
    Kunde(700001, QStringLiteral("      10"), QStringLiteral("Vorher"));
    // The discount is in German notation, with a point for thousands and a comma for decimals:
    // "1.234,565" must arrive as exactly 1234.565.
    const TImpZaehler z = Run(iaKunden, Csv({"Nr;Rabatt;Gruppe;Ort", "10;1.234,565;Handel;Bonn"}),
                              {"NR=Nr", "RABATT=Rabatt", "KUNDENGRUPPE=Gruppe", "ORT=Ort"}, imUpdate);
    EXPECT_EQ(z.Geaendert, 1);
    EXPECT_EQ(Text("select cast(RABATT as varchar(30)) from ADRESSEN where LFDNR = 700001"), QStringLiteral("1234.565000"));
    // The audit column gets the fixed mark IMP, not the user "AB" the run was started with.
    EXPECT_EQ(Text("select GEAENDERTVON from ADRESSEN where LFDNR = 700001"), QStringLiteral("IMP"));
    EXPECT_EQ(Count("select count(*) from ADRESSEN where LFDNR = 700001 and GEAENDERTAM > current_date - 1"), 1);
    EXPECT_EQ(Text("select GRUPPE from ADRESSEN where LFDNR = 700001"), QStringLiteral("Alt"));
    EXPECT_EQ(Count("select count(*) from GRZUORD where KUNDENLFDNR = 700001"), 0);
    EXPECT_EQ(Count("select count(*) from GRUPPEN where KURZBEZ = 'Handel'"), 0);
}

// Replaces all articles, stores and bookings with a small known stock: stores 601 (Hauptlager) and
// 602 (Keller), supplier 603 with number 77, and article 610 with number 1. The article has 5
// pieces in store 602 at a purchase price of 2.5, and the tests derive their expected bookings
// from these numbers.
class ImpArtikel : public ImpLauf {
protected:
    void SetUp() override
    {
        ImpLauf::SetUp();
        Company.Exec(QStringLiteral("delete from LAGERBESTAND; delete from ARTBUCH; delete from ARTIKEL; delete from LAGER;"
                                    "insert into LAGER (LFDNR, LAGER) values (601, 'Hauptlager');"
                                    "insert into LAGER (LFDNR, LAGER) values (602, 'Keller');"
                                    "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (603, '      77', 'L', 'Lief');"
                                    "insert into ARTIKEL (LFDNR, ARTIKELNR, BESTAND, BESTANDFUEHREN, LAGERLFDNR, EKPREIS) "
                                    "values (610, '              1', 5, 'J', 602, 2.5)"));
    }
};

// Three updates of the same article build on each other: a changed stock, the same stock again,
// and a lower one. Each expected booking depends on the state the run before it left.
TEST_F(ImpArtikel, AnUpdateResolvesItsNamesAndBooksADifferingStock)
{
    const QStringList map{"ARTIKELNR=Nr", "BESTAND=Bestand", "LAGERNAME=Lager", "LIEFERANTENNR=Lfr",
                          "ARTIKELGRUPPE=Gruppe", "KUNDENGRUPPE=Kgr"};
    // The store is found although "keller" is in lower case, and supplier number 77 resolves to
    // key 603. The two groups don't exist yet and are created by the run.
    TImpZaehler z = Run(iaArtikel, Csv({"Nr;Bestand;Lager;Lfr;Gruppe;Kgr", "1;7,123456;keller;77;Schrauben;Handel"}),
                        map, imUpdate);
    EXPECT_EQ(z.Geaendert, 1);
    EXPECT_EQ(Text("select cast(BESTAND as varchar(30)) from ARTIKEL where LFDNR = 610"), QStringLiteral("7.123456"));
    EXPECT_EQ(Text("select LAGERLFDNR from ARTIKEL where LFDNR = 610"), QStringLiteral("602"));
    EXPECT_EQ(Text("select LIEFERANTLFDNR from ARTIKEL where LFDNR = 610"), QStringLiteral("603"));
    EXPECT_EQ(Text("select g.GRUPPE from ARTIKEL a join ARTGRUP g on g.LFDNR = a.GRUPPELFDNR where a.LFDNR = 610"),
              QStringLiteral("Schrauben"));
    EXPECT_EQ(Text("select g.KURZBEZ from ARTIKEL a join GRUPPEN g on g.LFDNR = a.KUNDENGRUPPELFDNR where a.LFDNR = 610"),
              QStringLiteral("Handel"));
    // The movement is the difference between the new and the old stock: 7.123456 - 5 = 2.123456.
    // The price of 2.5 comes from the article itself, since the source has no such column.
    EXPECT_EQ(Text("select BUCHUNGSART || '/' || BEMERKUNG || '/' || LAGERLFDNR || '/' || cast(BEWEGUNG as varchar(20)) "
                   "|| '/' || cast(BESTANDLAGERNEU as varchar(20)) || '/' || cast(EKPREIS as varchar(20)) from ARTBUCH"),
              QStringLiteral("AZ/Artikelimport/602/2.123456/2.123456/2.500000"));
    EXPECT_EQ(Text("select cast(BESTAND as varchar(20)) from LAGERBESTAND where ARTIKELLFDNR = 610 and LAGERLFDNR = 602"),
              QStringLiteral("7.123456"));

    // The same stock books nothing; an empty store name is the main store.
    z = Run(iaArtikel, Csv({"Nr;Bestand;Lager;Lfr;Gruppe;Kgr", "1;7,123456;;77;schrauben;HANDEL"}), map, imUpdate);
    // The row still counts as changed although its stock is the same, because its other fields are
    // written.
    EXPECT_EQ(z.Geaendert, 1);
    EXPECT_EQ(Count("select count(*) from ARTBUCH"), 1);
    // "schrauben" and "HANDEL" differ from the stored groups only in case, so they must find those
    // groups and not create second ones.
    EXPECT_EQ(Count("select count(*) from ARTGRUP where upper(GRUPPE) = 'SCHRAUBEN'"), 1);
    EXPECT_EQ(Count("select count(*) from GRUPPEN where upper(KURZBEZ) = 'HANDEL'"), 1);
    EXPECT_EQ(Text("select LAGERLFDNR from ARTIKEL where LFDNR = 610"), QStringLiteral("601"));
    // The stock falls from 7.123456 to 3, so -4.123456 is booked, now on the main store 601 that
    // the empty store name stands for.
    z = Run(iaArtikel, Csv({"Nr;Bestand;Lager;Lfr;Gruppe;Kgr", "1;3;;77;;"}), map, imUpdate);
    // The highest LFDNR is the latest booking, so this reads the one just made.
    EXPECT_EQ(Text("select LAGERLFDNR || '/' || cast(BEWEGUNG as varchar(20)) from ARTBUCH order by LFDNR desc rows 1"),
              QStringLiteral("601/-4.123456"));
    // An empty group name clears the article's group; the null key reads back as an empty text.
    EXPECT_EQ(Text("select GRUPPELFDNR from ARTIKEL where LFDNR = 610"), QString());
}

// Two of the three rows fail for different reasons, the first on a price that is no number and the
// second on an article number that exists. The third must still arrive.
TEST_F(ImpArtikel, AFailedRowIsLoggedLeavesNothingAndTheRunGoesOn)
{
    const QStringList map{"ARTIKELNR=Nr", "ARTIKELGRUPPE=Gruppe", "VK1=Preis", "BEZEICHNUNG=Text"};
    const TImpZaehler z = Run(iaArtikel, Csv({"Nr;Gruppe;Preis;Text", "2;Neue Gruppe;abc;schlecht", "1;;3,5;doppelt",
                                              "3;;1.000,25;gut"}),
                              map, imAppend);
    EXPECT_EQ(z.Neu, 1);
    EXPECT_EQ(z.Fehler, 2);
    EXPECT_EQ(Text("select cast(VK1 as varchar(30)) from ARTIKEL where ARTIKELNR = '              3'"),
              QStringLiteral("1000.250000"));
    // The group the failed row made went with it; no probe row exists.
    EXPECT_EQ(Count("select count(*) from ARTGRUP where GRUPPE = 'Neue Gruppe'"), 0);
    EXPECT_EQ(Count("select count(*) from ARTIKEL where LFDNR < 0"), 0);

    const QString log = LogText();
    EXPECT_EQ(QFileInfo(Log->FileName()).fileName(), QStringLiteral("Import-2025-03-04 050607.txt"));
    EXPECT_EQ(QFileInfo(Log->FileName()).absolutePath(), QDir(Dir->filePath(QStringLiteral("Log"))).absolutePath());
    EXPECT_TRUE(log.contains(QStringLiteral("\"abc\" ist kein gültiger Wert für das Feld VK1.\r\n"
                                            "Zeile :2 -> VK1(0) <--> abc\r\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Zeile :3 -> ARTIKELNR :               1\r\n"
                                            "Es existiert bereits ein Datensatz mit dieser ArtikelNr!\r\n"
                                            "Der Datensatz wurde nicht importiert da in der Zieltabelle schon ein "
                                            "Datensatz mit der ArtikelNr existiert\r\n")))
        << log.toStdString();
    // Each logged failure carries one rule of 121 dashes, so counting the rules counts the
    // failures.
    EXPECT_EQ(log.count(QString(121, u'-') + QStringLiteral("\r\n")), 2);

    // A second run of the same second appends to the file.
    Run(iaArtikel, Csv({"Nr;Gruppe;Preis;Text", "4;;x;y"}), map, imAppend);
    EXPECT_EQ(LogText().count(QString(121, u'-')), 3);
}

// The same two rows, read from a real dBase file, go through four modes. Article 1 is the one from
// the fixture, article 2 is new.
TEST_F(ImpArtikel, ADBaseFileRunsInEveryOfferedMode)
{
    // Article 1 exists, article 2 does not.
    TImpQuellFormat format;
    format.Format = ifDBase;
    format.Datei = Dir->filePath(QStringLiteral("artikel.dbf"));
    // The file is written with shapelib, column by column; the indexes in the write calls below
    // follow the order of the DBFAddField calls.
    DBFHandle out = DBFCreate(QFile::encodeName(format.Datei).constData());
    DBFAddField(out, "ARTNR", FTString, 15, 0);
    DBFAddField(out, "BEZ", FTString, 40, 0);
    DBFAddField(out, "PREIS", FTDouble, 12, 2);
    for (int i = 0; i < 2; ++i) {
        DBFWriteStringAttribute(out, i, 0, QByteArray::number(i + 1).constData());
        DBFWriteStringAttribute(out, i, 1, i == 0 ? "Neu Eins" : "Neu Zwei");
        DBFWriteDoubleAttribute(out, i, 2, i == 0 ? 9.95 : 19.9);
    }
    // The file must be closed before it is read, so that the last record and the header are on
    // disk.
    DBFClose(out);
    // Read once and used for all modes; a run takes the source as const and leaves it as it was.
    const TImpQuelle quelle = LeseImpQuelle(format);
    struct TCase {
        TImportMode Mode;
        int Neu, Geaendert, Geloescht, Fehler;
        const char *Artikel; // number:name:price afterwards
    };
    // In "1::" both name and price are empty: plain append refuses the existing article 1 and must
    // leave it untouched. imDelete has to stay last, because it removes article 610 and the reset
    // in the loop only updates that record, it does not insert it again.
    const TCase cases[] = {
        {imAppend, 1, 0, 0, 1, "1::,2:Neu Zwei:19.900000"},
        {imUpdate, 0, 1, 0, 0, "1:Neu Eins:9.950000"},
        {imAppendUpdate, 1, 1, 0, 0, "1:Neu Eins:9.950000,2:Neu Zwei:19.900000"},
        {imDelete, 0, 0, 1, 0, ""},
    };
    for (const TCase &c : cases) {
        Company.Exec(QStringLiteral("delete from ARTIKEL where LFDNR <> 610; update ARTIKEL set BEZEICHNUNG = null, "
                                    "VK1 = null where LFDNR = 610"));
        const TImpZaehler z =
            Run(iaArtikel, quelle, {"ARTIKELNR=ARTNR", "BEZEICHNUNG=BEZ", "VK1=PREIS"}, c.Mode);
        const std::string what = ImportModeName(c.Mode).toStdString();
        EXPECT_EQ(z.Neu, c.Neu) << what;
        EXPECT_EQ(z.Geaendert, c.Geaendert) << what;
        EXPECT_EQ(z.Geloescht, c.Geloescht) << what;
        EXPECT_EQ(z.Fehler, c.Fehler) << what;
        EXPECT_EQ(Company.Db()
                      .Column(QStringLiteral("select trim(ARTIKELNR) || ':' || coalesce(BEZEICHNUNG, '') || ':' || "
                                             "coalesce(cast(VK1 as varchar(20)), '') from ARTIKEL order by ARTIKELNR"))
                      .join(u','),
                  QLatin1String(c.Artikel))
            << what;
    }
}

// The stored numbers are exactly what the overlong ones would become if cut to the column's width:
// 123456789 cut to 8 characters is 12345678. A run that cut them would change or delete a foreign
// record.
TEST_F(ImpLauf, ANumberLongerThanItsColumnIsRefusedInEveryModeAndReachesNoOtherRecord)
{
    Kunde(500001, QStringLiteral("12345678"), QStringLiteral("Bestand"));
    Company.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (500002, '123456789012345', "
                                "'Bestand')"));
    // Taken once before all runs, so a change made in one mode would also show in the later ones.
    const QString vorher = Bestand();
    for (TImportMode mode : {imAppend, imUpdate, imAppendUpdate, imDelete, imAppendNewOnly}) {
        const std::string what = ImportModeName(mode).toStdString();
        TImpZaehler z = Run(iaKunden, Csv({"Nr;Name", "123456789;Fremd"}), {"NR=Nr", "NAME=Name"}, mode);
        EXPECT_EQ(z.Fehler, 1) << what;
        // Without its outer blanks the number has 17 characters, two more than ARTIKELNR holds.
        // The message further down quotes it without the blanks.
        z = Run(iaArtikel, Csv({"Nr;Text", " 12345678901234567 ;Fremd"}), {"ARTIKELNR=Nr", "BEZEICHNUNG=Text"}, mode);
        EXPECT_EQ(z.Fehler, 1) << what;
        EXPECT_EQ(Bestand(), vorher) << what;
    }
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Nummer \"123456789\" ist länger als die 8 Zeichen des Feldes NR; "
                                            "die Zeile wird nicht importiert.\r\nZeile :2 -> NR(8) <--> 123456789")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Nummer \"12345678901234567\" ist länger als die 15 Zeichen des Feldes "
                                            "ARTIKELNR")))
        << log.toStdString();
}

// A file's times carry no zone: on a German desktop the hour the clock
// skips in spring and the one it repeats in autumn arrive as the file says.
TEST_F(ImpLauf, TimesOfTheClockChangeHoursArriveOnAGermanDesktop)
{
    // Puts the test into the German zone, where 02:30 on 26 March 2006 does not exist and 02:30 on
    // 29 October 2006 occurs twice.
    const TLocalZone berlin("Europe/Berlin");
    // In the German zone this time falls into the skipped hour. If it counts as valid, the zone
    // did not take effect and the test would prove nothing, so it is skipped.
    if (QDateTime(QDate(2006, 3, 26), QTime(2, 30)).isValid())
        GTEST_SKIP() << "the machine knows no zone Europe/Berlin (tzdata)";
    // Covers three spellings: a German date with minutes, one with seconds, and the ISO form.
    const TImpZaehler z = Run(iaKunden,
                              Csv({"Nr;Name;Kontakt", "7001;Sommer;26.03.2006 02:30", "7002;Winter;29.10.2006 02:30:15",
                                   "7003;Iso;2006-03-26T02:45:00"}),
                              {"NR=Nr", "NAME=Name", "LETZTERKONTAKT=Kontakt"}, imAppend);
    EXPECT_EQ(z.Fehler, 0) << LogText().toStdString();
    // The database casts the time to text, so no Qt time conversion can alter the result on the
    // way back. A lost time would show as "-" instead of turning the whole line into null.
    EXPECT_EQ(Company.Db().Column(QStringLiteral("select NAME || ' ' || coalesce(cast(LETZTERKONTAKT as varchar(24)), '-') "
                                                 "from ADRESSEN where NAME in ('Sommer', 'Winter', 'Iso') order by NAME")),
              (QStringList{"Iso 2006-03-26 02:45:00.0000", "Sommer 2006-03-26 02:30:00.0000",
                           "Winter 2006-10-29 02:30:15.0000"}));
}

TEST_F(ImpLauf, ARowWithoutNumberAndNameIsRefusedWhileTheOthersCome)
{
    // One value that identifies the record is enough: 301 comes with its number alone, and Eva
    // with her first name alone. The Ulm row has only a town and is refused, while the last row
    // holds nothing but blanks and counts as empty, not as an error.
    TImpZaehler z = Run(iaKunden, Csv({"Nr;Name;Vorname;Ort", "301;;;Bonn", ";;;Ulm", ";;Eva;Köln", "; ;;"}),
                        {"NR=Nr", "NAME=Name", "VORNAME=Vorname", "ORT=Ort"}, imAppend);
    EXPECT_EQ(z.Neu, 2);
    EXPECT_EQ(z.Fehler, 1);
    EXPECT_EQ(z.Leer, 1);
    EXPECT_EQ(Count("select count(*) from ADRESSEN where ORT = 'Ulm'"), 0);
    EXPECT_EQ(Count("select count(*) from ADRESSEN where ORT in ('Bonn', 'Köln')"), 2);
    // The same rule for articles: a price alone is refused, number 9 without a text is accepted.
    z = Run(iaArtikel, Csv({"Nr;Text;Preis", ";;1,5", "9;;2"}), {"ARTIKELNR=Nr", "BEZEICHNUNG=Text", "VK1=Preis"},
            imAppend);
    EXPECT_EQ(z.Neu, 1);
    EXPECT_EQ(z.Fehler, 1);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Zeile ergibt weder eine Nummer noch einen Namen; sie wird nicht "
                                            "importiert.\r\nZeile :3 -> ")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("weder eine Artikelnummer noch eine Bezeichnung"))) << log.toStdString();
}

// Here the whole run is refused, unlike the single failed rows of the other tests: when no row
// gives a number or a name, the file can't belong to the definition.
TEST_F(ImpLauf, AFileOfGarbageOrOfOtherColumnsChangesNothing)
{
    Kunde(500001, QStringLiteral("       1"), QStringLiteral("Bestand"));
    const QString vorher = Bestand();
    const QStringList map{"NR=Kdnr", "NAME=Name", "ORT=Ort"};

    // Other columns: nothing maps.
    TImpQuelle andere = Csv({"A;B;C", "1;2;3", "4;5;6"});
    // A source made from lines has no file name, and the refusal quotes one.
    andere.Datei = QStringLiteral("/daten/andere.csv");
    QString refusal = Refusal(iaKunden, andere, map, imAppendUpdate);
    // None of the mapped columns is in the file, so the message lists all three before it gives
    // the second reason.
    EXPECT_EQ(refusal, QStringLiteral("Die Datei \"/daten/andere.csv\" passt nicht zur Definition \"/defs/kunden.ini\": "
                                      "ihr fehlen die zugeordneten Spalten Kdnr, Name, Ort, und keine ihrer Zeilen ergibt "
                                      "eine Nummer oder einen Namen.\r\nEs wurde nichts importiert."));

    // The mapped columns are there but give neither number nor name.
    EXPECT_TRUE(Refusal(iaKunden, Csv({"Kdnr;Name;Ort", ";;Bonn", ";;Ulm"}), map, imAppend)
                    .contains(QStringLiteral(": keine ihrer Zeilen ergibt eine Nummer oder einen Namen.")));

    // Garbage: with zero bytes the text reader refuses it; without, its rows map nothing.
    QByteArray garbage; // every byte but zero and the qualifier
    // A fixed formula instead of random bytes, so a failure can be repeated. The remainder plus 1
    // lies between 1 and 251 and is therefore never zero; the first byte is 13 + 1 = 14.
    for (int i = 0; i < 4000; ++i)
        if (const char c = char((i * 7919 + 13) % 251 + 1); c != '\'')
            garbage += c;
    TImpQuellFormat format;
    format.Datei = File(QStringLiteral("garbage.csv"), garbage);
    const TImpQuelle quelle = LeseImpQuelle(format);
    // The reader must have accepted the garbage as rows, so that the refusal below comes from the
    // run and not from an empty source.
    EXPECT_GT(quelle.Zeilen.size(), 0);
    refusal = Refusal(iaKunden, quelle, map, imAppend);
    // Only the start is compared, because the rest of the message depends on what the reader made
    // of the garbage.
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Die Datei \"") + format.Datei + QStringLiteral("\" passt nicht")))
        << refusal.toStdString();
    format.Datei = File(QStringLiteral("binaer.csv"), garbage + QByteArray(10, '\0'));
    EXPECT_THROW(LeseImpQuelle(format), EImpQuelle);

    EXPECT_EQ(Bestand(), vorher);
    // A refused file is reported by the exception alone and leaves no entry in the log.
    EXPECT_FALSE(QFile::exists(Log->FileName()));
}

// The same two customers are written in four file types and must give the same records, whatever
// types the cells had in the source.
TEST_F(ImpLauf, CustomersComeFromExcelAccessAndHTML)
{
    // The sheet "Notizen" stands first, so the reader has to go by the table's name. The number is
    // a numeric cell in one row and text in the other, and the second discount is an empty cell.
    const QList<TExcelBlatt> blaetter = {
        {QStringLiteral("Notizen"), {{"nichts"}}},
        {QStringLiteral("Kunden"), {{"Nr", "Name", "Ort", "Rabatt"}, {901.0, "Erste", QStringLiteral("Köln"), 2.5},
                                    {"902", "Zweite", "Ulm", QVariant()}}}};
    WriteXlsxFixture(Dir->filePath(QStringLiteral("k.xlsx")), blaetter);
    WriteXlsFixture(Dir->filePath(QStringLiteral("k.xls")), blaetter);
    WriteAccessFixture(Dir->filePath(QStringLiteral("k.mdb")),
                       {{QStringLiteral("Kunden"),
                         {{"Nr", acLong}, {"Name", acText}, {"Ort", acText}, {"Rabatt", acMoney}},
                         {{901, "Erste", QStringLiteral("Köln"), "2.5"}, {902, "Zweite", "Ulm", QVariant()}}}});
    // The umlaut is written as an entity and the discount with a decimal comma, so both have to be
    // converted on the way in.
    File(QStringLiteral("k.html"), "<table><tr><td>Nr</td><td>Name</td><td>Ort</td><td>Rabatt</td></tr>"
                                   "<tr><td>901</td><td>Erste</td><td>K&ouml;ln</td><td>2,5</td></tr>"
                                   "<tr><td>902</td><td>Zweite</td><td>Ulm</td><td></td></tr></table>");
    struct TCase {
        TImpFormat Format;
        const char *Datei;
        const char *Tabelle;
    };
    // The Access and HTML sources each hold a single table and are read with no table named.
    for (const TCase &c : {TCase{ifExcel, "k.xlsx", "Kunden"}, TCase{ifExcel, "k.xls", "Kunden"},
                           TCase{ifAccess, "k.mdb", ""}, TCase{ifHTML, "k.html", ""}}) {
        // Removes the customers of the previous file type; otherwise the append would refuse them
        // as duplicates.
        Company.Exec(QStringLiteral("delete from ADRESSEN where ART = 'K' and NR in ('     901', '     902')"));
        TImpQuellFormat format;
        format.Format = c.Format;
        format.Datei = Dir->filePath(QLatin1String(c.Datei));
        format.Tabelle = QLatin1String(c.Tabelle);
        const TImpZaehler z = Run(iaKunden, LeseImpQuelle(format), {"NR=Nr", "NAME=Name", "ORT=Ort", "RABATT=Rabatt"},
                                  imAppend);
        EXPECT_EQ(z.Neu, 2) << c.Datei;
        // The numeric cell 901.0 must become the number 901 without decimals, and the empty
        // discount must stay null, shown as "-", and not turn into 0.
        EXPECT_EQ(Company.Db()
                      .Column(QStringLiteral("select trim(NR) || '/' || NAME || '/' || ORT || '/' || coalesce(cast(RABATT as "
                                             "varchar(20)), '-') from ADRESSEN where NR in ('     901', '     902') "
                                             "order by NR"))
                      .join(u','),
                  QStringLiteral("901/Erste/Köln/2.500000,902/Zweite/Ulm/-"))
            << c.Datei;
    }
    EXPECT_FALSE(QFile::exists(Log->FileName())) << LogText().toStdString();
}

// Runs without a company, so it sets the log path itself and has to reset it at the end.
TEST(ImpLog, TheOlderWizardsNameAndEntry)
{
    const auto dir = MakeTestDir();
    SetApplicationLogPath(dir->filePath(QStringLiteral("Log/")));
    const QString name = ImpLogFileNameAlt(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(name, dir->filePath(QStringLiteral("Log/IMP_20250304050607.txt")));
    TImpLog log(name);
    log.FehlerAlt(QStringLiteral("kaputt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the raw bytes, so the line ends must be CR LF on every platform.
    EXPECT_EQ(file.readAll(), QByteArray("Fehler: SMImport\r\n>>kaputt\r\n\r\n"));
    // The path is global and the folder goes away with the test, so it must not stay set for the
    // tests that follow.
    SetApplicationLogPath(QString());
}

} // namespace
