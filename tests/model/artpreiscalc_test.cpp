// The global price recalculation on a real company: the price arithmetic of
// one article through the run (purchase price, plus factors, sales prices on
// their bases, roundings, net and gross price after a tax change), the run's
// choice of articles (template, tax key, filter), its questions through the
// hooks, and a filter that the new prices leave while the run pages through it.
// Rows are put in and read back by SQL.

#include "articledb.h"

#include "base/zdmsgbox.h"
#include "model/artikelobj.h"
#include "model/qartikelobj.h"
#include "model/artpreiscalc.h"
#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// This stands outside the fixture because the plain tests and VKProzent need it too.
TBcd CalcD(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

// Articles are written by SQL, changed by ArtPreisCalcLauf and read back by SQL, so a check sees
// what the run stored and not what an object still holds in memory.
class ArtPreisCalc : public ::testing::Test {
protected:
    // The tax rates must exist before a run, since a new net price also sets the gross price: the
    // rate of key ' 1' turns 105.00 into 124.95.
    void SetUp() override { Db.SteuersaetzeAnlegen(); }

    // The inputs are wrapped as the calculation that the run calls for each article, and the
    // result is the run's count of changed articles. The filter is handed on as a plain pointer
    // and must live until the run returns.
    int Lauf(const TArtPreisGlobal &e, const TArtPreisLaufHooks &hooks = {}, const TZNDBObject *filter = nullptr)
    {
        TArtPreisLaufAuftrag auftrag;
        auftrag.FilterVon = filter;
        auftrag.Rechnen = [e](TCustomQArtikel &artikel) { ArtPreisGlobalRechnen(artikel, e); };
        return ArtPreisCalcLauf(auftrag, hooks);
    }
    // The columns are named in one string, parted by single blanks. The values come back in the
    // same order with two decimals, so one text comparison checks several prices, as in "11.50
    // 11.00".
    QString Preise(int lfdnr, const char *spalten)
    {
        QStringList werte;
        for (const QString &spalte : QString::fromLatin1(spalten).split(u' '))
            werte << Db.ArtikelDecimal(lfdnr, spalte).ToString(2);
        return werte.join(u' ');
    }

    TArticleDatabase Db;
};

// Basis 0 takes the percentage on the purchase price, 1 on VK1, 2 on VK2. The VK array counts from
// 0, so VK[1] with Basis 1 sets VK2 from VK1.
TArtPreisVKAenderung VKProzent(const char *prozent, int basis)
{
    TArtPreisVKAenderung vk;
    vk.Prozent = CalcD(prozent);
    vk.Basis = basis;
    return vk;
}

} // namespace

TEST(ArtPreisRunden, RoundsHalfAwayFromZeroToTheChosenStep)
{
    // The steps are 10, 0.1, 1 and, for Keine, still 0.01. The values 12.50 and 12.345 rule out
    // rounding half to even, which would give 12 and 12.34; the negative ones show that halves
    // move away from zero, not upwards.
    const struct {
        TArtPreisRundung Rundung;
        const char *Wert, *Ergebnis;
    } cases[] = {{TArtPreisRundung::Zehnerbetraege, "1234.56", "1230"}, {TArtPreisRundung::Zehnerbetraege, "1235.00", "1240"},
                 {TArtPreisRundung::Zehner, "12.34", "12.3"},           {TArtPreisRundung::Zehner, "12.35", "12.4"},
                 {TArtPreisRundung::Zehner, "-12.35", "-12.4"},         {TArtPreisRundung::VolleBetraege, "12.50", "13"},
                 {TArtPreisRundung::Keine, "12.345", "12.35"},          {TArtPreisRundung::Keine, "-12.345", "-12.35"}};
    for (const auto &c : cases)
        EXPECT_EQ(ArtPreisRunden(CalcD(c.Wert), c.Rundung), CalcD(c.Ergebnis)) << c.Wert;
}

TEST(ArtPreisEingabe, OnlyANumberIsAnInput)
{
    EXPECT_EQ(ArtPreisEingabe(QStringLiteral(" 10 ")), std::optional<TBcd>(TBcd(10)));
    // Text that merely begins with a number, as "10%" or "1x", is refused whole. An empty field
    // gives no value rather than 0, so the two can be told apart.
    for (const char *text : {"", "  ", "abc", "10%", "1x"})
        EXPECT_FALSE(ArtPreisEingabe(QLatin1String(text))) << text;
}

TEST_F(ArtPreisCalc, ThePricesOfOneArticleFollowTheInputs)
{
    // The amount is a second step on the result of the percentage: 10.00 becomes 11.00, then
    // 11.50. EKLETZTER therefore holds the 11.00 in between, not the 10.00 from before the run.
    TArtPreisGlobal ekZweiSchritte;
    ekZweiSchritte.EKProzent = TBcd(10);
    ekZweiSchritte.EKBetrag = CalcD("0.50");
    // The surcharge from 10 to 15 is 50 percent and is kept on the new purchase price of 11.00,
    // which gives 16.50 net and, with 19 percent tax, 19.635, rounded to 19.64.
    TArtPreisGlobal plusFaktor;
    plusFaktor.EKProzent = TBcd(10);
    plusFaktor.PlusFaktor[0] = true;
    // A plus factor takes the sales-price changes away.
    plusFaktor.VK[1] = VKProzent("50", 2);
    // VK1 has to be worked out before VK2: 100 becomes 110.00, and VK2 is 10 percent above that,
    // 121.00. The old VK2 of 50 plays no part.
    TArtPreisGlobal aufVK1;
    aufVK1.VK[0] = VKProzent("10", 1);
    aufVK1.VK[1] = VKProzent("10", 1);
    TArtPreisGlobal prozentUndBetrag;
    // Unlike the purchase price, percentage and amount do not add up here. Both start from the old
    // 100, and the amount's 105.00 replaces the percentage's 110.00.
    prozentUndBetrag.VK[0] = VKProzent("10", 1);
    prozentUndBetrag.VK[0].Betrag = TBcd(5);
    // Without a purchase price change the plus factor does nothing and does not block the
    // sales-price changes either: VK1 stays 15.00, and VK2 becomes 10 percent above the purchase
    // price of 10, 11.00.
    TArtPreisGlobal plusOhneEK;
    plusOhneEK.PlusFaktor[0] = true;
    plusOhneEK.VK[1] = VKProzent("10", 0);
    const struct {
        const char *Name;
        const char *Zeile;
        TArtPreisGlobal Eingaben;
        const char *Spalten;
        const char *Ergebnis;
    } cases[] = {
        {"EK percent, then amount", "EKPREIS=10", ekZweiSchritte, "EKPREIS EKLETZTER", "11.50 11.00"},
        {"plus factor keeps the surcharge", "EKPREIS=10, VK1=15, VK2=20", plusFaktor, "EKPREIS VK1 VK1BRUTTO VK2",
         "11.00 16.50 19.64 20.00"},
        {"VK2 on the new VK1", "VK1=100, VK2=50", aufVK1, "VK1 VK2", "110.00 121.00"},
        {"the amount's result stays", "VK1=100", prozentUndBetrag, "VK1 VK1BRUTTO", "105.00 124.95"},
        {"no plus factor without an EK change", "EKPREIS=10, VK1=15, VK2=20", plusOhneEK, "EKPREIS VK1 VK2",
         "10.00 15.00 11.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from an empty table, so the count of 1 below can only mean this case's
        // article.
        Db.Exec(QStringLiteral("delete from ARTIKEL"));
        const int artikel = Db.Artikel(QStringLiteral("A1"), QStringLiteral("STEUERSATZ=' 1', ") + QLatin1String(c.Zeile));
        EXPECT_EQ(Lauf(c.Eingaben), 1);
        EXPECT_EQ(Preise(artikel, c.Spalten), QLatin1String(c.Ergebnis));
    }
}

TEST_F(ArtPreisCalc, TheTaxPageChangesNetOrGrossOfTheChosenKeyOnly)
{
    // The 99 is a value that does not fit the other price. It must be replaced for the chosen key
    // and must survive for the other key, so both outcomes are visible.
    const struct {
        TArtPreisSteuer Modus;
        const char *Vorher, *Unveraendert;
    } cases[] = {{TArtPreisSteuer::NettoNeu, "VK1=99, VK1BRUTTO=11.90", "99.00 11.90"},
                 {TArtPreisSteuer::BruttoNeu, "VK1=10, VK1BRUTTO=99", "10.00 99.00"}};
    for (const auto &c : cases) {
        Db.Exec(QStringLiteral("delete from ARTIKEL"));
        const int a19 = Db.Artikel(QStringLiteral("A1"), QStringLiteral("STEUERSATZ=' 1', ") + QLatin1String(c.Vorher));
        const int a7 = Db.Artikel(QStringLiteral("A2"), QStringLiteral("STEUERSATZ=' 2', ") + QLatin1String(c.Vorher));
        TArtPreisLaufAuftrag auftrag;
        // The key is given without the leading blank that the stored STEUERSATZ ' 1' has, and must
        // still match it.
        auftrag.Steuerkuerzel = QStringLiteral("1");
        auftrag.Rechnen = [modus = c.Modus](TCustomQArtikel &artikel) { ArtPreisSteuerRechnen(artikel, modus, TBcd(19)); };
        EXPECT_EQ(ArtPreisCalcLauf(auftrag, {}), 1) << c.Vorher;
        // Gross 11.90 gives net 10.00; net 10.00 gives gross 11.90.
        EXPECT_EQ(Preise(a19, "VK1 VK1BRUTTO"), u"10.00 11.90") << c.Vorher;
        EXPECT_EQ(Preise(a7, "VK1 VK1BRUTTO"), QLatin1String(c.Unveraendert)) << "another key stays";
    }
}

TEST_F(ArtPreisCalc, TheTemplateIsNeverChangedAndTheQuestionsDecidePerArticle)
{
    // The article with number 0 is the template. It has the same price as the others, so only its
    // number can keep it out of the run.
    const int vorlage = Db.Artikel(QStringLiteral("0"), QStringLiteral("VK1=10"));
    const int a = Db.Artikel(QStringLiteral("A"), QStringLiteral("VK1=10"));
    const int b = Db.Artikel(QStringLiteral("B"), QStringLiteral("VK1=10"));
    const int c = Db.Artikel(QStringLiteral("C"), QStringLiteral("VK1=10"));
    TArtPreisGlobal plus10;
    plus10.VK[0] = VKProzent("10", 1);
    // One answer for each expected question: A is changed, B is refused, and at C the run stops. A
    // fourth question would call takeFirst on an empty list, which Qt does not allow.
    QList<TArtPreisAntwort> antworten{TArtPreisAntwort::Ja, TArtPreisAntwort::Nein, TArtPreisAntwort::Abbrechen};
    QStringList gefragt;
    QList<qint64> abgelehnt;
    TArtPreisLaufHooks hooks;
    hooks.Frage = [&](const TCustomQArtikel &artikel) {
        gefragt << artikel.Get_ARTIKELNR().trimmed();
        return antworten.takeFirst();
    };
    hooks.Abgelehnt = [&](qint64 lfdnr) { abgelehnt << lfdnr; };
    EXPECT_EQ(Lauf(plus10, hooks), 1);
    EXPECT_EQ(gefragt, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Only the Nein is reported as refused; the article at which the run was cancelled is not.
    EXPECT_EQ(abgelehnt, QList<qint64>{b});
    EXPECT_EQ(Preise(a, "VK1") + Preise(b, "VK1") + Preise(c, "VK1"), u"11.0010.0010.00");

    // Without questions every article but the template.
    EXPECT_EQ(Lauf(plus10), 3);
    EXPECT_EQ(Preise(vorlage, "VK1"), u"10.00");
    // C was left at 10.00 by the cancelled run, so one raise gives 11.00. A, raised in both runs,
    // is not compared here.
    EXPECT_EQ(Preise(c, "VK1"), u"11.00");
}

TEST_F(ArtPreisCalc, ArticlesLeavingTheFilterAreChangedOnceAcrossPages)
{
    // 120 articles below 50 over three pages; the run lifts most of them out of
    // the filter, and a page read after that would skip or repeat articles.
    for (int i = 0; i < 130; ++i)
        Db.Artikel(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')),
                   QStringLiteral("VK1=%1").arg(i < 120 ? 40 + i % 10 : 60));
    // The filter object only carries the condition VK1 < 50 into the run; the test never opens it.
    TZNObjHandle<TArtikel> filter = TArtikel::GetObjHandle();
    TFilterItem &bedingung = filter->FilterItems().Add();
    bedingung.TableName = filter->MainTable();
    bedingung.FieldName = QStringLiteral("VK1");
    bedingung.ValueType = vtNumeric;
    bedingung.Op = foLt;
    bedingung.NValue = TBcd(50);
    filter->FilterItems().SetActive(true);
    int seiten = 0, schritte = 0;
    TArtPreisLaufHooks hooks;
    hooks.Beginn = [&](int n) { seiten = n; };
    // The hook counts its calls and returns true at each one, as the counter is already above 0
    // when compared.
    hooks.Seite = [&] { return ++schritte > 0; };
    TArtPreisGlobal plus20;
    plus20.VK[0] = VKProzent("20", 1);
    // At 20 percent 40 becomes 48.00 and 41 becomes 49.20, which still match the filter, while 42
    // becomes 50.40 and leaves it. A run that looked at the filter again would meet the first two
    // groups twice.
    EXPECT_EQ(Lauf(plus20, hooks, filter.get()), 120);
    EXPECT_EQ(seiten, 3);
    EXPECT_EQ(schritte, 3);
    // No changed article can end at 60, since the highest start of 49 gives 58.80. The ten found
    // are those that were outside the filter.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where VK1 = 60")), 10);
    // Each start price from 40 to 49 occurs twelve times. An article from 45 must now be at 54.00;
    // left out it would still be at 45, changed twice it would be at 64.80, and either way its
    // group would fall short of 12.
    for (int rest = 0; rest < 10; ++rest)
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR < 'N120' and VK1 = %1")
                               .arg((CalcD("1.2") * TBcd(40 + rest)).ToString(2))),
                  12)
            << rest;
}

// A main article whose purchase price is its part list's total follows its
// component once, whichever of the two the run takes first, and keeps its
// price before the run as the previous one.
TEST_F(ArtPreisCalc, AMainArticleFromItsPartListIsChangedOnceByItsPartList)
{
    // The main article sorts after its component in the first case and before it in the second,
    // which covers both orders in which the run can meet them.
    const struct {
        const char *Haupt, *Komponente;
    } reihenfolgen[] = {{"2000", "1000"}, {"0500", "1000"}};
    for (const auto &r : reihenfolgen) {
        SCOPED_TRACE(r.Haupt);
        Db.Exec(QStringLiteral("delete from ARTSTLST"));
        Db.Exec(QStringLiteral("delete from ARTIKEL"));
        const int komponente = Db.Artikel(QLatin1String(r.Komponente), QStringLiteral("EKPREIS=10"));
        const int haupt = Db.Artikel(QLatin1String(r.Haupt),
                                     QStringLiteral("EKPREIS=10, STUECKLISTE='J', STUECKLISTEEKUEBERN='J'"));
        // With a quantity of 1 the part list's total equals the component's price, so both
        // articles must show the same figures.
        Db.Stuecklistenzeile(haupt, komponente, QStringLiteral("1"));
        TArtPreisGlobal ekPlus10;
        ekPlus10.EKProzent = TBcd(10);
        Lauf(ekPlus10);
        EXPECT_EQ(Preise(komponente, "EKPREIS EKLETZTER"), u"11.00 10.00");
        // A second raise on top of the part list's 11.00 would give 12.10. EKLETZTER must be the
        // 10.00 from before the run, so a repeated write of 11.00 must not push that price out.
        EXPECT_EQ(Preise(haupt, "EKPREIS EKLETZTER"), u"11.00 10.00");
    }
}
