// The print data of the open-item list, the document lists and the labels
// over rows of a real company: running sums that include the current row,
// the side of the open items, the order list's kind and period conditions,
// the label selection modes and the article labels that follow the
// quantity; the open-items standard form printed from the database.

#include "druckensupport/druckensupport.h"

#include "../common/prgdataguard.h"
#include "base/decimalplaces.h"
#include "db/prgdata.h"
#include "documents/druckenlisten.h"
#include "model/btobj.h"

#include <QRegularExpression>

namespace {

class DruckenListen : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = 'Meier Bau' where LFDNR = %1").arg(Kunde));
    }
    // An open item of the side with its open amount and a document of its own.
    int Posten(const char *art, const char *offen, const QString &nummer)
    {
        const int beleg = Db.Beleg(art, 4, nummer, QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, AUFTRAGSWERT, GEZAHLT, "
                               "GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, RGDATUM, ZAHLUNGIN, MAHNSTUFE) values (%1, "
                               "'%2', %3, %4, %5, 0, 0, 0, %5, '2026-02-01', 14, 0)")
                    .arg(lfdnr)
                    .arg(QLatin1String(art))
                    .arg(Kunde)
                    .arg(beleg)
                    .arg(QLatin1String(offen)));
        return lfdnr;
    }
    QStringList Spalte(TCustomDrucken &drucken, const QString &name)
    {
        QStringList werte;
        for (const auto &zeile : Zeilen(drucken, {name}))
            werte << zeile[name];
        return werte;
    }
    int Kunde = 0;
    decltype(TemporaryValue(PrgData().BenutzerKuerzel, QString())) User =
        TemporaryValue(PrgData().BenutzerKuerzel, QStringLiteral("TST"));
};

} // namespace

// Each row carries the sums up to itself, each rounded to the total-price
// decimals after every row; the sales list holds only kind "A" even when
// the copied filter asked for "B"; one item by key, and a key whose row is
// gone prints nothing.
TEST_F(DruckenListen, OpenItemsCarryRoundedRunningSumsOfTheirSide)
{
    const auto places = TemporaryValue(DecimalPlaces().DezStGPreis, 2);
    const int erster = Posten("A", "10.004", QStringLiteral("RG-1"));
    Posten("A", "10.004", QStringLiteral("RG-2"));
    Posten("A", "10.004", QStringLiteral("RG-3"));
    Posten("B", "99", QStringLiteral("BE-1"));

    auto liste = TOffpos::GetObjHandle();
    liste->InitFilter();
    liste->Set_FltArt(QStringLiteral("B"));
    TDruckenOP verkauf(QStringLiteral("L"));
    verkauf.ExtInit(true, liste.get(), {});
    EXPECT_EQ(Spalte(verkauf, QStringLiteral("SummeOffenerBetrag")),
              QStringList({"10.00", "20.00", "30.00"}));
    TDruckenOP einkauf(QStringLiteral("L"));
    einkauf.ExtInit(false, nullptr, {});
    EXPECT_EQ(Spalte(einkauf, QStringLiteral("SummeAuftragswert")), QStringList({"99.00"}));

    TDruckenOP karte(QStringLiteral("K"));
    karte.Init(nullptr, {}, erster);
    karte.FirstMaster();
    EXPECT_EQ(karte.RecordCountMaster(), 1);
    EXPECT_EQ(Text(karte, QStringLiteral("SummeOffenerBetrag")), QStringLiteral("10.00"));
    EXPECT_EQ(Text(karte, QStringLiteral("Kunde_NAME")), QStringLiteral("Meier Bau"));
    EXPECT_EQ(karte.EMailToVoreinstellung, QStringLiteral("#Kunde_EMail"));
    TDruckenOP weg(QStringLiteral("L"));
    weg.Init(nullptr, {}, 999999);
    EXPECT_TRUE(Zeilen(weg, {QStringLiteral("OFFENERBETRAG")}).empty());
}

// All six kinds ticked set no kind condition (a document of kind 9 shows);
// five of six set all six. A period without dates filters nothing and
// leaves the bounds empty. Unpaid documents count in the value but not in
// the paid value, the net sums leave out the tax-free and third-rate net
// amounts, and the last row carries the grand total.
TEST_F(DruckenListen, OrderListKindsPeriodAndSums)
{
    const auto places = TemporaryValue(DecimalPlaces().DezStGPreis, 2);
    auto beleg = [this](int kind, const char *nummer, const QString &werte) {
        return Db.Beleg("A", kind, QLatin1String(nummer), QStringLiteral("KUNDENLFDNR=%1, %2").arg(Kunde).arg(werte));
    };
    beleg(4, "A-1", QStringLiteral("ENDBETRAG=119, ENDBETRAG1NETTO=100, ALSBEZAHLTGEBUCHT='J', "
                                   "PROVISIONSBETRAG=5, PROVISIONBEZAHLT='J'"));
    beleg(4, "A-2", QStringLiteral("ENDBETRAG=50, ENDBETRAG0NETTO=50, ENDBETRAG3NETTO=7, ALSBEZAHLTGEBUCHT='N', "
                                   "PROVISIONSBETRAG=2, PROVISIONBEZAHLT='N'"));
    beleg(1, "A-3", QStringLiteral("ENDBETRAG=10.7, ENDBETRAG2NETTO=10, ALSBEZAHLTGEBUCHT='N'"));
    beleg(9, "A-4", QStringLiteral("ENDBETRAG=1"));

    TDruckenAtrListe alle(QStringLiteral("L"));
    TAtrListeAuswahl auswahl;
    auswahl.Gelistet = false;
    auswahl.Zeitraum = true; // without dates
    alle.ExtInit(nullptr, auswahl, {});
    const auto zeilen = Zeilen(alle, {"AUFTRAGNR", "Auftragart", "SummeAuftragswert", "SummeAuftragswertNetto",
                                      "SummeBezAuftragswert", "SummeBezAuftragswertNetto", "SummeProvision",
                                      "SummeBezProvision"});
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[3]["Auftragart"], QStringLiteral("9"));
    EXPECT_EQ(zeilen[1]["SummeAuftragswert"], QStringLiteral("169.00"));
    EXPECT_EQ(zeilen[1]["SummeBezAuftragswert"], QStringLiteral("119.00"));
    EXPECT_EQ(zeilen[1]["SummeAuftragswertNetto"], QStringLiteral("100.00"));
    const auto &gesamt = zeilen.back();
    EXPECT_EQ(gesamt["SummeAuftragswert"], QStringLiteral("180.70"));
    EXPECT_EQ(gesamt["SummeAuftragswertNetto"], QStringLiteral("110.00"));
    EXPECT_EQ(gesamt["SummeBezAuftragswert"], QStringLiteral("119.00"));
    EXPECT_EQ(gesamt["SummeBezAuftragswertNetto"], QStringLiteral("100.00"));
    EXPECT_EQ(gesamt["SummeProvision"], QStringLiteral("7.00"));
    EXPECT_EQ(gesamt["SummeBezProvision"], QStringLiteral("5.00"));
    EXPECT_EQ(Text(alle, QStringLiteral("DatumVon")), QString());
    EXPECT_EQ(Text(alle, QStringLiteral("DatumBis")), QString());
    EXPECT_TRUE(alle.EMailToVoreinstellung.isEmpty());

    TDruckenAtrListe fuenf(QStringLiteral("L"));
    auswahl.AN = false;
    fuenf.ExtInit(nullptr, auswahl, {});
    EXPECT_EQ(Spalte(fuenf, QStringLiteral("AUFTRAGNR")).join(u',').remove(u' '), QStringLiteral("A-1,A-2"));

    TDruckenAtrListe zeitraum(QStringLiteral("L"));
    auswahl = TAtrListeAuswahl();
    auswahl.Gelistet = false;
    auswahl.Zeitraum = true;
    auswahl.Von = QDateTime(QDate(2026, 12, 13), QTime(0, 0));
    zeitraum.ExtInit(nullptr, auswahl, {});
    EXPECT_TRUE(Zeilen(zeitraum, {"AUFTRAGNR"}).empty()); // the documents are of 12.12.2026
    EXPECT_EQ(Text(zeitraum, QStringLiteral("DatumVon")), QStringLiteral("13.12.2026"));
    EXPECT_EQ(Text(zeitraum, QStringLiteral("DatumBis")), QString());
}

// Address labels of sales documents: all listed, one, or the marked ones;
// the "other" label carries the euro items and proposes the document's own
// address; the purchase list proposes none.
TEST_F(DruckenListen, DocumentLabelsByMode)
{
    const int a = Db.Beleg("A", 4, QStringLiteral("RG-1"), QStringLiteral("KUNDENLFDNR=%1, ENDBETRAG=119").arg(Kunde));
    const int b = Db.Beleg("A", 4, QStringLiteral("RG-2"), QStringLiteral("KUNDENLFDNR=%1, ENDBETRAG=50").arg(Kunde));
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    Db.Exec(QStringLiteral("update ADRESSEN set NAME = 'Holz AG' where LFDNR = %1").arg(lieferant));
    Db.Beleg("B", 2, QStringLiteral("BE-1"), QStringLiteral("KUNDENLFDNR=%1").arg(lieferant));
    Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values (%1, 'TST', 'J', %2)")
                .arg(Db.NewLfdnr())
                .arg(b));
    auto etiketten = [&](QChar modus) {
        TDruckenAtrEtikettAdr drucken(QStringLiteral("E"));
        drucken.ExtInit(nullptr, {}, a, modus);
        QStringList nummern;
        for (drucken.FirstMaster(); !drucken.EOFMaster(); drucken.NextMaster())
            nummern << Text(drucken, QStringLiteral("AUFTRAGNR")).trimmed() + u'/' + Text(drucken, QStringLiteral("KdNr"));
        EXPECT_EQ(drucken.EMailToVoreinstellung, QStringLiteral("#Kunde_EMail"));
        return nummern.join(u',');
    };
    EXPECT_EQ(etiketten(u'A'), QStringLiteral("RG-1/10001,RG-2/10001"));
    EXPECT_EQ(etiketten(u'E'), QStringLiteral("RG-1/10001"));
    EXPECT_EQ(etiketten(u'M'), QStringLiteral("RG-2/10001"));

    TDruckenAtrEtikettSonstiges sonstige(QStringLiteral("E"));
    sonstige.ExtInit(nullptr, {}, a, u'E');
    sonstige.FirstMaster();
    EXPECT_EQ(Text(sonstige, QStringLiteral("Euro")), QStringLiteral("J"));
    EXPECT_EQ(TBcd::Parse(Text(sonstige, QStringLiteral("EndbetragEuro")), u','), TBcd(119));
    EXPECT_EQ(sonstige.EMailToVoreinstellung, QStringLiteral("#EMail"));

    TDruckenBstListe bestellungen(QStringLiteral("L"));
    bestellungen.Init(nullptr, {}, 0);
    EXPECT_EQ(Spalte(bestellungen, QStringLiteral("AUFTRAGNR")).join(u',').remove(u' '), QStringLiteral("BE-1"));
    EXPECT_EQ(Spalte(bestellungen, QStringLiteral("Lieferant_NAME")), QStringList({"Holz AG"}));
    EXPECT_TRUE(bestellungen.EMailToVoreinstellung.isEmpty());
}

// Labels per position: the whole part of the absolute quantity per copy,
// none for a hidden position; with the setting off, the copies per shown
// position. Text lines get no label. The purchase side proposes no
// recipient.
TEST_F(DruckenListen, ArticleLabelsFollowTheQuantity)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("RG-1"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    struct TFall {
        const char *Menge;
        bool Angezeigt;
        int NachMenge, OhneMenge; // labels with two copies
    } faelle[] = {{"2.7", true, 4, 2}, {"-3", true, 6, 2}, {"0.5", true, 0, 2}, {"5", false, 0, 0}};
    for (const TFall &fall : faelle)
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("x"), fall.Menge, "1", "1",
              fall.Angezeigt ? QStringLiteral("POSITIONANZEIGEN='J'") : QStringLiteral("POSITIONANZEIGEN='N'"));
    Zeile(beleg, QStringLiteral("Text"), QStringLiteral("Hinweis"), "4", "0", "0");
    auto anzahlen = [&](bool nachMenge) {
        UserSetting(QStringLiteral("AtrDruckArtEtikNachMenge"), nachMenge ? QStringLiteral("J") : QStringLiteral("N"));
        TDruckenAtrEtikettArt drucken(QStringLiteral("E"));
        drucken.Ausdrucke = 2;
        drucken.Init(nullptr, {}, beleg);
        std::vector<int> anzahl;
        for (drucken.FirstMaster(); !drucken.EOFMaster(); drucken.NextMaster())
            anzahl.push_back(drucken.PrintMasterCount());
        return anzahl;
    };
    const std::vector<int> nachMenge = anzahlen(true), ohneMenge = anzahlen(false);
    ASSERT_EQ(nachMenge.size(), std::size(faelle));
    ASSERT_EQ(ohneMenge.size(), std::size(faelle));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        EXPECT_EQ(nachMenge[i], faelle[i].NachMenge) << faelle[i].Menge;
        EXPECT_EQ(ohneMenge[i], faelle[i].OhneMenge) << faelle[i].Menge;
    }
    EXPECT_TRUE(TDruckenBstEtikettArt(QStringLiteral("E")).EMailToVoreinstellung.isEmpty());
}

// The standard form of the sales open items prints 60 items from the
// database: each row's open amount, the carry-over of the running sum and
// the grand total in the footer.
TEST_F(DruckenListen, TheOpenItemsFormPrintsSixtyItems)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const auto places = TemporaryValue(DecimalPlaces().DezStGPreis, 2);
    for (int i = 1; i <= 60; ++i)
        Posten("A", "50", QStringLiteral("RG-%1").arg(i, 3, 10, QChar(u'0')));
    Posten("B", "7", QStringLiteral("BE-1"));
    TDruckenOP drucken(QStringLiteral("L"));
    drucken.ExtInit(true, nullptr, {});
    const QString pdf = Drucke(drucken, QStringLiteral("OpoLAtr"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = PdfText(pdf);
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("RG-%1").arg(i, 3, 10, QChar(u'0')))) << i;
    EXPECT_FALSE(text.contains(QStringLiteral("BE-1")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Summe\\s.*3\\.000,00")))) << text.toStdString();
}
