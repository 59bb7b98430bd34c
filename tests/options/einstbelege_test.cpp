// The document pages and the number-range binding: the next number typed is
// the next one drawn, an untouched field leaves its generator alone, a
// failing generator says its own error; the posting modes with their
// enabling of the open-item controls; keys as they are spelled; and the
// orders in which the pages save.

#include "einsttestsupport.h"

#include "controls/zdcheckbox.h"
#include "db/sqlgenerator.h"
#include "db/zncontrolexception.h"
#include "options/einstbelege.h"
#include "options/einstgenerator.h"
#include "schema/dmbtkv.h"

#include <QLineEdit>
#include <QTreeWidget>

using namespace Options;

namespace {

// Covers the sales and purchase document pages and the two functions that tie an edit to a number
// generator. LoadGenerator shows the generator's value plus one and SetGenerator stores the typed
// number minus one, so the tests compare edits with the raw generator value read by Generator.
// Other tests store setup values before Open, operate the boxes, save with Ok and read the keys
// back. Where a dialog is run by ShowDialog, the steps are handed to WhenOpen beforehand, as the
// call returns only after the dialog has closed.
class EinstBelege : public TEinstFixture {
protected:
    // A step of 0 returns the current value without drawing a number, so looking does not disturb
    // what is tested.
    int Generator(const char *name)
    {
        return Db.Value(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(QLatin1String(name))).toInt();
    }
};

TEST_F(EinstBelege, TheNextNumberTypedIsTheNextOneDrawn)
{
    QLineEdit edit;
    LoadGenerator(dmBTKV->sgenKunnr, &edit);
    EXPECT_EQ(edit.text(), QString::number(Generator("GEN_KUNNR") + 1));
    Type(&edit, QStringLiteral("1001"));
    SetGenerator(dmBTKV->sgenKunnr, &edit);
    // Typed 1001 leaves the generator at 1000; the next GetID adds one and yields 1001.
    EXPECT_EQ(Generator("GEN_KUNNR"), 1000);
    EXPECT_EQ(dmBTKV->sgenKunnr.GetID(), 1001);

    // The document ranges through their page; the generators keep their lock.
    auto *page = Open<TEinstNummernkreise>(tsAtrNummernkreise);
    EXPECT_EQ(page->Nummern.size(), 7);
    // The list has seven places, but the last holds no edit; code that walks through it has to
    // expect the null.
    EXPECT_EQ(page->Nummern[6], nullptr);
    Type(page->Nummern[3], QStringLiteral("5000"));
    // The lock is set to show that Ok still gets the typed number into the generator and leaves
    // the lock as it was.
    dmBTKV->sgenAtrRGNr.CanChange = false;
    // Others draw numbers meanwhile: an untouched field leaves its range alone.
    const int angebot = Generator("GEN_ATRANNR");
    // Moves the generator on by five behind the page's back. The edit still shows the old value
    // plus one, so writing it would set the range back and numbers would be drawn twice.
    Db.Value(QStringLiteral("select gen_id(GEN_ATRANNR, 5) from RDB$DATABASE"));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Generator("GEN_ATRRGNR"), 4999);
    EXPECT_EQ(Generator("GEN_ATRANNR"), angebot + 5);
    EXPECT_FALSE(dmBTKV->sgenAtrRGNr.CanChange);
}

TEST_F(EinstBelege, ANumberThatCannotBeSetStopsWithItsOwnMessage)
{
    QLineEdit edit;
    // An empty text, a text with a letter, and 2147483648, one more than a signed 32-bit integer
    // holds, all count as not numeric.
    for (const char *text : {"", "10a", "2147483648"}) {
        Type(&edit, QLatin1String(text));
        try {
            SetGenerator(dmBTKV->sgenKunnr, &edit);
            ADD_FAILURE() << text;
        } catch (const EZNControlException &e) {
            EXPECT_EQ(e.Message(), "Der Wert muss numerisch sein!");
            // The exception carries the edit itself, so that whoever catches it can put the focus
            // there.
            EXPECT_EQ(e.Context(), &edit);
        }
    }
    // A database failure says its own error, with the same stop and focus.
    DestroyURC();
    // "5" is a valid number, so with the database closed only the generator access can fail.
    Db.Close();
    Type(&edit, QStringLiteral("5"));
    dmBTKV->sgenKunnr.CanChange = false;
    try {
        SetGenerator(dmBTKV->sgenKunnr, &edit);
        ADD_FAILURE() << "no error";
    } catch (const EZNControlException &e) {
        EXPECT_NE(e.Message(), "Der Wert muss numerisch sein!");
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_EQ(e.Context(), &edit);
    }
    // The lock has to be back even though setting the number ended in an exception.
    EXPECT_FALSE(dmBTKV->sgenKunnr.CanChange);
    Db.Reopen();
}

TEST_F(EinstBelege, ThePostingModesEnableTheOpenItemControlsWithoutClearingThem)
{
    // The stored values cover three cases: a lower-case letter, a normal one, and one that no box
    // stands for.
    SysSetup().WriteString(QStringLiteral("AtrRGMenBuchen"), QStringLiteral("b"));
    SysSetup().WriteString(QStringLiteral("AtrRGOPBuchen"), QStringLiteral("B"));
    SysSetup().WriteString(QStringLiteral("AtrLSMenBuchen"), QStringLiteral("X"));
    auto *page = Open<TEinstBuchen>(tsAtrTessaro);
    // Positions of the document kinds within Men, OPBox and OPAuswahl, which run in parallel.
    const int an = 0, ls = 2, rg = 3;
    // A stored "b" ticks "buchen"; a value of no box ticks nothing and stays.
    EXPECT_TRUE(page->Men[rg].Box(QStringLiteral("B"))->Checked());
    for (TzdCheckBox *box : page->Men[ls].Boxes)
        EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(page->OPBox[ls]->isEnabled());
    // The first kind has no open-item controls at all: a null box and an empty group.
    EXPECT_EQ(page->OPBox[an], nullptr);
    EXPECT_TRUE(page->OPAuswahl[an].Boxes.isEmpty());
    ASSERT_TRUE(page->OPAuswahl[rg].Box(QStringLiteral("B"))->Checked());
    EXPECT_TRUE(page->OPAuswahl[rg].Box(QStringLiteral("B"))->isEnabled());

    // Choosing "R" disables the open-item choice but keeps its tick, so the choice is not lost
    // when posting is switched on again.
    page->Men[rg].Box(QStringLiteral("R"))->Click();
    EXPECT_FALSE(page->OPAuswahl[rg].Box(QStringLiteral("B"))->isEnabled());
    EXPECT_TRUE(page->OPAuswahl[rg].Box(QStringLiteral("B"))->Checked());
    page->Men[an].Box(QStringLiteral("B"))->Click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("AtrRGMenBuchen"), "R");
    // The disabled choice is saved with its old value, and "X" survives because no box of its
    // group was touched.
    EXPECT_EQ(Setting("AtrRGOPBuchen"), "B");
    EXPECT_EQ(Setting("AtrLSMenBuchen"), "X");
    EXPECT_EQ(Setting("AtrANMenBuchen"), "B");

    // Purchase: BE's default "R" starts its box disabled, "buchen" enables it; BA has none.
    auto *bst = Open<TEinstBuchen>(tsBstTessaro);
    EXPECT_EQ(bst->OPBox.size(), 5);
    // The first purchase kind has no box, so its place in the list is null.
    EXPECT_EQ(bst->OPBox[0], nullptr);
    EXPECT_FALSE(bst->OPBox[1]->isEnabled());
    bst->Men[1].Box(QStringLiteral("B"))->Click();
    EXPECT_TRUE(bst->OPBox[1]->isEnabled());
    EXPECT_TRUE(bst->OPBox[2]->isEnabled());
}

TEST_F(EinstBelege, KeysAreReadAsTheyAreSpelled)
{
    // The two keys differ by a single letter and hold opposite values. The box must follow the
    // first one, "N"; had the page read the other, it would be ticked.
    UserSetup().WriteString(QStringLiteral("BstArtNotExitsHinweis"), QStringLiteral("N"));
    UserSetup().WriteString(QStringLiteral("BstArtNotExistsHinweis"), QStringLiteral("J"));
    auto *page = Open<TEinstFelderSeite>(tsBstEinst1);
    EXPECT_FALSE(page->Box(QStringLiteral("BstArtNotExitsHinweis"))->Checked());
    EXPECT_EQ(page->Box(QStringLiteral("BstArtNotExistsHinweis")), nullptr);
    auto *nummern = Open<TEinstNummernkreise>(tsBstNummernkreise);
    EXPECT_EQ(nummern->Namen[4]->text(), "Sonstiges");
    auto *sernr = Open<TEinstSernr>(tsBstSernr);
    EXPECT_TRUE(sernr->Freifelder.isEmpty());
    EXPECT_TRUE(sernr->Buchung[0]->Checked());
    EXPECT_FALSE(sernr->Eingabe[0]->Checked());
}

// Pages save field by field and stop at the first number they refuse. A bad entry in the middle
// thus shows the order: the field before it is stored, the one after it keeps its old "1".
TEST_F(EinstBelege, TheSecondSettingsPagesSaveInTheirOwnOrder)
{
    // A letter in the first number: what is saved before it is written, the rest not.
    const struct {
        int Page;
        const char *Wrong, *Before, *After;
    } cases[] = {{tsAtrEinst2, "AtrArtsuchemax", "AtrArtDefStSatz", "AtrArtnrsuche"},
                 {tsBstEinst2, "BstArtsuchemax", "BstArtLfrUebernehmen", "BstArtnrsuche"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Wrong);
        auto *page = Open<TEinstFelderSeite>(c.Page);
        // The second character is the letter O, not a zero.
        Type(page->Edit(QLatin1String(c.Wrong)), QStringLiteral("5O"));
        // The field saved first is an edit on one page and a check box on the other; Edit returns
        // null for the latter, hence "2" or "J" below.
        if (QLineEdit *before = page->Edit(QLatin1String(c.Before)))
            Type(before, QStringLiteral("2"));
        else
            page->Box(QLatin1String(c.Before))->SetChecked(true);
        Type(page->Edit(QLatin1String(c.After)), QStringLiteral("3"));
        Answers.Answer(mrOk, QStringLiteral("Der Wert muss numerisch sein!"));
        EXPECT_FALSE(Ok());
        EXPECT_TRUE(UserSetting(c.Before) == "2" || UserSetting(c.Before) == "J");
        EXPECT_EQ(UserSetting(c.After), "1");
    }
}

TEST_F(EinstBelege, FromASalesWindowTheInvoiceNumberAndPostingModeSurviveOkAndCancelWritesNothing)
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    TFormPtr<TfrmAuftrag> window = MakeBaseForm<TfrmAuftrag>();
    window->show();
    window->activateWindow();
    // The dialog picks its starting page by the active window, so opening it before the window is
    // active could land on another page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    WhenOpen([](TfrmEinstellungen &dialog) {
        EXPECT_EQ(dialog.tvwEinstellungen->currentItem()->text(0), "Tessaro");
        EXPECT_EQ(dialog.tvwEinstellungen->currentItem()->parent()->text(0), "Aufträge");
        auto *tessaro = static_cast<TEinstBuchen *>(dialog.Page(tsAtrTessaro));
        tessaro->Men[3].Box(QStringLiteral("R"))->Click();
        dialog.ShowSheet(tsAtrNummernkreise);
        auto *nummern = static_cast<TEinstNummernkreise *>(dialog.Page(tsAtrNummernkreise));
        nummern->Nummern[3]->setText(QStringLiteral("7000"));
        // setText clears the modified mark of a QLineEdit. Without setting it again the number
        // would count as untouched and would not be stored.
        nummern->Nummern[3]->setModified(true);
        dialog.btnOkClick();
    });
    EXPECT_TRUE(TfrmEinstellungen::ShowDialog());
    // 7000 typed leaves 6999, one below the next number.
    EXPECT_EQ(Generator("GEN_ATRRGNR"), 6999);
    EXPECT_EQ(Setting("AtrRGMenBuchen"), "R");

    // The first dialog took the activation, so the window needs it again before the second one
    // opens.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    WhenOpen([](TfrmEinstellungen &dialog) {
        auto *tessaro = static_cast<TEinstBuchen *>(dialog.Page(tsAtrTessaro));
        EXPECT_TRUE(tessaro->Men[3].Box(QStringLiteral("R"))->Checked());
        tessaro->Men[3].Box(QStringLiteral("N"))->Click();
        dialog.ShowSheet(tsAtrNummernkreise);
        auto *nummern = static_cast<TEinstNummernkreise *>(dialog.Page(tsAtrNummernkreise));
        EXPECT_EQ(nummern->Nummern[3]->text(), "7000");
        // Both pages are changed before Cancel, so a write from either would show up below.
        nummern->Nummern[3]->setText(QStringLiteral("8000"));
        nummern->Nummern[3]->setModified(true);
        dialog.btnCancelClick();
    });
    EXPECT_FALSE(TfrmEinstellungen::ShowDialog());
    EXPECT_EQ(Generator("GEN_ATRRGNR"), 6999);
    EXPECT_EQ(Setting("AtrRGMenBuchen"), "R");
}

} // namespace
