// The shop pages: "Shopimport Allgemein" (the document kind stored as its
// number, the enabling of the "do not overwrite" boxes, the order date's
// key) and "Webshop" (the number offsets, the URL's scheme question, the
// passwords kept scrambled).

#include "einsttestsupport.h"

#include "controls/zdcheckbox.h"
#include "options/einstshopimport.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupobj.h"
#include "schema/setupsecrets.h"

#include <QComboBox>
#include <QTabWidget>

using namespace Options;

namespace {

// Opens the two shop import pages, works their controls and compares what Ok stores with the
// expected text, sometimes after planting an older value in the setup first. The webshop tests
// address a shop by its index from 0, while its keys count from 1, so Shops[1] is stored under
// names ending in 2. Expected questions are queued in Answers before the step that asks them, and
// the wording of the address question is shared through kFrage.
class EinstShop : public TEinstFixture {
protected:
    static const char *const kFrage;
};

const char *const EinstShop::kFrage = "Die URL muss mit http:// oder https:// beginnen.";

TEST_F(EinstShop, TheDocumentKindIsStoredAsItsNumber)
{
    auto *page = Open<TEinstShopimport>(tsAtrXMLImpAllgemein);
    EXPECT_EQ(page->cbxAtrArt->currentText(), QStringLiteral("Rechnung")); // default 4
    // The position in this list is the index in the box and the text is the number stored for it.
    // From index 4 on the two no longer run in step: it stores "6", as there is no entry for 5.
    const QStringList stored = {"1", "2", "3", "4", "6"};
    for (int i = 0; i < stored.size(); ++i) {
        // Opened again for each index, so a round starts from the kind saved by the one before;
        // the first starts from the default.
        page = Open<TEinstShopimport>(tsAtrXMLImpAllgemein);
        page->cbxAtrArt->setCurrentIndex(i);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(Setting("AtrXMLImpAtrArt"), stored[i]);
    }
    // No cash invoice: a stored 5 selects nothing and stays.
    SysSetup().WriteString(QStringLiteral("AtrXMLImpAtrArt"), QStringLiteral("5"));
    page = Open<TEinstShopimport>(tsAtrXMLImpAllgemein);
    EXPECT_EQ(page->cbxAtrArt->currentIndex(), -1);
    // Saving with index -1 must leave the key alone, or merely opening the page and pressing Ok
    // would lose the stored kind.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("AtrXMLImpAtrArt"), "5");
}

TEST_F(EinstShop, TheDoNotOverwriteBoxesFollowJaImmer)
{
    // Stored before opening so that the customer box starts disabled, while the other mode keeps
    // its default and its box starts enabled.
    SysSetup().WriteString(QStringLiteral("AtrXMLImpKunAdrNrModus"), QStringLiteral("E"));
    auto *page = Open<TEinstShopimport>(tsAtrXMLImpAllgemein);
    EXPECT_FALSE(page->chkKunAdrReadOnly->isEnabled());
    EXPECT_TRUE(page->chkLfrAdrReadOnly->isEnabled()); // default "J"
    // Box 0 stands for "J" and box 2 for "N", as the stored values below show. The enabling has to
    // follow the click at once, without a save.
    page->rbtKunAdrNrModus.Boxes[0]->Click();
    EXPECT_TRUE(page->chkKunAdrReadOnly->isEnabled());
    page->rbtLfrAdrNrModus.Boxes[2]->Click();
    EXPECT_FALSE(page->chkLfrAdrReadOnly->isEnabled());

    // "Importiertes Auftragsdatum übernehmen" is the order-number key.
    page->chkAuftragnrUebern->Click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("AtrXMLImpAuftragnrUebern"), "J");
    EXPECT_EQ(Setting("AtrXMLImpKunAdrNrModus"), "J");
    EXPECT_EQ(Setting("AtrXMLImpLfrAdrNrModus"), "N");
}

TEST_F(EinstShop, OffsetsAre64BitAndALetterStopsTheSaveOnTheShopsTab)
{
    auto *page = Open<TEinstWebshops>(tsWebshops);
    for (int i = 0; i < TEinstWebshops::Anzahl; ++i) {
        const auto &shop = page->Shops[size_t(i)];
        // The defaults keep the shops 200 numbers apart: for i = 3 they are 5600, 2600 and 4600.
        EXPECT_EQ(shop.edtAtrNrOffset->text(), QString::number(5000 + 200 * i));
        EXPECT_EQ(shop.edtKunNrOffset->text(), QString::number(2000 + 200 * i));
        EXPECT_EQ(shop.edtLfrNrOffset->text(), QString::number(4000 + 200 * i));
        EXPECT_EQ(shop.edtAbAuftragID->text(), "0");
        EXPECT_EQ(shop.cbxTyp->currentText(), "-");
    }
    // Nine thousand million is above 2147483647, so it would not survive a 32-bit integer on the
    // way to the store and back.
    Type(page->Shops[1].edtAbAuftragID, QStringLiteral("9000000000"));
    page->Shops[1].cbxTyp->setCurrentIndex(3);
    Type(page->Shops[3].edtKunNrOffset, QStringLiteral("12a"));
    // Leaves the page before saving, so the failing save has to bring back both the webshop page
    // and the tab of the shop with the letter.
    FDialog->ShowSheet(tsFirma);
    Answers.Answer(mrOk, QStringLiteral("Der Wert muss numerisch sein!"));
    EXPECT_FALSE(Ok());
    EXPECT_EQ(FDialog->VisiblePage(), tsWebshops);
    EXPECT_EQ(page->pgcShops->currentIndex(), 3);
    // The shops before the failing one were written.
    EXPECT_EQ(SysSetup().ReadInt64(QStringLiteral("AtrXMLImpURLAbAuftragID2")), 9000000000LL);
    // Index 3 chosen in the type box is stored as its code "XTC" and not as the index.
    EXPECT_EQ(Setting("AtrXMLImpURLTyp2"), "XTC");

    Type(page->Shops[3].edtKunNrOffset, QStringLiteral("2600"));
    EXPECT_TRUE(Ok());
}

TEST_F(EinstShop, AUrlWithoutSchemeMayGetHttpInFront)
{
    auto *page = Open<TEinstWebshops>(tsWebshops);
    QLineEdit *url = page->Shops[0].edtURL;
    struct TFall {
        const char *Typed;
        int Answer; // mrNone: no question
        const char *Result;
    };
    // Covers both answers, a scheme in capitals that still counts as one, and an empty address,
    // which is accepted without a question.
    const TFall faelle[] = {{"shop.example.de/xml_export.php", mrYes, "http://shop.example.de/xml_export.php"},
                            {"shop.example.de", mrNo, "shop.example.de"},
                            {"HTTPS://Shop.example.de", mrNone, "HTTPS://Shop.example.de"},
                            {"http://a.de", mrNone, "http://a.de"},
                            {"", mrNone, ""}};
    for (const TFall &fall : faelle) {
        Tippe(url, QLatin1String(fall.Typed));
        // An answer is queued only where a question is due; one left over is caught by the
        // Remaining check below.
        if (fall.Answer != mrNone)
            Answers.Answer(fall.Answer, QLatin1String(kFrage));
        // Calls the leave handler for shop 0 directly, so the test does not depend on the window
        // getting the focus.
        page->edtAtrXMLImpURLExit(0);
        EXPECT_EQ(url->text(), QLatin1String(fall.Result)) << fall.Typed;
        EXPECT_EQ(Answers.Remaining(), 0) << fall.Typed;
    }
    // Leaving again without a change asks nothing, also after "No".
    Tippe(url, QStringLiteral("ohne.schema.de"));
    Answers.Answer(mrNo, QLatin1String(kFrage));
    page->edtAtrXMLImpURLExit(0);
    // No second answer is queued for this call, because the address refused a moment ago has not
    // changed since.
    page->edtAtrXMLImpURLExit(0);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpURL1")), "ohne.schema.de");
    // Loaded unchanged, nothing is asked.
    page = Open<TEinstWebshops>(tsWebshops);
    page->edtAtrXMLImpURLExit(0);
    // Counts the questions of the whole test: the cases answered with Yes and No, and
    // "ohne.schema.de". The reloaded page must not add a fourth.
    EXPECT_EQ(Answers.Asked().size(), 3);
}

TEST_F(EinstShop, PasswordsAreMaskedLimitedAndNeverStoredInClear)
{
    // One from before scrambling, as an old installation left it.
    Db.Exec(QStringLiteral("update or insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                           "(990001, 'SYS', 'AtrXMLImpURLPassword2', 'alt') matching (SCHLUESSEL, BENUTZERKUERZEL)"));
    // The row was written past the setup object, which has to be opened again to take it in.
    SysSetup().Open();
    auto *page = Open<TEinstWebshops>(tsWebshops);
    QLineEdit *password = page->Shops[0].edtPassword;
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // The limit is worked out from the length a setup value may have, so a password as long as the
    // edit allows still fits once it is scrambled.
    EXPECT_EQ(password->maxLength(), MaxSetupSecretLength(TSetup::kMaxValueLength));
    EXPECT_EQ(page->Shops[1].edtPassword->text(), "alt");
    Type(password, QStringLiteral("geheim"));
    ASSERT_TRUE(Ok());
    // The second password was not touched, yet the save must scramble it too, so that an old clear
    // text disappears with the first Ok.
    for (const char *key : {"AtrXMLImpURLPassword1", "AtrXMLImpURLPassword2"}) {
        EXPECT_TRUE(Stored(key).startsWith(QStringLiteral("{ENC}"))) << key;
        EXPECT_FALSE(Stored(key).contains(QStringLiteral("geheim"))) << key;
    }
    // Setting gives the readable password, while Stored above gives the text as it lies in the
    // table.
    EXPECT_EQ(Setting("AtrXMLImpURLPassword1"), "geheim");
    EXPECT_EQ(Setting("AtrXMLImpURLPassword2"), "alt");
    // An empty password stays an empty text without the {ENC} mark.
    EXPECT_EQ(Stored("AtrXMLImpURLPassword3"), ""); // nothing to hide
}

} // namespace
