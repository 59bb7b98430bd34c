// The clipboard template engine on real table objects of a company
// database: the address window's default template, optional parts and
// lines, longest names first, the default letter salutation, the short
// names of documents and open items, and lines whose brackets do not match
// (left as they are, one warning each).

#include "addresstestdb.h"

#include "base/zdmsgboxscript.h"
#include "model/btobj.h"
#include "model/fieldtokenizermod.h"
#include "schema/btglobalsmod.h"

namespace {

const QString kVorlage =
    QStringLiteral("[[#Anrede]]\r\n[#Vorname ]#Name\r\n[[#Name2]]\r\n[[#Name3]]\r\n[[#Strasse]]\r\n[[#PLZ #Ort]]");

class FieldTokenizer : public AddressTest {
protected:
    void SetUp() override
    {
        AddressTest::SetUp();
        FProvider = PrgData().Provider;
        PrgData().Provider = &Data->Provider();
        BTGlobalsCreate();
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR) values (1, 'K', '1')"));
    }
    void TearDown() override
    {
        Adresse = {};
        BTGlobalsDestroy();
        PrgData().Provider = FProvider;
        AddressTest::TearDown();
    }
    // The template expanded on Herrn Hans Meier, Hauptstr. 1, 12345 Berlin after the assignments.
    QString Expand(const QString &vorlage, const QString &assignments = QString(), bool drop = true)
    {
        Exec(QStringLiteral("update ADRESSEN set ANREDE='Herrn', VORNAME='Hans', NAME='Meier', NAME2=null, "
                            "NAME3=null, STRASSE='Hauptstr. 1', PLZ='12345', ORT='Berlin', TELEFON1='030 1234', "
                            "BRIEFANREDE=null where LFDNR=1"));
        if (!assignments.isEmpty())
            Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=1").arg(assignments));
        Adresse = TAdressen::GetObjHandle();
        EXPECT_TRUE(Adresse->OpenLfdnr(1));
        TTokenizer tokenizer;
        tokenizer.AddObjectFields(*Adresse, QString());
        return tokenizer.ProcessBlock(vorlage, drop);
    }

    TZNObjHandle<TAdressen> Adresse;
    TScriptedAnswerer Answers; // an unexpected warning fails the test

private:
    TZNDBProvider *FProvider = nullptr;
};

} // namespace

TEST_F(FieldTokenizer, TheAddressTemplateAndItsOptionalPartsAndLines)
{
    const struct {
        const char *Vorlage, *Aenderung, *Ergebnis;
    } faelle[] = {
        {nullptr, "", "Herrn\r\nHans Meier\r\nHauptstr. 1\r\n12345 Berlin\r\n"},
        {nullptr, "VORNAME=null", "Herrn\r\nMeier\r\nHauptstr. 1\r\n12345 Berlin\r\n"},
        {nullptr, "PLZ=null, ORT=''", "Herrn\r\nHans Meier\r\nHauptstr. 1\r\n"},
        {nullptr, "ORT=null", "Herrn\r\nHans Meier\r\nHauptstr. 1\r\n12345 \r\n"},
        {nullptr, "NAME2='GmbH', ANREDE=null", "Hans Meier\r\nGmbH\r\nHauptstr. 1\r\n12345 Berlin\r\n"},
        // Brackets without a field stay; "#NAME2" before "#NAME"; no word boundary.
        {"[Tel.: ]#Telefon1", "", "[Tel.: ]030 1234\r\n"},
        {"[[Hinweis]] [x]", "", "[[Hinweis]] [x]\r\n"},
        {"#Name2/#Name/#Namex", "NAME2='Zwei'", "Zwei/Meier/Meierx\r\n"},
        {"#name3#NAME", "NAME3='Drei'", "DreiMeier\r\n"},
        // A name that is no field stays as it is; so does a lone "#".
        {"#Unbekannt # #Ort", "", "#Unbekannt # Berlin\r\n"},
        // An optional part of a line goes alone; a nested one counts for itself.
        {"Herr[ #Titel]#Name", "", "HerrMeier\r\n"},
        {"[#Vorname [#Titel ]x]", "", "Hans x\r\n"},
        {"a\nb\rc\r\n", "", "a\r\nb\r\nc\r\n"},
    };
    for (const auto &f : faelle) {
        const QString vorlage = f.Vorlage ? QString::fromUtf8(f.Vorlage) : kVorlage;
        EXPECT_EQ(Expand(vorlage, QString::fromUtf8(f.Aenderung)), QString::fromUtf8(f.Ergebnis))
            << vorlage.toStdString() << " / " << f.Aenderung;
    }
    // Without dropping, an empty optional line stays as an empty line.
    EXPECT_EQ(Expand(QStringLiteral("#Name\r\n[[#Name3]]\r\n#Ort"), QString(), false), u"Meier\r\n\r\nBerlin\r\n");
    EXPECT_EQ(Expand(QString()), QString());
}

TEST_F(FieldTokenizer, AnEmptyLetterSalutationIsTheCompanysDefault)
{
    EXPECT_EQ(Expand(QStringLiteral("#Briefanrede,"), QStringLiteral("BRIEFANREDE=null")),
              u"Sehr geehrte Damen und Herren,\r\n");
    EXPECT_EQ(Expand(QStringLiteral("#Briefanrede,"), QStringLiteral("BRIEFANREDE='Lieber Hans'")),
              u"Lieber Hans,\r\n");

    // An object without the field: the company's own default line.
    Exec(QStringLiteral("insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (90, 'Default', 'Guten Tag')"));
    BTGBrAnrede().MustReload();
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (5, 'A-1', 'Schraube')"));
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(5));
    TTokenizer tokenizer;
    tokenizer.AddObjectFields(*artikel, QString());
    EXPECT_EQ(tokenizer.ProcessBlock(QStringLiteral("#BRIEFANREDE: #Bezeichnung"), true), u"Guten Tag: Schraube\r\n");
    tokenizer.UseDefaultSalutation = false;
    EXPECT_EQ(tokenizer.ProcessBlock(QStringLiteral("#BRIEFANREDE"), true), u"#BRIEFANREDE\r\n");
}

TEST_F(FieldTokenizer, DocumentsAndOpenItemsByTheirShortNames)
{
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENNR, KUNDENLFDNR) "
                        "values (10, 'A', 4, 'R-77', 'K-1', 1)"));
    Exec(QStringLiteral("update ADRESSEN set NRKTO='10001' where LFDNR=1"));
    Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR) values (20, 'A', 10, 1)"));
    TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
    ASSERT_TRUE(beleg->OpenLfdnr(10));
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    ASSERT_TRUE(op->OpenLfdnr(20));

    TTokenizer tokenizer;
    tokenizer.AddObjectFields(*beleg, QString());
    EXPECT_EQ(tokenizer.ProcessBlock(QStringLiteral("#RGNR #KDNR #KDNNR"), true), u"R-77 K-1 K-1\r\n");
    TTokenizer offen;
    offen.AddObjectFields(*op, QStringLiteral("OP."));
    EXPECT_EQ(offen.ProcessBlock(QStringLiteral("#OP.RGNR #OP.KDNR #op.kdnnr #OP.KDKTO"), true),
              u"R-77 1 1 10001\r\n");
}

TEST_F(FieldTokenizer, UnmatchedBracketsLeaveTheirLineWithOneWarning)
{
    const struct {
        QString Zeile;
        const char *Meldung;
    } faelle[] = {
        {QStringLiteral("[[#Name]"), "Zu einer \"[\" wurde keine passende \"]\" gefunden."},
        {QStringLiteral("[#Name]]"), "Zu einer \"]\" wurde keine passende \"[\" gefunden."},
        {QStringLiteral("[[#Name] y]"), "Zu einer \"[[\" wurde keine passende \"]]\" gefunden."},
        {QString(51, u'[') + QStringLiteral("#Name") + QString(51, u']'), "Zu viele Klammern!"},
    };
    for (const auto &f : faelle) {
        Answers.Answer(mrOk, QString::fromUtf8(f.Meldung));
        EXPECT_EQ(Expand(QStringLiteral("#Ort\r\n") + f.Zeile + QStringLiteral("\r\n#Name")),
                  QStringLiteral("Berlin\r\n") + f.Zeile + QStringLiteral("\r\nMeier\r\n"))
            << f.Meldung;
        EXPECT_EQ(Answers.Remaining(), 0) << f.Meldung;
    }
    // Fifty levels are allowed; the outer ones hold no field directly and stay.
    EXPECT_EQ(Expand(QString(50, u'[') + QStringLiteral("#Ort") + QString(50, u']')),
              QString(48, u'[') + QStringLiteral("Berlin") + QString(48, u']') + QStringLiteral("\r\n"));
}
