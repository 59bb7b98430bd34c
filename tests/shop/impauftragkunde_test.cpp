// The customer matching of the take-over on a real company database: the
// three number modes with and without ReadOnly, the search by its settings
// (prefix lengths, two matches, no criterion at all), new addresses under
// the shop's number or the range's, and what is written into an address.
// Bags come from order documents read by the import engine; addresses are
// seeded and read back by SQL.

#include "xmlimporttestdb.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "shop/impauftragkunde.h"
#include "shop/xmlatrimportmod.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Customer and delivery address with the fields the matching reads; the
// order's tax mode in TAX. The definition's own tax mode when given.
QString Definition(const QString &steuerInkl = QString())
{
    const QString define = steuerInkl.isEmpty() ? QString() : QStringLiteral("<STEUERINKL>%1</STEUERINKL>").arg(steuerInkl);
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>%1</Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><TAX>#STEUERINKL</TAX></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><SAL>#ANREDE</SAL><FIRST>#VORNAME</FIRST><NAME>#NAME</NAME>
      <COMPANY>#NAME2</COMPANY><STREET>#STRASSE</STREET><ZIP>#PLZ</ZIP><CITY>#ORT</CITY><COUNTRY>#LAND</COUNTRY>
      <EMAIL>#EMAIL</EMAIL><PHONE>#TELEFON1</PHONE><PG>#PREISGRUPPE</PG><GROUPS>#GRUPPE</GROUPS>
      <DOB>#GEBURTSTAG</DOB><TAXMODE>#STEUERINKL</TAXMODE><DEBIT>#BANKEINZUG</DEBIT></CUSTOMER>
    <DELIVERY NewData="LfrAdresse" nr="#NR"><NAME>#NAME</NAME></DELIVERY>
  </ORDER>
</ORDERS>
)").arg(define);
}

using TWerte = QMap<QString, QString>;

class ImpAuftragKunde : public ::testing::Test {
protected:
    // The customer-number range's next number is 500.
    ImpAuftragKunde()
    {
        Firma.Db.Exec(QStringLiteral("alter sequence GEN_KUNNR restart with 499"));
    }

    // The customer bag of an order: "nr" is the element's number attribute,
    // the other keys are the element names of the definition; "TAX" goes to
    // the order.
    const TXMLAdresse &Bag(TWerte werte, const QString &steuerInkl = QString())
    {
        const QString nr = werte.take(QStringLiteral("nr"));
        const QString tax = werte.take(QStringLiteral("TAX"));
        QString kunde;
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            kunde += TShopBestellung::Tag(it.key().toLatin1().constData(), it.value());
        const QString xml = QStringLiteral("<ORDERS><ORDER><HEAD><ID>1</ID>%1</HEAD><CUSTOMER nr=\"%2\">%3</CUSTOMER>"
                                           "<DELIVERY nr=\"%2\">%3</DELIVERY></ORDER></ORDERS>")
                                .arg(tax.isEmpty() ? QString() : TShopBestellung::Tag("TAX", tax), nr, kunde);
        EXPECT_TRUE(Engine.Start(xml, Definition(steuerInkl)));
        Abgleich.Auftrag = &Engine.Auftrag(0);
        return Engine.Auftrag(0).KunAdresse();
    }
    // A customer with the number and the assignments ("NAME='Meier'").
    int Kunde(const QString &nr, const QString &assignments)
    {
        const int lfdnr = Firma.Db.Adresse(TCustomAdressen::RightAligned(nr, 8), QStringLiteral("K"));
        Firma.Db.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=%2").arg(assignments).arg(lfdnr));
        return lfdnr;
    }
    QString Adresse(qint64 lfdnr, const QString &columns)
    {
        return Firma.Db.Value(QStringLiteral("select %1 from ADRESSEN where LFDNR=%2").arg(columns).arg(lfdnr)).toString();
    }
    int Kunden() { return Firma.Db.Count(QStringLiteral("select count(*) from ADRESSEN where ART='K'")); }
    qint64 Uebernimm(const TXMLAdresse &bag, const char *modus, bool readOnly = false, int kind = 0,
                     const char *nrArt = "N")
    {
        return Abgleich.UebernehmeAdresse(bag, QLatin1String(nrArt), kind, readOnly, QLatin1String(modus));
    }
    // Searches by name and post code only.
    void SucheNameUndPLZ()
    {
        TImpKundenEinstellungen &e = Abgleich.Einstellungen;
        e.SuchenStrasse = e.SuchenVorname = e.SuchenFirma = e.SuchenEMail = false;
    }

    TXMLImportCompany Firma;
    TScriptedAnswerer Answers;
    TStringList Log;
    TXMLAtrImport Engine;
    TImpAuftragKunde Abgleich{Log};
};

const QString kMeierOhneStrasse = QStringLiteral("NAME='MEIER', VORNAME='anna', PLZ='10115', ORT='Berlin'");
const QString kMeier = kMeierOhneStrasse + QStringLiteral(", STRASSE='Weg 1'");

} // namespace

TEST_F(ImpAuftragKunde, ModeJWithReadOnlyLinksThePresentNumberUnchangedAndFailsOnAnAbsentOne)
{
    const int vorhanden = Kunde(QStringLiteral("10123"), QStringLiteral("NAME='Alt'"));
    const struct {
        const char *Nr;
        int Kind;
        qint64 Erwartet;
        const char *Zeile;
    } cases[] = {
        {"10123", 0, vorhanden, nullptr},
        {"10124", 0, 0, "Fehler: Zu der Nr/ID 10124 wurde keine Adresse in den Stammdaten gefunden.\r\n"},
        {" 10125", 1, 0, "Fehler: Zu der Nr/ID 10125 wurde keine Lieferadresse in den Stammdaten gefunden.\r\n"},
    };
    for (const auto &c : cases) {
        Log.Clear();
        const TXMLAdresse &bag = Bag({{"nr", QLatin1String(c.Nr)}, {"NAME", "Neu"}});
        EXPECT_EQ(Uebernimm(bag, "J", true, c.Kind), c.Erwartet) << c.Nr;
        EXPECT_EQ(Log.Text().contains(QLatin1String(c.Zeile ? c.Zeile : "Fehler")), c.Zeile != nullptr) << Log.Text().toStdString();
    }
    EXPECT_EQ(Adresse(vorhanden, QStringLiteral("NAME")), QStringLiteral("Alt"));
    EXPECT_EQ(Kunden(), 1);
    EXPECT_EQ(Abgleich.Zaehler.Zugeordnet, 1);
    EXPECT_EQ(Abgleich.Zaehler.Fehler, 2);
}

TEST_F(ImpAuftragKunde, ModeJUsesAnEqualAddressUnchangedAndUpdatesOneThatDiffers)
{
    const int kunde = Kunde(QStringLiteral("10123"), kMeier + QStringLiteral(", TELEFON1='030 1'"));
    // Equal ignoring case: nothing is written, the stored spelling stays.
    const TWerte gleich{{"nr", "10123"}, {"NAME", "Meier"}, {"FIRST", "Anna"}, {"ZIP", "10115"},
                        {"CITY", "BERLIN"},  {"STREET", "weg 1"}, {"PHONE", "030 1"}};
    EXPECT_EQ(Uebernimm(Bag(gleich), "J"), kunde);
    EXPECT_EQ(Adresse(kunde, QStringLiteral("NAME || '|' || ORT")), QStringLiteral("MEIER|Berlin"));
    // One field differs: the bag's non-empty values are written, the empty ones leave the stored values.
    TWerte anders = gleich;
    anders[QStringLiteral("CITY")] = QStringLiteral("Potsdam");
    anders.remove(QStringLiteral("PHONE"));
    EXPECT_EQ(Uebernimm(Bag(anders), "J"), kunde);
    EXPECT_EQ(Adresse(kunde, QStringLiteral("NAME || '|' || ORT || '|' || TELEFON1")),
              QStringLiteral("Meier|Potsdam|030 1"));
    EXPECT_EQ(Kunden(), 1);
    EXPECT_EQ(Abgleich.Zaehler.Zugeordnet, 2);
}

TEST_F(ImpAuftragKunde, ModeENumberOfAnotherPersonLetsTheSearchDecideElseANewAddress)
{
    SucheNameUndPLZ();
    const int fremd = Kunde(QStringLiteral("10123"), QStringLiteral("NAME='Schulz', PLZ='80331'"));
    const int meier = Kunde(QStringLiteral("7"), kMeier);
    const struct {
        const char *Nr, *Name, *PLZ;
        const char *NeueNr; // null: an existing address is used
        int Vorhanden;
    } cases[] = {
        // the search finds Meier under another number
        {"10123", "Meier", "10115", nullptr, meier},
        // nobody matches: the shop's number is taken, so the range gives one
        {"10123", "Neumann", "10115", "     500", 0},
        // the number is still free: the new address gets it
        {"10130", "Neumann", "20095", "   10130", 0},
    };
    for (const auto &c : cases) {
        const qint64 lfdnr = Uebernimm(Bag({{"nr", QLatin1String(c.Nr)}, {"NAME", QLatin1String(c.Name)},
                                            {"ZIP", QLatin1String(c.PLZ)}}),
                                       "E");
        ASSERT_NE(lfdnr, 0) << c.Name << Log.Text().toStdString();
        if (c.NeueNr)
            EXPECT_EQ(Adresse(lfdnr, QStringLiteral("NR")), QLatin1String(c.NeueNr)) << c.Nr;
        else
            EXPECT_EQ(lfdnr, c.Vorhanden);
    }
    EXPECT_EQ(Adresse(fremd, QStringLiteral("NAME")), QStringLiteral("Schulz"));
    EXPECT_EQ(Abgleich.Zaehler.Angelegt, 2);
}

TEST_F(ImpAuftragKunde, ModeNNeverUsesTheShopNumber)
{
    SucheNameUndPLZ();
    const int meier = Kunde(QStringLiteral("7"), kMeier);
    // A match is updated with the bag.
    EXPECT_EQ(Uebernimm(Bag({{"nr", "10123"}, {"NAME", "Meier"}, {"ZIP", "10115"}, {"CITY", "Mitte"}}), "N"), meier);
    EXPECT_EQ(Adresse(meier, QStringLiteral("NR || '|' || ORT")), QStringLiteral("       7|Mitte"));
    // No match: a new address numbered by the range, although 10123 is free.
    const qint64 neu = Uebernimm(Bag({{"nr", "10123"}, {"NAME", "Neumann"}, {"ZIP", "10115"}}), "N");
    EXPECT_EQ(Adresse(neu, QStringLiteral("NR")), QStringLiteral("     500"));
}

TEST_F(ImpAuftragKunde, TwoMatchesWarnAndMakeANewAddressAndNoNameMakesNone)
{
    SucheNameUndPLZ();
    Kunde(QStringLiteral("1"), kMeier);
    Kunde(QStringLiteral("2"), kMeier);
    const qint64 neu = Uebernimm(Bag({{"NAME", "Meier"}, {"ZIP", "10115"}}), "J");
    EXPECT_TRUE(Log.Text().contains(
        QStringLiteral("Warnung: Es konnte kein Kunde zugeordnet werden, da die Suche 2 passende Adressen gefunden hat.")));
    EXPECT_EQ(Adresse(neu, QStringLiteral("NR")), QStringLiteral("     500"));

    const int vorher = Kunden();
    for (const int kind : {0, 1})
        EXPECT_EQ(Uebernimm(Bag({{"ZIP", "99999"}, {"CITY", "Nirgendwo"}}), "J", false, kind), 0);
    EXPECT_TRUE(Log.Text().contains(
        QStringLiteral("Fehler: Adresse konnte nicht angelegt werden, da kein Name angegeben wurde\r\n")));
    EXPECT_TRUE(Log.Text().contains(
        QStringLiteral("Fehler: Lieferadresse konnte nicht angelegt werden, da kein Name angegeben wurde\r\n")));
    EXPECT_EQ(Kunden(), vorher);
    EXPECT_EQ(Abgleich.Zaehler.OhneName, 2);
    EXPECT_EQ(Abgleich.Zaehler.Fehler, 2);
}

TEST_F(ImpAuftragKunde, ASearchWithoutAnyCriterionFindsNobody)
{
    const int einziger = Kunde(QStringLiteral("1"), kMeier);
    TImpKundenEinstellungen &e = Abgleich.Einstellungen;
    // every search setting off, and a bag whose searched values are all empty
    e.SuchenPLZ = e.SuchenStrasse = e.SuchenVorname = e.SuchenName = e.SuchenFirma = e.SuchenEMail = false;
    EXPECT_FALSE(Abgleich.FindKunde(Bag({{"NAME", "Meier"}})));
    e = TImpKundenEinstellungen::Lesen();
    EXPECT_FALSE(Abgleich.FindKunde(Bag({{"PG", "2"}})));
    const qint64 neu = Uebernimm(Bag({{"COMPANY", "Firma X"}}), "J");
    EXPECT_NE(neu, 0);
    EXPECT_NE(neu, einziger);
}

TEST_F(ImpAuftragKunde, RecordNumbersStreetPrefixesAndQuotesFindTheirAddress)
{
    const int meier = Kunde(QStringLiteral("7"), kMeierOhneStrasse + QStringLiteral(", STRASSE='Hauptstraße 1'"));
    const int obrien = Kunde(QStringLiteral("8"), QStringLiteral("NAME='O''Brien', PLZ='1'"));
    Kunde(QStringLiteral("9"), QStringLiteral("NAME='Brien', PLZ='1'"));
    // NrArt "I": the number is the record number.
    EXPECT_EQ(Uebernimm(Bag({{"nr", QString::number(meier)}, {"NAME", "Meier"}}), "J", true, 0, "I"), meier);
    TImpKundenEinstellungen &e = Abgleich.Einstellungen;
    e.SuchenVorname = e.SuchenFirma = e.SuchenEMail = e.SuchenName = false;
    e.StrasseZeichen = 5;
    EXPECT_TRUE(Abgleich.FindKunde(Bag({{"STREET", "Hauptweg 3"}, {"ZIP", "10115"}})));
    EXPECT_EQ(Abgleich.Kunde().Get_LFDNR(), meier);
    e.StrasseZeichen = 0;
    EXPECT_FALSE(Abgleich.FindKunde(Bag({{"STREET", "Hauptweg 3"}, {"ZIP", "10115"}})));
    e.SuchenName = true;
    EXPECT_TRUE(Abgleich.FindKunde(Bag({{"NAME", "o'brien"}, {"ZIP", "1"}})));
    EXPECT_EQ(Abgleich.Kunde().Get_LFDNR(), obrien);
}

TEST_F(ImpAuftragKunde, ANewAddressGetsTheTemplateTheBagsValuesAndItsGroups)
{
    Kunde(QStringLiteral("0"), QStringLiteral("BEMERKUNG='aus Vorlage', PREISGRUPPE='2', STEUERINKL='N'"));
    const qint64 neu = Uebernimm(Bag({{"SAL", "Frau"}, {"FIRST", "Anna"}, {"NAME", "Meier"}, {"PG", "5"},
                                      {"GROUPS", "A;B"}, {"DOB", "1980-05-17"}, {"DEBIT", "j"}, {"TAX", "J"}},
                                     QStringLiteral("N")),
                                 "N");
    ASSERT_NE(neu, 0);
    EXPECT_EQ(Adresse(neu, QStringLiteral("SUCHBEGRIFF || '|' || BEMERKUNG || '|' || PREISGRUPPE || '|' || STEUERINKL "
                                          "|| '|' || BANKEINZUG || '|' || GEBURTSTAG")),
              QStringLiteral("Meier, Anna|aus Vorlage|2|J|J|1980-05-17 00:00:00.0000"));
    EXPECT_TRUE(Adresse(neu, QStringLiteral("BRIEFANREDE")).contains(QStringLiteral("Frau Meier")))
        << Adresse(neu, QStringLiteral("BRIEFANREDE")).toStdString();
    EXPECT_FALSE(Adresse(neu, QStringLiteral("NRKTO")).isEmpty());
    EXPECT_EQ(Firma.Db.Column(QStringLiteral("select g.KURZBEZ from GRZUORD z join GRUPPEN g on g.LFDNR=z.GRUPPELFDNR "
                                             "where z.KUNDENLFDNR=%1 order by g.KURZBEZ")
                                  .arg(neu)),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(Adresse(neu, QStringLiteral("GRUPPE")).isEmpty());
    EXPECT_EQ(Abgleich.Zaehler.Angelegt, 1);

    // Without a birthday, the definition's tax mode stands when the order gives none.
    const qint64 zweite = Uebernimm(Bag({{"NAME", "Zweite"}}, QStringLiteral("n")), "N");
    EXPECT_EQ(Adresse(zweite, QStringLiteral("coalesce(cast(GEBURTSTAG as varchar(30)), '-') || STEUERINKL")),
              QStringLiteral("-N"));
}

TEST(XMLStrToBool, OnlyTheOneLetterYesWordsAndOneAreTrue)
{
    for (const char *ja : {"j", "J", "y", "Y", "t", "T", "1"})
        EXPECT_TRUE(XMLStrToBool(QLatin1String(ja))) << ja;
    for (const char *nein : {"ja", "yes", "", "0", "n", " j"})
        EXPECT_FALSE(XMLStrToBool(QLatin1String(nein))) << nein;
}
