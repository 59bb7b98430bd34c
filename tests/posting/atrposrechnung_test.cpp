// One invoice built through the positions tree as the editor builds it:
// an individual price, a nested part list, a quantity and a price change
// written back, sorted by group; saved, read again unchanged, and its totals
// are the sums the database gives.

#include "atrposbaum.h"

#include "base/zdmsgboxscript.h"
#include "base/znbcd.h"
#include "model/modelcontext.h"

#include <gtest/gtest.h>

namespace {

class Rechnungsablauf : public TAtrposTest {};

// Articles are written into new lines, B1's quantity and price are changed, then the tree is
// sorted, numbered and saved. The stored rows serve as yardstick twice: for a second load and
// save, and for the totals, which SQL adds up independently.
TEST_F(Rechnungsablauf, AnInvoiceBuiltThroughTheTreeIsSavedReadAgainUnchangedAndSumsAsTheDatabaseDoes)
{
    const int gruppeA = Db.NewLfdnr(), gruppeB = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (%1, 'A', 'Audio');"
                           "insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (%2, 'B', 'Bücher')")
                .arg(gruppeA)
                .arg(gruppeB));
    ReloadCompanyObjects();
    const QString ohneBestand = QStringLiteral("BESTANDFUEHREN='N', ");
    const int a1 = Db.Artikel(QStringLiteral("A1"), ohneBestand + QStringLiteral("GRUPPELFDNR=%1, VK1=10, EKPREIS=5")
                                                                      .arg(gruppeA));
    const int b1 = Db.Artikel(QStringLiteral("B1"), ohneBestand + QStringLiteral("GRUPPELFDNR=%1, VK1=20, EKPREIS=12")
                                                                      .arg(gruppeB));
    // The set's own price is not taken over (HAUPTARTIKELPREISEUEBERN='N') while the prices of its
    // parts are. The net total below therefore holds 4 * 7 for SUB and 16 * 1.5 for T, but nothing
    // of the 99.
    const int set = Db.Artikel(QStringLiteral("SET"),
                               ohneBestand + QStringLiteral("GRUPPELFDNR=%1, VK1=99, STUECKLISTE='J', "
                                                            "STUECKLISTEUEBERNEHMEN='J', STUECKLISTEPREISEUEBERN='J', "
                                                            "HAUPTARTIKELUEBERNEHMEN='J', HAUPTARTIKELPREISEUEBERN='N'")
                                                 .arg(gruppeB));
    const int sub = Db.Artikel(QStringLiteral("SUB"),
                               ohneBestand + QStringLiteral("VK1=7, STUECKLISTE='J', STUECKLISTEUEBERNEHMEN='J', "
                                                            "STUECKLISTEPREISEUEBERN='J'"));
    const int teil = Db.Artikel(QStringLiteral("T"), ohneBestand + QStringLiteral("VK1=1.5"));
    // Part quantities multiply down the levels: 2 SET need 2 * 2 = 4 SUB, and those need 4 * 4 =
    // 16 T.
    Db.Stuecklistenzeile(set, sub, QStringLiteral("2"));
    Db.Stuecklistenzeile(sub, teil, QStringLiteral("4"));
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS, RABATT) values "
                           "(gen_id(GEN_LFDNR, 1), %1, %2, 0, 8, 5)")
                .arg(kunde)
                .arg(a1));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("R1"), QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    // The services outlive the test object, so TearDown empties them again and these replacements
    // end with the test.
    PostingServices().AtrArtstlst = [](qint64, qint64, const TBcd &) { return true; };
    // stamm sends the new price on to the article master, where VK1 is found as 25 below.
    PostingServices().VKPreisChangeValue = [](bool, const TBcd &, bool &stamm, bool &preise) {
        stamm = true;
        preise = false;
        return true;
    };

    TAtrposBaum baum(beleg);
    baum.Root.PreisAbfrage = true;
    // Returns the owning handle. In the calls below this temporary lives until the end of the full
    // expression, so the pointer from get() must not be kept beyond WriteArtikel.
    const auto artikel = [](int lfdnr) {
        TZNObjHandle<TQArtikel> objekt = TQArtikel::GetObjHandle();
        objekt->OpenLfdnr(lfdnr);
        return objekt;
    };
    bool abgelehnt = false;
    TScriptedAnswerer antworten;
    antworten.Answer(mrYes, QStringLiteral("individuelle Kundenpreis für den Artikel A1"));
    antworten.AnswerInput(QStringLiteral("2"), QStringLiteral("Bitte die Menge für den Artikel SET angeben"));
    // B1 first, then A1, then the part list behind it.
    ASSERT_TRUE(baum.Zeile(0)->WriteArtikel(artikel(b1).get(), false, abgelehnt, false));
    TAPNode *zeileA = baum.Root.AddAPChild(&baum.Root, true);
    EXPECT_EQ(antworten.Remaining(), 2) << "B1 has no individual price";
    ASSERT_TRUE(zeileA->WriteArtikel(artikel(a1).get(), false, abgelehnt, false));
    TAPNode *zeileSet = baum.Root.AddAPChild(&baum.Root, true);
    ASSERT_TRUE(zeileSet->WriteArtikel(artikel(set).get(), false, abgelehnt, false));
    // Index 0 is B1 only until the sort, which moves it behind group A, so these edits have to
    // come first.
    baum.Zeile(0)->MengeChangeValue(Bcd("3"));
    baum.Zeile(0)->EPreisChangeValue(Bcd("25"));
    baum.Root.Sort(0, QStringLiteral("#Artikelgruppe #Artikelgruppenbezeichnung"), true);
    baum.Root.Renumber();
    baum.Speichern();

    // The subtotals carry quantities: group B gives 3 + 4 + 16 = 23, the 2 of SET being left out
    // like its price. Headings have no article number and show their BEZEICHNUNG, the filled
    // template. The part lines move along with their main line.
    const QStringList zeilen{"100 Text A Audio 0", "200 Pos A1 1", "300 ZSB  1", "400 Text B Bücher 0",
                             "500 Pos B1 3",       "600 Pos SET 2", "  700 Pos SUB 4", "    800 Pos T 16", "900 ZSB  23"};
    EXPECT_EQ(baum.Zeilen(), zeilen);
    EXPECT_EQ(baum.Zeile(1)->EPREIS, Bcd("8")) << "the individual price";
    EXPECT_EQ(baum.Zeile(1)->RABATT, Bcd("5"));
    EXPECT_EQ(Db.ArtikelDecimal(b1, QStringLiteral("VK1")), Bcd("25")) << "the new price in the master";

    // With LFDNR and HAUPTARTATRPOSLFDNR in the text, rows deleted and inserted anew with fresh
    // numbers would show as a difference, even if their values were equal.
    const QString alleZeilen = QStringLiteral(
        "select list(LFDNR||ART||POS||coalesce(HAUPTARTATRPOSLFDNR,0)||ARTIKELNR||MENGE||EPREIS||GPREIS||RABATT||"
        "STEUERSATZ||PREISANZEIGEN||POSITIONANZEIGEN, ';') from (select * from ATRPOS where AUFTRAGLFDNR = %1 order "
        "by POS)")
                                     .arg(beleg);
    const QString summen = QStringLiteral("select ENDBETRAG||' '||STEUER1||' '||ENDBETRAG1NETTO||' '||RABATTGESAMT "
                                          "from AUFTRAG where LFDNR = %1")
                               .arg(beleg);
    const QString gespeichert = Db.Value(alleZeilen).toString();
    const QString belegSummen = Db.Value(summen).toString();

    // Read again: the same tree, and saving it again changes nothing.
    baum.Laden();
    EXPECT_EQ(baum.Zeilen(), zeilen);
    // Speichern runs SummenCalc again, so this also shows that totals recalculated from loaded
    // values match the stored ones.
    baum.Speichern();
    EXPECT_EQ(Db.Value(alleZeilen).toString(), gespeichert);
    EXPECT_EQ(Db.Value(summen).toString(), belegSummen);

    // The totals are the database's own sums of the priced lines.
    const QString bepreist = QStringLiteral(" from ATRPOS where AUFTRAGLFDNR = %1 and PREISANZEIGEN = 'J' and "
                                            "POSITIONANZEIGEN = 'J' and ART in ('Pos', 'Text', 'Bem')")
                                 .arg(beleg);
    const TBcd netto = Db.Decimal(QStringLiteral("select sum(GPREIS)") + bepreist);
    // The tax is rounded once on the sum, not per line: 75 + 7.60 + 28 + 24 = 134.60, of which 19
    // % is 25.574, rounded to 25.57, giving 160.17. The 7.60 is A1's 8 less 5 %, and those 0.40
    // are the whole discount.
    const TBcd steuer = MyRoundGPreis(netto * Bcd("0.19"));
    EXPECT_EQ(netto, Bcd("3") * Bcd("25") + Bcd("7.6") + Bcd("4") * Bcd("7") + Bcd("16") * Bcd("1.5"));
    EXPECT_EQ(belegSummen, QStringLiteral("%1 %2 %3 %4")
                               .arg(MyRoundGPreis(netto + steuer).ToString(6), steuer.ToString(6), netto.ToString(6),
                                    Db.Decimal(QStringLiteral("select sum(round(cast(MENGE * EPREIS as numeric(18, 4)) * RABATT / 100, 2))") +
                                               bepreist)
                                        .ToString(6)));
}

} // namespace
