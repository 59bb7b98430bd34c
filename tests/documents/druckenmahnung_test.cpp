// Dunning letters and payment lists over stored open items and payments:
// letters per customer and invoice address, the letter's level, text and
// sums, and the stamps a letter leaves on its items only once it was
// printed; the payment list's order, dates, groups and running sum.

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "documents/druckenmahnung.h"
#include "documents/druckenzahlungen.h"
#include "model/btobj.h"

#include <QFileInfo>

namespace {

class DruckenMahnung : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        Db.Exec(QStringLiteral("delete from MAHNPARA"));
        for (int stufe = 1; stufe <= 5; ++stufe)
            Db.Exec(QStringLiteral("insert into MAHNPARA (LFDNR, NR, MAHNTITEL, MAHNTEXT, MAHNGEBUEHR, MAHNZINSEN, "
                                   "ZAHLFRIST, MINDESTBETRAG) values (%1, %2, '%2. Mahnung', 'Stufe %2: bitte zahlen "
                                   "Sie in #ZAHLFRISTTAGE Tagen bis #ZAHLFRISTDATUM, #Briefanrede', %3, 0, %4, 0)")
                        .arg(Db.NewLfdnr())
                        .arg(stufe)
                        .arg(stufe * 5)
                        .arg(stufe * 10));
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = 'Meier Bau', BRIEFANREDE = 'Sehr geehrte Frau Meier', "
                               "AUFTRAGSSPERRE = 'N' where LFDNR = %1")
                    .arg(Kunde));
    }

    // An open invoice of the customer: its document carries the invoice
    // address; 100 of which 40 are open, dated 1 March with the payment period.
    int OffenerPosten(int kunde, const QString &nummer, const QString &name2 = QStringLiteral("z. Hd. Frau Meier"),
                      int zahlungIn = 14)
    {
        const int beleg = Db.Beleg("A", 4, nummer,
                                   QStringLiteral("KUNDENLFDNR=%1, NAME='Meier Bau', NAME2='%2', ENDBETRAG=100")
                                       .arg(kunde)
                                       .arg(name2));
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, AUFTRAGSWERT, GEZAHLT, "
                               "GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, RGDATUM, DATUM, ZAHLUNGIN, MAHNSTUFE, "
                               "MAHNGEBUEHR) values (%1, 'A', %2, %3, 100, 60, 0, 0, 40, '2026-03-01', '2026-03-01', "
                               "%4, 0, 0)")
                    .arg(lfdnr)
                    .arg(kunde)
                    .arg(beleg)
                    .arg(zahlungIn));
        return lfdnr;
    }
    static void Fuelle(TOffposMaDetail *detail, int stufe, const char *zinsen = "0")
    {
        ASSERT_TRUE(detail);
        detail->Mahnstufe = stufe;
        detail->Mahnzinsbetrag = Bcd(zinsen);
        detail->Mahnzinsen = Bcd("5");
        detail->Mahnzinstage = 10;
        detail->FaelligAm = QDateTime(QDate(2026, 3, 29), QTime(0, 0));
    }
    QString Spalte(int offpos, const char *column)
    {
        return Db.Value(QStringLiteral("select cast(%1 as varchar(40)) from OFFPOS where LFDNR = %2")
                            .arg(QLatin1String(column))
                            .arg(offpos))
            .toString();
    }

    int Kunde = 0;
};

} // namespace

// Invoice addresses that differ (a second name line) make two letters, a
// difference only in the case of the letters does not. A letter of one item
// shows its document, a letter of two items none.
TEST_F(DruckenMahnung, LettersGroupByCustomerAndInvoiceAddress)
{
    TDruckenMahnung drucken;
    const int a = OffenerPosten(Kunde, QStringLiteral("RG-1"));
    const int b = OffenerPosten(Kunde, QStringLiteral("RG-2"), QStringLiteral("Z. HD. FRAU MEIER"));
    const int c = OffenerPosten(Kunde, QStringLiteral("RG-3"), QStringLiteral("Buchhaltung"));
    for (int op : {a, b, c})
        Fuelle(drucken.Add(op), 1);
    drucken.Init();
    ASSERT_EQ(drucken.Briefe().size(), 2U);
    EXPECT_EQ(drucken.Briefe()[0]->Details.size(), 2U);
    EXPECT_EQ(drucken.Briefe()[1]->Details.size(), 1U);
    EXPECT_TRUE(drucken.MehrereBelege);
    // The first letter has two items: no document.
    EXPECT_EQ(Text(drucken, QStringLiteral("AUFTRAGNR")), QString());

    TDruckenMahnung einzeln;
    Fuelle(einzeln.Add(c), 1);
    einzeln.Init();
    EXPECT_EQ(Text(einzeln, QStringLiteral("AUFTRAGNR")).trimmed(), QStringLiteral("RG-3"));
    EXPECT_EQ(Text(einzeln, QStringLiteral("NAME2")), QStringLiteral("Buchhaltung"));

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("999999 ist nicht mehr vorhanden"));
    EXPECT_EQ(einzeln.Add(999999), nullptr);
    EXPECT_EQ(answers.Remaining(), 0);
}

// A letter of levels 2 and 3 speaks with level 3's text and fee; the items
// show the level each is stamped with, the sums run over all of them, the
// fee stands once on the last item; placeholders of the text are filled.
TEST_F(DruckenMahnung, TheHighestLevelSpeaksForTheLetter)
{
    TDruckenMahnung drucken;
    const int a = OffenerPosten(Kunde, QStringLiteral("RG-1"));
    const int b = OffenerPosten(Kunde, QStringLiteral("RG-2"));
    Fuelle(drucken.Add(b), 3, "1.50");
    Fuelle(drucken.Add(a), 2, "2.25");
    drucken.Init();
    ASSERT_FALSE(Drucke(drucken, QStringLiteral("Mahnung"), 4).isEmpty());
    EXPECT_EQ(Hooks->Previews.size(), 1U);
    EXPECT_EQ(Text(drucken, QStringLiteral("Mahntext")),
              QStringLiteral("Stufe 3: bitte zahlen Sie in 30 Tagen bis 14.04.2026, Sehr geehrte Frau Meier"));
    EXPECT_EQ(Text(drucken, QStringLiteral("MAHNTITEL")), QStringLiteral("3. Mahnung"));
    EXPECT_EQ(Text(drucken, QStringLiteral("Summe_OffenerBetrag")), QStringLiteral("80.00"));
    EXPECT_EQ(Text(drucken, QStringLiteral("Summe_Verzugszinsen")), QStringLiteral("3.75"));
    // The first item in document-number order gives the interest items.
    EXPECT_EQ(Text(drucken, QStringLiteral("Mahnzinsbetrag")), QStringLiteral("2.25"));
    const auto rows = Zeilen(drucken, {"ATRAUFTRAGNR", "MAHNSTUFE"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["ATRAUFTRAGNR"].trimmed(), QStringLiteral("RG-1"));
    EXPECT_EQ(rows[0]["MAHNSTUFE"], QStringLiteral("2"));
    EXPECT_EQ(rows[1]["MAHNSTUFE"], QStringLiteral("3"));
    const auto &stempel = drucken.Stempel();
    ASSERT_EQ(stempel.size(), 2U);
    EXPECT_FALSE(stempel[0].Gebuehr);
    EXPECT_TRUE(stempel[1].Gebuehr);
    EXPECT_EQ(stempel[1].Mahngebuehr, Bcd("15"));
    // Shown, not written.
    EXPECT_EQ(Spalte(a, "MAHNSTUFE"), QStringLiteral("0"));
}

// Printed to a file, each item of the letters gets its own level, the
// dunning date, due date, interest from the invoice date plus its payment
// period (30 days without one), the fee on the last item and, at the
// level of the automatic block, the customer's order block. The preview and
// a cancelled job write nothing; printing again stamps again.
TEST_F(DruckenMahnung, StampsFollowAPrintThatEndedWell)
{
    Setting(QStringLiteral("AtrAutomSperre"), QStringLiteral("3"));
    const int zweiterKunde = Db.Adresse(QStringLiteral("10002"), QStringLiteral("K"));
    const int a = OffenerPosten(Kunde, QStringLiteral("RG-1"), QStringLiteral("z. Hd. Frau Meier"), 0);
    const int b = OffenerPosten(Kunde, QStringLiteral("RG-2"));
    const int c = OffenerPosten(zweiterKunde, QStringLiteral("RG-3"));
    const int fremd = OffenerPosten(zweiterKunde, QStringLiteral("RG-4"));
    auto lauf = [&](int ausgabeArt, int optionen) {
        TDruckenMahnung drucken;
        Fuelle(drucken.Add(a), 2);
        Fuelle(drucken.Add(b), 3);
        Fuelle(drucken.Add(c), 4);
        drucken.Init();
        Hooks->OptionsResult = optionen;
        const QString pdf = Drucke(drucken, QStringLiteral("Mahnung"), ausgabeArt);
        if (ausgabeArt == 6 && optionen == 0) {
            EXPECT_FALSE(pdf.isEmpty());
        }
        return drucken.Gedruckt;
    };
    EXPECT_TRUE(lauf(4, 0));
    EXPECT_FALSE(lauf(6, -99));
    for (int op : {a, b, c})
        EXPECT_EQ(Spalte(op, "MAHNSTUFE"), QStringLiteral("0")) << op;
    EXPECT_EQ(Db.Value(QStringLiteral("select AUFTRAGSSPERRE from ADRESSEN where LFDNR = %1").arg(Kunde)).toString(),
              QStringLiteral("N"));

    EXPECT_TRUE(lauf(6, 0));
    EXPECT_EQ(Spalte(a, "MAHNSTUFE"), QStringLiteral("2"));
    EXPECT_EQ(Spalte(b, "MAHNSTUFE"), QStringLiteral("3"));
    EXPECT_EQ(Spalte(c, "MAHNSTUFE"), QStringLiteral("4"));
    EXPECT_EQ(Spalte(fremd, "MAHNSTUFE"), QStringLiteral("0"));
    EXPECT_TRUE(Spalte(a, "MAHNDATUM2").startsWith(QStringLiteral("2026-03-15")));
    EXPECT_TRUE(Spalte(b, "MAHNDATUM3").startsWith(QStringLiteral("2026-03-15")));
    EXPECT_TRUE(Spalte(a, "MAHNDATUM3").isEmpty());
    EXPECT_TRUE(Spalte(a, "FAELLIGAM").startsWith(QStringLiteral("2026-03-29")));
    EXPECT_TRUE(Spalte(a, "MAHNZINSABDATUM").startsWith(QStringLiteral("2026-03-31")));
    EXPECT_TRUE(Spalte(b, "MAHNZINSABDATUM").startsWith(QStringLiteral("2026-03-15")));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MAHNGEBUEHR from OFFPOS where LFDNR = %1").arg(a)), Bcd("0"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MAHNGEBUEHR from OFFPOS where LFDNR = %1").arg(b)), Bcd("15"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MAHNGEBUEHR from OFFPOS where LFDNR = %1").arg(c)), Bcd("20"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MAHNZINSEN from OFFPOS where LFDNR = %1").arg(c)), Bcd("5"));
    // Level 3 is the block's level; the second customer's item is at level 4.
    EXPECT_EQ(Db.Value(QStringLiteral("select AUFTRAGSSPERRE from ADRESSEN where LFDNR = %1").arg(Kunde)).toString(),
              QStringLiteral("J"));
    EXPECT_NE(Db.Value(QStringLiteral("select AUFTRAGSSPERRE from ADRESSEN where LFDNR = %1").arg(zweiterKunde))
                  .toString(),
              QStringLiteral("J"));

    Db.Exec(QStringLiteral("update OFFPOS set MAHNSTUFE = 0 where LFDNR = %1").arg(a));
    EXPECT_TRUE(lauf(6, 0));
    EXPECT_EQ(Spalte(a, "MAHNSTUFE"), QStringLiteral("2"));
}

// A level outside 1 to 5 is reported and keeps the item's level and dates;
// the item is still printed and summed, its interest written.
TEST_F(DruckenMahnung, AnInvalidLevelIsReportedAndStillPrinted)
{
    const int a = OffenerPosten(Kunde, QStringLiteral("RG-1"));
    TDruckenMahnung drucken;
    Fuelle(drucken.Add(a), 7, "1.10");
    drucken.Init();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Mahnstufe bei OP RG-1 ungültig"));
    const QString pdf = Drucke(drucken, QStringLiteral("Mahnung"));
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(Text(drucken, QStringLiteral("Summe_OffenerBetrag")), QStringLiteral("40.00"));
    EXPECT_EQ(Spalte(a, "MAHNSTUFE"), QStringLiteral("0"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MAHNZINSBETRAG from OFFPOS where LFDNR = %1").arg(a)), Bcd("1.1"));
    if (PdfToTextInstalled()) {
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("RG-1")));
    }
}

// A level's text is offered whole and split before its closing, so that a
// letter can print the closing after the items: the last closing formula
// with at most two lines after it; a text without one is all text.
TEST(MahntextTeilen, SplitBeforeTheClosing)
{
    const struct {
        const char *Text, *Ohne, *Gruss;
    } faelle[] = {
        {"Sehr geehrte Frau Meier,\r\n\r\nbitte zahlen Sie.\r\n\r\nMit freundlichen Grüßen,",
         "Sehr geehrte Frau Meier,\r\n\r\nbitte zahlen Sie.", "Mit freundlichen Grüßen,"},
        {"Bitte zahlen Sie.\r\n\r\nHochachtungsvoll,\r\n", "Bitte zahlen Sie.", "Hochachtungsvoll,"},
        {"Bitte zahlen Sie.\nFreundliche Grüße\nMuster GmbH\ni. A. Berg", "Bitte zahlen Sie.",
         "Freundliche Grüße\r\nMuster GmbH\r\ni. A. Berg"},
        // Greetings inside the text are no closing; nor is a formula followed by a paragraph.
        {"Wir senden Ihnen freundliche Grüße und bitten um Zahlung.", "Wir senden Ihnen freundliche Grüße und bitten "
                                                                      "um Zahlung.", ""},
        {"Mit freundlichen Grüßen\r\nA\r\nB\r\nC", "Mit freundlichen Grüßen\r\nA\r\nB\r\nC", ""},
        {"Mahntext 4.Mahnung", "Mahntext 4.Mahnung", ""},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Text);
        const TMahntextTeile teile = MahntextTeilen(QString::fromUtf8(fall.Text));
        EXPECT_EQ(teile.Text, QString::fromUtf8(fall.Ohne));
        EXPECT_EQ(teile.Gruss, QString::fromUtf8(fall.Gruss));
    }
}

// The payment list: sorted by payment date whatever the grid's order, no
// date bound for dates of 0 ("-"), each side's groups, and a sum that
// includes the current row; the designer sees every group.
TEST_F(DruckenMahnung, PaymentListsSortSumAndNameTheirGroups)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("RG-9"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    const char *daten[] = {"2026-03-05", "2026-03-01", "2026-03-03"};
    const char *betraege[] = {"10.50", "20", "30.25"};
    for (int i = 0; i < 3; ++i)
        Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, ZAHLBETRAG, ZAHLDATUM, "
                               "BELEG) values (%1, %2, %3, 'A', %4, '%5', 'K-%6')")
                    .arg(Db.NewLfdnr())
                    .arg(beleg)
                    .arg(Kunde)
                    .arg(QLatin1String(betraege[i]), QLatin1String(daten[i]))
                    .arg(3 - i));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("BE-1"));
    Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, ART, ZAHLBETRAG, ZAHLDATUM, BELEG) values (%1, %2, "
                           "'B', 99, '2026-03-02', 'L-1')")
                .arg(Db.NewLfdnr())
                .arg(bestellung));
    TDruckenZahlungen drucken;
    EXPECT_EQ(Text(drucken, QStringLiteral("DatumVon")), QStringLiteral("-"));
    drucken.ExtInit(3, true, QDateTime(), QDateTime(), nullptr, {TZNDBObject::OrderByFieldData(QStringLiteral("BELEG"), false)});
    EXPECT_EQ(Text(drucken, QStringLiteral("DatumVon")), QStringLiteral("-"));
    EXPECT_EQ(Text(drucken, QStringLiteral("DatumBis")), QStringLiteral("-"));
    EXPECT_TRUE(Item(drucken, QStringLiteral("Auftrag_AUFTRAGNR")));
    EXPECT_TRUE(Item(drucken, QStringLiteral("Kunde_NR")));
    EXPECT_FALSE(Item(drucken, QStringLiteral("Lieferant_NR")));
    drucken.FirstMaster();
    const auto rows = Zeilen(drucken, {"BELEG", "SummeZahlbetrag", "Kunde_NR"});
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]["BELEG"], QStringLiteral("K-2"));
    EXPECT_EQ(rows[1]["BELEG"], QStringLiteral("K-1"));
    EXPECT_EQ(rows[2]["BELEG"], QStringLiteral("K-3"));
    EXPECT_EQ(rows[0]["SummeZahlbetrag"], QStringLiteral("20.00"));
    EXPECT_EQ(rows[2]["SummeZahlbetrag"], QStringLiteral("60.75"));
    EXPECT_EQ(rows[0]["Kunde_NR"], QStringLiteral("10001"));
    const QString pdf = Drucke(drucken, QStringLiteral("Zahlungseingang"));
    if (PdfToTextInstalled()) {
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("RG-9")) && text.contains(QStringLiteral("60,75"))) << text.toStdString();
    }

    TDruckenZahlungen ausgang;
    ausgang.ExtInit(0, false, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(23, 59)),
                    nullptr, {});
    EXPECT_EQ(Text(ausgang, QStringLiteral("DatumVon")), QStringLiteral("01.03.2026"));
    EXPECT_TRUE(Item(ausgang, QStringLiteral("Lieferant_NR")));
    EXPECT_TRUE(Item(ausgang, QStringLiteral("Bestell_AUFTRAGNR")));
    ausgang.FirstMaster();
    EXPECT_EQ(Zeilen(ausgang, {"BELEG"}).size(), 1U);

    TDruckenZahlungen entwurf;
    entwurf.InitLayout();
    for (const char *name : {"Auftrag_AUFTRAGNR", "Kunde_NR", "Bestell_AUFTRAGNR", "Lieferant_NR", "SummeZahlbetrag"})
        EXPECT_TRUE(Item(entwurf, QLatin1String(name))) << name;
}
