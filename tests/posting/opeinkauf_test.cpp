// The purchase side of the open items: the item of a purchase order or
// goods receipt with the supplier's invoice date, its accounting lines from
// the cost account to the supplier, and its payment with the cash
// discount, including the two notes the discount can give.

#include "opbeleg.h"

#include "base/zdmsgboxscript.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"

namespace {

class OpEinkauf : public OpBeleg {
protected:
    void SetUp() override
    {
        OpBeleg::SetUp();
        Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='D', NRKTO='70001' where LFDNR=%1").arg(Lieferant));
        Db.Exec(QStringLiteral("update ARTIKEL set EKKTO='3400' where LFDNR=%1").arg(Artikel));
        Setze("FibuBEBuchtext", "BE [#RGNR] #ARTIKELNR");
        Setze("FibuZABuchtext", "ZA [#RGNR]");
    }

    // A purchase document of the supplier: net 1000.00 at 19 % (1190.00),
    // 2 % discount for 10 days, payable in 30 days, dated 01.03.2026 with
    // the supplier's invoice of 05.03.2026, ordered on 20.02.2026.
    int Einkauf(int kind, const QString &nummer, const QString &weitere = QString())
    {
        const int b = Db.Beleg("B", kind, nummer,
                               QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='70001', DATUM='2026-03-01', "
                                              "RGDATUM='2026-03-05', BESTELLDATUM='2026-02-20', ENDBETRAG=1190, "
                                              "ENDBETRAG1NETTO=1000, STEUER1=190, ENDBETRAG2NETTO=0, STEUER2=0, "
                                              "ENDBETRAGSKONTIERBAR=1190, ENDBETRAG1NETTOSKONTIERBAR=1000, "
                                              "ENDBETRAG2NETTOSKONTIERBAR=0, SKONTO=2, SKONTOTAGE=10, ZAHLUNGIN=30")
                                   .arg(Lieferant));
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update AUFTRAG set %1 where LFDNR=%2").arg(weitere).arg(b));
        Db.Position(b, Artikel, QStringLiteral("10"), QStringLiteral("100"),
                    QStringLiteral("GPREIS=1000, GPREISNETTO=1000, PREISANZEIGEN='J'"));
        return b;
    }

    QString Termine(int beleg)
    {
        return Db
            .Value(QStringLiteral("select coalesce(cast(cast(DATUM as date) as varchar(10)), '-') || ' ' || "
                                  "cast(cast(RGDATUM as date) as varchar(10)) || ' ' || "
                                  "cast(cast(SKONTOBIS as date) as varchar(10)) || ' ' || "
                                  "cast(cast(ZAHLBARBIS as date) as varchar(10)) || ' ' || "
                                  "cast(cast(BESTELLDATUM as date) as varchar(10)) from OFFPOS where AUFTRAGLFDNR=%1")
                       .arg(beleg))
            .toString();
    }

    // The accounting lines of the document and kind, in order.
    QString Zeilen(int beleg, const char *buchart)
    {
        return Db
            .Column(QStringLiteral("select SOLLKTO || SOLLKTOART || '/' || HABENKTO || HABENKTOART || ' ' || "
                                   "cast(BRUTTO as numeric(15,2)) || ' ' || cast(NETTO as numeric(15,2)) || ' ' || "
                                   "coalesce(BUCHUNGSTEXT, '') from FIBU where "
                                   "AUFTRAGLFDNR=%1 and BUCHART='%2' order by LFDNR")
                        .arg(beleg)
                        .arg(QLatin1String(buchart)))
            .join(QStringLiteral(" | "));
    }

    // The supplier-account lines of the document: debit positive, credit negative.
    TBcd LieferantenSaldo(int beleg)
    {
        return Db.Decimal(QStringLiteral("select sum(case when SOLLKTOART='K' then BRUTTO else 0 end) - "
                                         "sum(case when HABENKTOART='K' then BRUTTO else 0 end) from FIBU where "
                                         "AUFTRAGLFDNR=%1")
                              .arg(beleg));
    }

    int OffenePosten(int beleg)
    {
        return Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(beleg));
    }

    bool Zahle(int beleg, const char *betrag, bool nurSkontierbar = false)
    {
        Zahlt(betrag, QDate(2026, 3, 10));
        return OpoZahlungEinzeln(*Posten(beleg), true, nurSkontierbar);
    }

    TScriptedAnswerer Antworten;
    int Lieferant = 0;
};

// The item of a purchase order or goods receipt dates from the supplier's
// invoice and counts the discount from it; without that date the item has
// no date, the discount counts from the document's date and the payment
// from today (15.03.2026).
TEST_F(OpEinkauf, TheItemTakesTheSupplierInvoiceDate)
{
    struct Fall {
        int kind;
        const char *weitere;
        const char *termine; // DATUM RGDATUM SKONTOBIS ZAHLBARBIS BESTELLDATUM
    } faelle[] = {
        {2, "", "2026-03-05 2026-03-01 2026-03-15 2026-04-04 2026-02-20"},
        {3, "", "2026-03-05 2026-03-01 2026-03-15 2026-04-04 2026-02-20"},
        {3, "RGDATUM=NULL", "- 2026-03-01 2026-03-11 2026-04-14 2026-02-20"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.kind) + " " + f.weitere);
        const int b = Einkauf(f.kind, QString::number(Db.NewLfdnr()), QLatin1String(f.weitere));
        EXPECT_TRUE(AtrOpoBuchen(*Beleg(b), false, false));
        EXPECT_EQ(Termine(b), QLatin1String(f.termine));
        EXPECT_EQ(OP(b, "AUFTRAGSWERT"), Bcd("1190"));
        EXPECT_EQ(OP(b, "SKONTOBETRAG"), Bcd("23.8"));
        EXPECT_EQ(OP(b, "OFFENERBETRAG"), Bcd("1166.2"));
        EXPECT_EQ(Db.Value(QStringLiteral("select ART || ' ' || KUNDENLFDNR from OFFPOS where AUFTRAGLFDNR=%1").arg(b))
                      .toString(),
                  QStringLiteral("B %1").arg(Lieferant));
        EXPECT_EQ(Db.Value(QStringLiteral("select OPANGELEGT from AUFTRAG where LFDNR=%1").arg(b)).toString(), u"J");
    }
    // Without a discount percent the discount amount is 0, never NULL, so
    // that sums over the open amounts stay defined.
    const int ohne = Einkauf(3, QStringLiteral("W0"), QStringLiteral("SKONTO=0"));
    EXPECT_TRUE(AtrOpoBuchen(*Beleg(ohne), false, false));
    EXPECT_EQ(
        Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1 and SKONTOBETRAG = 0").arg(ohne)),
        1);
    EXPECT_EQ(OP(ohne, "OFFENERBETRAG"), Bcd("1190"));
}

// A purchase item is overwritten without a question, also when the run is
// not silent, and keeps what was paid; a done document, or one that had an
// item before, gets none, with a note only when the run is not silent.
TEST_F(OpEinkauf, AnItemIsOverwrittenWithoutAskingAndADoneDocumentGetsNone)
{
    Setze("FibuAktiv", "N");
    const int we = Einkauf(3, QStringLiteral("W1"));
    auto beleg = Beleg(we);
    ASSERT_TRUE(AtrOpoBuchen(*beleg, false, false));
    Db.Exec(QStringLiteral("update OFFPOS set GEZAHLT=100 where AUFTRAGLFDNR=%1").arg(we));
    Db.Exec(QStringLiteral("update AUFTRAG set ENDBETRAG=2380 where LFDNR=%1").arg(we));
    beleg->RefreshRow();
    EXPECT_TRUE(AtrOpoBuchen(*beleg, false, false));
    EXPECT_EQ(OP(we, "GEZAHLT"), Bcd("100"));
    EXPECT_EQ(OP(we, "OFFENERBETRAG"), Bcd("2232.4")); // 2380 - 100 - 47.60
    EXPECT_TRUE(Antworten.Asked().isEmpty());

    for (const char *weitere : {"ERLEDIGT='J'", "OPANGELEGT='J'"}) {
        SCOPED_TRACE(weitere);
        const int b = Einkauf(3, QString::number(Db.NewLfdnr()), QLatin1String(weitere));
        TScriptedAnswerer antworten;
        EXPECT_FALSE(AtrOpoBuchen(*Beleg(b), true, false));
        EXPECT_EQ(antworten.Asked().size(), 0);
        antworten.Answer(mrOk, QStringLiteral("Die Bestellung ist bereits erledigt oder es wurde\r\nzuvor bereits ein "
                                              "OP hierzu angelegt.\r\nEs wird deshalb jetzt kein offener Posten "
                                              "angelegt."));
        EXPECT_FALSE(AtrOpoBuchen(*Beleg(b), false, false));
        ASSERT_EQ(antworten.Asked().size(), 1);
        EXPECT_EQ(antworten.Asked().front().Caption, u"Offener Posten anlegen");
        EXPECT_EQ(antworten.Asked().front().Flags & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(OffenePosten(b), 0);
    }
}

// The accounting lines of a purchase document go from the article's cost
// account to the supplier, only with the hand-over of purchase documents on
// and a hand-over that is neither "N" nor "HX".
TEST_F(OpEinkauf, AccountingLinesGoFromTheCostAccountToTheSupplier)
{
    const int be = Einkauf(2, QStringLiteral("B1"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(be), true, false));
    EXPECT_EQ(Zeilen(be, "LFR-RG"), u"3400S/70001K 1190.00 1000.00 BE B1 A1");
    EXPECT_EQ(LieferantenSaldo(be), Bcd("-1190"));
    EXPECT_EQ(FibuBrueche(), QStringList());
    EXPECT_FALSE(Db.IsNull(QStringLiteral("select FIBUUEBERGAM from AUFTRAG where LFDNR=%1").arg(be)));

    struct Fall {
        const char *aktiv, *uebergabe;
    } ohne[] = {{"N", "J"}, {"HX", "J"}, {"J", "N"}};
    for (const Fall &f : ohne) {
        SCOPED_TRACE(std::string(f.aktiv) + f.uebergabe);
        Setze("FibuAktiv", f.aktiv);
        Setze("FibuBEUebergabe", f.uebergabe);
        const int b = Einkauf(3, QString::number(Db.NewLfdnr()));
        EXPECT_TRUE(AtrOpoBuchen(*Beleg(b), true, false));
        EXPECT_EQ(OffenePosten(b), 1);
        EXPECT_EQ(Zeilen(b, "LFR-RG"), QString());
    }
}

// Paying a purchase item within the discount period settles it: the
// payment and the discount with its tax correction go to the supplier's
// account, which then nets to zero.
TEST_F(OpEinkauf, APaymentWithDiscountSettlesTheSupplierAccount)
{
    const int we = Einkauf(3, QStringLiteral("W1"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(we), true, false));
    ASSERT_TRUE(Zahle(we, "1166.20"));
    EXPECT_EQ(OffenePosten(we), 0);
    EXPECT_EQ(Zeilen(we, "LFR-ZA"), u"70001K/1210S 1166.20 1166.20 ZA W1 | "
                                    u"70001K/3716S 20.00 20.00 Skonto: ZA W1 | "
                                    u"70001K/1516S 3.80 3.80 Skonto-Mwst: ZA W1");
    EXPECT_EQ(LieferantenSaldo(we), Bcd("0"));
    EXPECT_EQ(FibuBrueche(), QStringList());
}

// The two notes of the discount: a discountable total of zero books no
// discount at all; an item whose amount was changed by hand is noted and
// still books its discount.
TEST_F(OpEinkauf, TheDiscountNotesArise)
{
    const int null = Einkauf(3, QStringLiteral("W1"), QStringLiteral("ENDBETRAGSKONTIERBAR=0"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(null), true, false));
    Antworten.Answer(mrOk, QStringLiteral("Skonto kann nicht gebucht werden, da Auftragsumme=0!"));
    ASSERT_TRUE(Zahle(null, "1166.20", true));
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(OffenePosten(null), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1 and BUCHUNGSTEXT starting "
                                      "'Skonto'")
                           .arg(null)),
              0);

    const int geaendert = Einkauf(3, QStringLiteral("W2"));
    ASSERT_TRUE(AtrOpoBuchen(*Beleg(geaendert), true, false));
    Db.Exec(QStringLiteral("update OFFPOS set AUFTRAGSWERT=1200, OFFENERBETRAG=1176.20 where AUFTRAGLFDNR=%1")
                .arg(geaendert));
    Antworten.Answer(mrOk, QStringLiteral("Hinweis: Der Auftragswert weicht vom Auftragswert des offenen Postens ab!"));
    ASSERT_TRUE(Zahle(geaendert, "1176.20"));
    EXPECT_EQ(Antworten.Remaining(), 0);
    EXPECT_EQ(Antworten.Asked().back().Flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1 and BUCHUNGSTEXT starting "
                                      "'Skonto'")
                           .arg(geaendert)),
              2);
}

} // namespace
