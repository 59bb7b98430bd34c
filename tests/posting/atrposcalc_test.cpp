// The calculation of a line and the document totals, on nodes and on rows
// without a tree, with the company's decimals (2 each).

#include "atrposbaum.h"

#include "base/zdmsgboxscript.h"

#include <gtest/gtest.h>

namespace {

class Positionsrechnung : public TAtrposTest {
protected:
    // A document with one empty line; the line's values are the test's to set.
    TAPNode &Zeile(TAtrposBaum &baum) { return *baum.Zeile(0); }
};

// One calculation case, kept as text so that the same figures go into the SQL of the row and into
// Bcd. The last three members are the expected results. Steuerinkl 'J' means gross prices, 'N'
// net; Basis 'E' puts the commission on the margin, 'U' on the turnover.
struct TZeilenFall {
    const char *Name;
    const char *Steuerinkl, *Basis, *Menge, *EPreis, *Rabatt, *Preiseinheit, *Provision;
    const char *GPreis, *GPreisNetto, *Provisionsbetrag;
};

// Each case is calculated twice, on the tree's node and by ExtAtrposCalc on the row. The node is
// held against the table and the row against the node, so both ways must agree.
TEST_F(Positionsrechnung, TheTotalOfALineItsNetValueAndCommissionFollowTheirRoundingSteps)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    // Discount: 3 * 9.99 = 29.97, less 10 % is 26.973, rounded to 26.97. The price unit divides
    // only above 1 here: 250 * 12.50 = 3125 becomes 31.25 with unit 100, but stays 3125 with 0,
    // 0.5 and 1. Gross: 119 / 1.19 = 100, and the 10 % commission is taken from that net 100, not
    // from 119.
    const TZeilenFall faelle[] = {
        {"discount", "N", "E", "3", "9.99", "10", "1", "0", "26.97", "26.97", "0"},
        {"price unit 100", "N", "E", "250", "12.50", "0", "100", "0", "31.25", "31.25", "0"},
        {"price unit 0", "N", "E", "250", "12.50", "0", "0", "0", "3125.00", "3125.00", "0"},
        {"price unit 1", "N", "E", "250", "12.50", "0", "1", "0", "3125.00", "3125.00", "0"},
        {"price unit 0.5 divides nothing", "N", "E", "250", "12.50", "0", "0.5", "0", "3125.00", "3125.00", "0"},
        {"gross", "J", "E", "1", "119", "0", "1", "0", "119.00", "100.00", "0"},
        {"commission on turnover, net", "J", "U", "1", "119", "0", "1", "10", "119.00", "100.00", "10.00"},
        {"commission on turnover", "N", "U", "2", "50", "0", "1", "10", "100.00", "100.00", "10.00"},
    };
    for (const TZeilenFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The document number is the case's place in the array, 1 to 8. That needs fall to be a
        // reference, since the address of a copy has no defined distance to faelle.
        const int beleg = Db.Beleg("A", 4, QString::number(int(&fall - faelle) + 1),
                                   QStringLiteral("STEUERINKL='%1', PROVISIONSBASIS='%2'")
                                       .arg(QLatin1String(fall.Steuerinkl), QLatin1String(fall.Basis)));
        const int zeile = Db.Position(beleg, artikel, QLatin1String(fall.Menge), QLatin1String(fall.EPreis),
                                      QStringLiteral("RABATT=%1, PREISEINHEIT=%2, PROVISION=%3")
                                          .arg(QLatin1String(fall.Rabatt), QLatin1String(fall.Preiseinheit),
                                               QLatin1String(fall.Provision)));
        TAtrposBaum baum(beleg);
        TAPNode &n = *baum.Zeile(0);
        n.GPreisCalc();
        EXPECT_EQ(n.GPREIS, Bcd(fall.GPreis));
        EXPECT_EQ(n.GPREISNETTO, Bcd(fall.GPreisNetto));
        EXPECT_EQ(n.PROVISIONSBETRAG, Bcd(fall.Provisionsbetrag));
        EXPECT_TRUE(n.Changed);

        // The same line as a row without a tree.
        ASSERT_TRUE(baum.Positionen->FindLfdnr(zeile));
        // The tree is not saved before this, so the row still holds its inserted values and the
        // figures read back below come from this call. No line number is passed, which is why
        // FindLfdnr has to succeed first.
        ExtAtrposCalc(*baum.Beleg, *baum.Positionen);
        const QString row = QStringLiteral(" from ATRPOS where LFDNR = %1").arg(zeile);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREIS") + row), n.GPREIS);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREISNETTO") + row), n.GPREISNETTO);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select PROVISIONSBETRAG") + row), n.PROVISIONSBETRAG);
    }
}

TEST_F(Positionsrechnung, WorkingValuesMarginAndCommissionEditsTakeTheirOwnRules)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("PROVISIONSBASIS='E'"));
    TAtrposBaum baum(beleg);
    TAPNode &n = Zeile(baum);
    n.MENGE = Bcd("250");
    n.EPREIS = Bcd("12.50");
    n.PREISEINHEIT = Bcd("0.5");
    // 250 * 12.50 / 0.5 = 6250, whereas GPreisCalc leaves a unit of 0.5 out and gives 3125 for the
    // same figures.
    n.InternalCalc();
    EXPECT_EQ(n.clcGPreis, Bcd("6250")) << "the working total divides by a price unit below 1";

    // A commission amount on margin while the margin is 0.
    n.ERTRAG = TBcd();
    // With a margin of 0 there is no base for turning 5 into a percentage. The rate becomes 5 *
    // 100 = 500, as with a base of 1, and the amount is then 500 % of 0, so the 5 entered does not
    // stay.
    n.ProvisionsBetragChangeValue(Bcd("5"));
    EXPECT_EQ(n.PROVISION, Bcd("500"));
    EXPECT_EQ(n.PROVISIONSBETRAG, Bcd("0"));

    // The margin from purchase price and discount.
    n.PREISEINHEIT = Bcd("1");
    n.MENGE = Bcd("2");
    n.EPREIS = Bcd("10");
    n.RABATT = Bcd("10");
    // Renews the working values for the new fields before the margin is taken: 2 * 10 less 10 % is
    // 18, the purchase 2 * 6 is 12, so the margin is 6, and 6 / 18 gives 33.3333 %.
    n.InternalCalc();
    n.EKPreisChangeValue(Bcd("6"));
    EXPECT_EQ(n.ERTRAG, Bcd("6.00"));
    EXPECT_EQ(n.clcErtragProzent, Bcd("33.3333"));
    EXPECT_EQ(::ErtragCalc(Bcd("6"), Bcd("10"), Bcd("2"), Bcd("10"), Bcd("0.5")), Bcd("6"))
        << "the free margin ignores a price unit below 1";
}

TEST_F(Positionsrechnung, ATaxKeyIsStoredWithTwoCharactersAndAnUnknownOneIsRefused)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    TAtrposBaum baum(beleg);
    TAPNode &n = Zeile(baum);
    n.SteuersatzChangeValue(QStringLiteral("2"));
    EXPECT_EQ(n.STEUERSATZ, QStringLiteral(" 2"));
    // An empty key becomes a bare 0 without the leading blank, unlike the ' 0' of a tax-free
    // document further down.
    n.SteuersatzChangeValue(QString());
    EXPECT_EQ(n.STEUERSATZ, QStringLiteral("0"));
    n.SteuersatzChangeValue(QStringLiteral(" 1 "));
    TScriptedAnswerer antworten;
    // The message has two blanks before X because the key is brought to two characters before it
    // is refused. Remaining() at 0 shows that the box came up.
    antworten.Answer(mrOk, QStringLiteral("Das Steuerkürzel  X ist nicht vorhanden!"));
    n.SteuersatzChangeValue(QStringLiteral("X"));
    EXPECT_EQ(antworten.Remaining(), 0);
    EXPECT_EQ(n.STEUERSATZ, QStringLiteral(" 1"));

    // A line without key: the side's default, or "0" on a tax-free document.
    n.STEUERSATZ.clear();
    n.FillSteuersatzWhenEmpty();
    EXPECT_EQ(n.STEUERSATZ, QStringLiteral(" 1"));
    // The setting is changed in the object and not posted. The root points to this same object, so
    // the line sees it without a reload.
    baum.Beleg->Edit();
    baum.Beleg->Set_STEUERINKL(QStringLiteral("0"));
    n.STEUERSATZ.clear();
    n.FillSteuersatzWhenEmpty();
    EXPECT_EQ(n.STEUERSATZ, QStringLiteral(" 0"));
}

// ---- document totals -------------------------------------------------------------------------------

class Belegsummen : public TAtrposTest {
protected:
    // A document with lines (GPREIS, key, further assignments).
    int Beleg(const QString &steuerinkl, std::initializer_list<std::pair<const char *, QString>> zeilen,
              const QString &belegExtra = QString())
    {
        const int artikel = Db.Artikel(QStringLiteral("A%1").arg(++FNummer));
        const int beleg = Db.Beleg("A", 4, QString::number(FNummer),
                                   QStringLiteral("STEUERINKL='%1'").arg(steuerinkl)
                                       + (belegExtra.isEmpty() ? QString() : QStringLiteral(", ") + belegExtra));
        for (const auto &[gpreis, extra] : zeilen) {
            const int zeile = Db.Position(beleg, artikel, QStringLiteral("1"), QLatin1String(gpreis),
                                          QStringLiteral("GPREIS=%1, GPREISNETTO=%1, PREISANZEIGEN='J', "
                                                         "POSITIONANZEIGEN='J', SKONTIERBAR='J'")
                                              .arg(QLatin1String(gpreis)));
            // The extra assignments run as a second statement so that they can override columns
            // already set above, such as PREISANZEIGEN='N'.
            if (!extra.isEmpty())
                Db.Exec(QStringLiteral("update ATRPOS set %1 where LFDNR = %2").arg(extra).arg(zeile));
        }
        return beleg;
    }
    QString Summen(int beleg)
    {
        return Db.Value(QStringLiteral("select ENDBETRAG||' '||STEUER1||' '||STEUER2||' '||ENDBETRAG0NETTO||' '||"
                                       "ENDBETRAG1NETTO||' '||ENDBETRAG2NETTO||' '||ENDBETRAGSKONTIERBAR from AUFTRAG "
                                       "where LFDNR = %1")
                            .arg(beleg))
            .toString();
    }
    // SummenCalc(true) through the tree and ExtGPreisCalc over the rows write the same.
    QString Rechnen(int beleg, bool rappen = false)
    {
        TAtrposBaum baum(beleg);
        baum.Root.RoundRappen = rappen;
        baum.Speichern();
        const QString baumSummen = Summen(beleg);
        // Wipes the final amount and the first tax so that ExtGPreisCalc has to write them itself.
        // The update goes past the loaded objects, hence the reload before the rows are
        // calculated.
        Db.Exec(QStringLiteral("update AUFTRAG set ENDBETRAG = 0, STEUER1 = 0 where LFDNR = %1").arg(beleg));
        baum.Laden();
        ExtGPreisCalc(*baum.Beleg, *baum.Positionen, rappen);
        EXPECT_EQ(Summen(beleg), baumSummen);
        return baumSummen;
    }

    int FNummer = 0;
    const QString K1 = QStringLiteral("STEUERSATZ=' 1'");
    const QString K2 = QStringLiteral("STEUERSATZ=' 2'");
};

// With net prices the tax comes on top: 100 + 19 + 50 + 3.50 = 172.50. In the last case 100 + 19 +
// 10 = 129; the line with key 99 lands in ENDBETRAG0NETTO, and its SKONTIERBAR='N' leaves 119 as
// the last figure.
TEST_F(Belegsummen, TaxesAndNetTotalsPerKeyOnEachKindOfTaxSetting)
{
    // ENDBETRAG STEUER1 STEUER2 0NETTO 1NETTO 2NETTO SKONTIERBAR
    EXPECT_EQ(Rechnen(Beleg(QStringLiteral("N"), {{"100", K1}, {"50", K2}})),
              QStringLiteral("172.500000 19.000000 3.500000 0.000000 100.000000 50.000000 172.500000"));
    // Here the tax is taken out of the gross sum: 100 / 1.19 = 84.03 net and 15.97 tax, 50 / 1.07
    // = 46.73 and 3.27.
    EXPECT_EQ(Rechnen(Beleg(QStringLiteral("J"), {{"100", K1}, {"50", K2}})),
              QStringLiteral("150.000000 15.970000 3.270000 0.000000 84.030000 46.730000 150.000000"));
    EXPECT_EQ(Rechnen(Beleg(QStringLiteral("0"), {{"100", K1}, {"50", K2}})),
              QStringLiteral("150.000000 0.000000 0.000000 0.000000 100.000000 50.000000 150.000000"));
    // An alternative line and a line without prices count nowhere; an unknown key counts at rate 0.
    EXPECT_EQ(Rechnen(Beleg(QStringLiteral("N"), {{"100", K1},
                                                   {"70", K1 + QStringLiteral(", ART='AP'")},
                                                   {"30", K1 + QStringLiteral(", PREISANZEIGEN='N'")},
                                                   {"10", QStringLiteral("STEUERSATZ='99', SKONTIERBAR='N'")}})),
              QStringLiteral("129.000000 19.000000 0.000000 10.000000 100.000000 0.000000 119.000000"));
}

TEST_F(Belegsummen, WhenTheFirstKeysRateIsZeroATaxFreeLineCountsInBothNetTotals)
{
    Db.Exec(QStringLiteral("update STSATZ set STEUER = 0, STEUERALT = 0 where STEUERSATZ = ' 1'"));
    // The rates are held in the company objects, so the changed table takes effect only with this
    // reload, which must precede the calculation.
    ReloadCompanyObjects();
    // The 100 stands under ENDBETRAG0NETTO and ENDBETRAG1NETTO, yet enters the final amount once:
    // 100 + 50 + 3.50 = 153.50.
    EXPECT_EQ(Rechnen(Beleg(QStringLiteral("N"), {{"100", QStringLiteral("STEUERSATZ=' 0'")}, {"50", K2}})),
              QStringLiteral("153.500000 0.000000 3.500000 100.000000 100.000000 50.000000 153.500000"));
}

TEST_F(Belegsummen, FiveRappenRoundingOfTheFinalAmount)
{
    // The tax-free setting makes the final amount equal to the line. In steps of 0.05, 10.97 is
    // nearer to 10.95 and 10.98 nearer to 11.00. The blank in the compared text marks the end of
    // the number.
    EXPECT_TRUE(Rechnen(Beleg(QStringLiteral("0"), {{"10.97", K1}}), true).startsWith(QStringLiteral("10.950000 ")));
    EXPECT_TRUE(Rechnen(Beleg(QStringLiteral("0"), {{"10.98", K1}}), true).startsWith(QStringLiteral("11.000000 ")));
    EXPECT_TRUE(Rechnen(Beleg(QStringLiteral("0"), {{"10.98", K1}}), false).startsWith(QStringLiteral("10.980000 ")));
}

TEST_F(Belegsummen, SubtotalsRunFromTheStartOrFromTheLastBlockAndAFixedCommissionStays)
{
    // A ZS sums from the start, a ZSB from the ZSB before it: the first ZSB gives 10 without the
    // 20 of the AP line, the second 5, the last ZS 15 across both blocks. The ZS at POS 1 has
    // nothing above it and stays 0. The lines' commissions add up to 3, but PROVISIONFEST='J'
    // keeps the 42.
    const int beleg = Beleg(QStringLiteral("N"),
                            {{"0", QStringLiteral("ART='ZS', POS=1")},
                             {"10", K1 + QStringLiteral(", POS=2, PROVISIONSBETRAG=1")},
                             {"20", K1 + QStringLiteral(", POS=3, ART='AP'")},
                             {"0", QStringLiteral("ART='ZSB', POS=4")},
                             {"5", K1 + QStringLiteral(", POS=5, PROVISIONSBETRAG=2")},
                             {"0", QStringLiteral("ART='ZSB', POS=6")},
                             {"0", QStringLiteral("ART='ZS', POS=7")}},
                            QStringLiteral("PROVISIONFEST='J', PROVISIONSBETRAG=42"));
    Rechnen(beleg);
    EXPECT_EQ(Db.Column(QStringLiteral("select ART||' '||GPREIS from ATRPOS where AUFTRAGLFDNR = %1 and ART "
                                       "starting 'ZS' order by POS")
                            .arg(beleg)),
              (QStringList{"ZS 0.000000", "ZSB 10.000000", "ZSB 5.000000", "ZS 15.000000"}));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select PROVISIONSBETRAG from AUFTRAG where LFDNR = %1").arg(beleg)), Bcd("42"));
}

} // namespace
