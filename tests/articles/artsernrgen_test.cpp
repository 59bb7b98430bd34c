// The serial-number generator's window that saves the numbers or hands them
// back and keeps its settings in the article; what the articles module
// registers for the posting and the sibling programs.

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

// The generator's window is tested here on its own, without an article window or a booking around
// it. Prepare loads a request and the article's settings, Generieren fills the list and Finish
// saves or only hands back, in that order; the same window serves several rounds.
class ArtsernrgenFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Artikel = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERNRGENMASKE='K-###', SERNRGENSTART=41, "
                                                                  "SERNRGENSTEP=2"));
        Fenster = CreateBaseForm<TfrmArtsernrgen>();
    }

    // Declared before the window and so destroyed after it, which keeps the database there for as
    // long as the window lives.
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
    // The mask comes from the article, the count from the request.
    ASSERT_TRUE(Fenster->Prepare(auftrag));
    EXPECT_EQ(Fenster->edtFormat->text(), QStringLiteral("K-###"));
    EXPECT_EQ(Fenster->edtAnzahl->text(), QStringLiteral("3"));
    ASSERT_TRUE(Fenster->Generieren());
    // Start 41 and step 2 give 41, 43 and 45; the next start is 41 + 3 x 2 = 47, which Finish
    // writes to the article.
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
    // This second round starts from the saved 47.
    ASSERT_TRUE(Fenster->Prepare(auftrag));
    Fenster->edtFormat->setText(QStringLiteral("K-"));
    {
        // This answerer lives only for the block, around the one call that is expected to ask.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Mindestens ein \"#\""));
        EXPECT_FALSE(Fenster->Generieren());
    }
    Fenster->edtFormat->setText(QStringLiteral("K-###"));
    Fenster->Generieren();
    EXPECT_TRUE(Fenster->Finish(true));
    // The numbers go on from 47, but the table keeps its three rows because Speichern is off.
    EXPECT_EQ(Fenster->Nummern(), (QStringList{"K-047", "K-049", "K-051"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR")), 3);
    // The last value is a fresh key that no article has, and Prepare refuses it.
    EXPECT_FALSE(Fenster->Prepare({1, false, 0, 0, 0, 0, 0, 0, Db.NewLfdnr()})) << "no such article";
}

TEST(ArticlesModule, RegistersTheStockWindowsTheGeneratorItsServiceAndTheRepairOfStockRows)
{
    // Everything below only looks into the registry, so no window is created and no database is
    // needed.
    RegisterArticlesModule();
    for (const char *fenster : {"TfrmArtsernrgen", "TfrmArtbuch", "TfrmArtbuchneu", "TfrmLager", "TfrmLageredit",
                                "TfrmLagerBestand", "TfrmArtsernr", "TfrmArtsernrEdit"})
        EXPECT_TRUE(ModuleRegistry().FindWindowClass(QLatin1String(fenster))) << fenster;
    // The service through which a booking can reach the generator without knowing its window.
    EXPECT_TRUE(ModuleRegistry().HasService(ServiceArtsernrgen));
    EXPECT_TRUE(ModuleRegistry().RemoteHandlers().contains(bcRepairLagerNULL));
}

} // namespace
