// The serial-number generator: numbers from a mask, start and step of any
// length; the window that saves them or hands them back and keeps its
// settings in the article; what the articles module registers for the
// posting and the sibling programs.

#include "postingsupport/postingdb.h"

#include "articles/articlesmodule.h"
#include "articles/artsernrgenfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(ArtsernrGenerator, MaskStartAndStepOfAnyLength)
{
    const struct {
        const char *Maske, *Start, *Schritt;
        int Anzahl;
        const char *Nummern, *Weiter;
    } cases[] = {
        {"SN-####", "998", "1", 3, "SN-0998 SN-0999 SN-1000", "1001"},
        {"#/##", "99", "5", 2, "0/99 1/04", "109"},
        {"A#", "99", "1", 2, "A99 A100", "101"}, // more digits than "#": the mask grows
        {"#", "99999999999999999999", "1", 2, "99999999999999999999 100000000000000000000", "100000000000000000001"},
        {"X#", "007", "10", 1, "X7", "17"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Maske);
        QString weiter;
        const TArtsernrgenVorgabe vorgabe{QLatin1String(c.Maske), QLatin1String(c.Start), QLatin1String(c.Schritt)};
        EXPECT_EQ(ArtsernrgenFehler(c.Anzahl, vorgabe), QString());
        EXPECT_EQ(ArtsernrGenerieren(vorgabe, c.Anzahl, weiter).join(u' '), QLatin1String(c.Nummern));
        EXPECT_EQ(weiter, QLatin1String(c.Weiter));
    }
    EXPECT_EQ(ArtsernrgenFehler(0, {}), QStringLiteral("Bitte eine gültige Anzahl angeben."));
    EXPECT_EQ(ArtsernrgenFehler(1, {QStringLiteral("#"), QStringLiteral("-1"), QStringLiteral("1")}),
              QStringLiteral("Bitte eine gültige Startzahl angeben."));
    EXPECT_EQ(ArtsernrgenFehler(1, {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("x")}),
              QStringLiteral("Bitte eine gültige Schrittweite angeben."));
    EXPECT_EQ(ArtsernrgenFehler(1, {QStringLiteral("SN"), QStringLiteral("1"), QStringLiteral("1")}),
              QStringLiteral("Bitte ein gültiges Seriennummernformat angeben. (Mindestens ein \"#\".)"));
}

class ArtsernrgenFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Artikel = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERNRGENMASKE='K-###', SERNRGENSTART=41, "
                                                                  "SERNRGENSTEP=2"));
        Fenster = CreateBaseForm<TfrmArtsernrgen>();
    }

    TPostingDatabase Db;
    int Lager = 0, Artikel = 0;
    TFormPtr<TfrmArtsernrgen> Fenster;
};

TEST_F(ArtsernrgenFenster, GeneratedNumbersAreSavedWithTheKeysAndTheSeriesGoesOn)
{
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = 3;
    auftrag.Speichern = true;
    auftrag.LagerLfdnr = Lager;
    auftrag.ArtikelLfdnr = Artikel;
    ASSERT_TRUE(Fenster->Prepare(auftrag));
    EXPECT_EQ(Fenster->edtFormat->text(), QStringLiteral("K-###"));
    EXPECT_EQ(Fenster->edtAnzahl->text(), QStringLiteral("3"));
    ASSERT_TRUE(Fenster->Generieren());
    EXPECT_EQ(Fenster->Nummern(), (QStringList{"K-041", "K-043", "K-045"}));
    EXPECT_EQ(Fenster->edtStartnummer->text(), QStringLiteral("47"));
    EXPECT_TRUE(Fenster->Finish(true));
    EXPECT_EQ(Db.Column(QStringLiteral("select SERIENNR || ' ' || LAGERLFDNR || ' ' || coalesce(ATRPOSLFDNR, 0) from "
                                       "ARTSERNR where ARTIKELLFDNR = %1 order by SERIENNR")
                            .arg(Artikel)),
              (QStringList{QStringLiteral("K-041 %1 0").arg(Lager), QStringLiteral("K-043 %1 0").arg(Lager),
                           QStringLiteral("K-045 %1 0").arg(Lager)}));
    EXPECT_EQ(Db.Value(QStringLiteral("select SERNRGENSTART from ARTIKEL where LFDNR = %1").arg(Artikel)).toInt(), 47);

    // Handed back only, and an invalid mask named before anything is made.
    auftrag.Speichern = false;
    ASSERT_TRUE(Fenster->Prepare(auftrag));
    Fenster->edtFormat->setText(QStringLiteral("K-"));
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Mindestens ein \"#\""));
        EXPECT_FALSE(Fenster->Generieren());
    }
    Fenster->edtFormat->setText(QStringLiteral("K-###"));
    Fenster->Generieren();
    EXPECT_TRUE(Fenster->Finish(true));
    EXPECT_EQ(Fenster->Nummern(), (QStringList{"K-047", "K-049", "K-051"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR")), 3);
    EXPECT_FALSE(Fenster->Prepare({1, false, 0, 0, 0, 0, 0, 0, Db.NewLfdnr()})) << "no such article";
}

TEST(ArticlesModule, RegistersTheGeneratorItsServiceAndTheRepairOfStockRows)
{
    RegisterArticlesModule();
    EXPECT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtsernrgen")));
    EXPECT_TRUE(ModuleRegistry().HasService(ServiceArtsernrgen));
    EXPECT_TRUE(ModuleRegistry().RemoteHandlers().contains(bcRepairLagerNULL));
}

} // namespace
