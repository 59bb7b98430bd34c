// The three dialogs of the positions tree, offscreen and through the module
// registry as the posting reaches them: the part-list view one row per
// article with its colours, the stock check's figures, and the price
// dialog's choices.

#include "postingsupport/postingdb.h"

#include "base/decimalplaces.h"
#include "documents/documentsmodule.h"
#include "documents/positionsdialoge.h"
#include "forms/moduleregistry.h"
#include "forms/postingservicesinstall.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Db is a member, so the database stands before SetUp runs and is still there during TearDown. The
// posting services are shared beyond one test: SetUp keeps what InstallPostingServices returns,
// and TearDown writes exactly that back.
class Positionsdialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadDisplayData();
        RegisterDocumentsModule();
        FVorher = InstallPostingServices();
    }
    void TearDown() override
    {
        PostingServices() = FVorher;
        ResetDecimalPlaces();
    }

    TPostingDatabase Db;

private:
    TPostingServices FVorher;
};

// Flattens each top-level row to its column texts, joined by '|', with the background colour of
// column 0 as the last field. An article without stock thus reads "SET|Artikel
// SET|||2,00|0,00|-|-|||#ffcc00", where empty cells keep their separators. Child items are not
// visited.
QStringList Zeilen(const QTreeWidget &liste)
{
    QStringList zeilen;
    for (int i = 0; i < liste.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = liste.topLevelItem(i);
        QStringList spalten;
        for (int c = 0; c < liste.columnCount(); ++c)
            spalten << item->text(c);
        spalten << item->background(0).color().name();
        zeilen << spalten.join(u'|');
    }
    return zeilen;
}

TEST_F(Positionsdialoge, ThePartListViewShowsEachArticleOnceWithTheSummedQuantityAndItsColour)
{
    const int lager = Db.Lager(QStringLiteral("Nord"));
    // The reload comes after the warehouse insert, so what it reads already includes Nord, whose
    // name the row of T has to show.
    ReloadCompanyObjects();
    const int set = Db.Artikel(QStringLiteral("SET"), QStringLiteral("STUECKLISTE='J', BESTANDFUEHREN='N', "
                                                                       "PASSIVERARTIKEL='J'"));
    const int unter = Db.Artikel(QStringLiteral("SUB"), QStringLiteral("STUECKLISTE='J', BESTAND=100"));
    const int teil = Db.Artikel(QStringLiteral("T"), QStringLiteral("LAGERLFDNR=%1, BESTAND=20, RESERVIERT=15")
                                                         .arg(lager));
    // T is reached on two paths. For two sets the direct line needs 2 * 2 = 4 and the one through
    // SUB needs 2 * 1 * 3 = 6, so its single row must show 10,00.
    Db.Stuecklistenzeile(set, teil, QStringLiteral("2"));
    Db.Stuecklistenzeile(set, unter, QStringLiteral("1"));
    Db.Stuecklistenzeile(unter, teil, QStringLiteral("3"));
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                           "(gen_id(GEN_LFDNR, 1), %1, %2, 0, 3)")
                .arg(kunde)
                .arg(teil));
    // The two documents differ in the customer. K1 has a price of 3 for T from quantity 0 on, and
    // that price fills the third column in the first run alone.
    const int mitKunde = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    const int ohneKunde = Db.Beleg("A", 4, QStringLiteral("2"));

    QStringList gesehen;
    // The handler is registered before the call that opens the dialog, since that call does not
    // return until the dialog is answered. What the handler reads goes out through gesehen, as the
    // window is not available afterwards.
    OnDialog<TfrmAtrArtstlst>([&](TfrmAtrArtstlst *fenster) {
        gesehen = Zeilen(*fenster->lvArtikel);
        EXPECT_FALSE(fenster->lblPassiv->isHidden());
        EXPECT_TRUE(fenster->lblSperre->isHidden());
        EXPECT_EQ(fenster->lblArtikelnr->text(), QStringLiteral("SET"));
        fenster->actBtnOk->trigger();
    });
    EXPECT_TRUE(ShowAtrArtstlst(mitKunde, set, TBcd(2)));
    EXPECT_EQ(gesehen,
              (QStringList{"SET|Artikel SET|||2,00|0,00|-|-|||#ffcc00",
                           "SUB|Artikel SUB|||2,00|100,00|-|-|X||#ff8800",
                           "T|Artikel T|3,00||10,00|20,00|Nord|0,00|X||#ff7070"}));

    OnDialog<TfrmAtrArtstlst>([&](TfrmAtrArtstlst *fenster) {
        gesehen = Zeilen(*fenster->lvArtikel);
        fenster->actBtnCancel->trigger();
    });
    EXPECT_FALSE(ShowAtrArtstlst(ohneKunde, set, TBcd(1)));
    // Index 2 is the row of T in the order SET, SUB, T. The two closing separators demand an empty
    // third column; with a price the row would begin "T|Artikel T|3,00|" and fail.
    EXPECT_TRUE(gesehen[2].startsWith(QStringLiteral("T|Artikel T||"))) << "no customer: no customer price";
}

TEST_F(Positionsdialoge, TheStockCheckShowsWhatIsMissingAndYesKeepsTheQuantity)
{
    // The expected figures follow from these values: 5 in stock - 2 reserved + 1 ordered - 6
    // minimum = -2 available. Taking 3 more leaves 5 missing, while the bare stock goes from 5 to
    // 2.
    const int artikel = Db.Artikel(QStringLiteral("A"), QStringLiteral("BESTAND=5, RESERVIERT=2, BESTELLT=1, "
                                                                         "BESTANDMINDEST=6"));
    // Both passes expect the same figures, so answering yes in the first must leave the article's
    // stock as it was. The handler is registered anew for each dialog.
    for (bool ja : {true, false}) {
        OnDialog<TfrmBestandPruefen>([&](TfrmBestandPruefen *fenster) {
            EXPECT_EQ(fenster->lblTitel->text(), QStringLiteral("Der Bestand des Artikels \"A\" reicht nicht mehr aus!"));
            EXPECT_EQ(fenster->lblVerfuegbar->text(), QStringLiteral("-2,00"));
            EXPECT_EQ(fenster->lblAenderung->text(), QStringLiteral("-3,00"));
            EXPECT_EQ(fenster->lblBestandNeu->text(), QStringLiteral("2,00"));
            EXPECT_EQ(fenster->lblFehlend->text(), QStringLiteral("5,00"));
            (ja ? fenster->actBtnOk : fenster->actBtnCancel)->trigger();
        });
        EXPECT_EQ(ShowBestandPruefen(artikel, TBcd(3)), ja);
    }
}

TEST_F(Positionsdialoge, ThePriceDialogHandsItsBoxesBackOnOkAndCancelKeepsThePresets)
{
    // Both flags go in as presets and come back as results. The first run flips both boxes and
    // cancels, so the variables must still hold true and false afterwards; the second run starts
    // from those same values.
    bool stamm = true, preise = false;
    OnDialog<TfrmVKPreisChangeValue>([](TfrmVKPreisChangeValue *fenster) {
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("EK-Preis ändern"));
        EXPECT_EQ(fenster->chkArtikelstamm->text(),
                  QStringLiteral("EK-Preis (12,50 Euro) als Standard-EK im Artikelstamm eintragen"));
        EXPECT_EQ(fenster->chkArtikelpreise->text(), QStringLiteral("EK-Preis als Lieferantenpreis speichern"));
        EXPECT_TRUE(fenster->chkArtikelstamm->isChecked());
        fenster->chkArtikelstamm->setChecked(false);
        fenster->chkArtikelpreise->setChecked(true);
        fenster->actBtnCancel->trigger();
    });
    EXPECT_FALSE(ShowVKPreisChangeValue(false, TBcd::Parse(QStringLiteral("12.5")), stamm, preise));
    EXPECT_TRUE(stamm);
    EXPECT_FALSE(preise);

    OnDialog<TfrmVKPreisChangeValue>([](TfrmVKPreisChangeValue *fenster) {
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("VK-Preis ändern"));
        EXPECT_EQ(fenster->chkArtikelstamm->text(),
                  QStringLiteral("VK-Preis (12,50 Euro) als Standard-VK im Artikelstamm eintragen"));
        fenster->chkArtikelstamm->setChecked(false);
        fenster->chkArtikelpreise->setChecked(true);
        fenster->actBtnOk->trigger();
    });
    // The first argument chooses the wording, true for VK and false for EK. After OK the flags
    // hold the flipped boxes, false and true, the reverse of what went in.
    EXPECT_TRUE(ShowVKPreisChangeValue(true, TBcd::Parse(QStringLiteral("12.5")), stamm, preise));
    EXPECT_FALSE(stamm);
    EXPECT_TRUE(preise);
}

} // namespace
