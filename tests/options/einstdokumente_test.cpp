// The base folders of the document folders: eight per-user texts, set by
// hand or through the folder picker, which keeps the start folder when it
// is cancelled.

#include "einsttestsupport.h"

#include "options/einstdokumente.h"
#include "schema/btsetupbinobj.h"

#include <QDir>
#include <QToolButton>

using namespace Options;

namespace {

// Drives the document folder page through the options dialog: a test opens it, fills its edits by
// typing or through a folder button, commits with Ok() and reads the user's settings back. Keys()
// and Pfade share one order, so index i stands for both a setting and its edit. Folder choices
// come from answers queued before the click.
class EinstDokumente : public TEinstFixture {};

TEST_F(EinstDokumente, TheEightFoldersAreStoredPerUser)
{
    auto *page = Open<TEinstDokumente>(tsDokumentenverwaltung);
    ASSERT_EQ(page->Pfade.size(), 8);
    EXPECT_EQ(TEinstDokumente::Keys(),
              QStringList({"DokumentePfadKun", "DokumentePfadLfr", "DokumentePfadMab", "DokumentePfadArt",
                           "DokumentePfadAtr", "DokumentePfadBst", "DokumentePfadOPAtr", "DokumentePfadOPBst"}));
    for (QLineEdit *pfad : page->Pfade)
        EXPECT_EQ(pfad->text(), "");
    // Typed by hand, also a folder that does not exist: stored as typed.
    for (int i = 0; i < 8; ++i)
        Type(page->Pfade[i], QStringLiteral("/gibt/es/nicht/%1").arg(i));
    ASSERT_TRUE(Ok());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(UserSetupBin().ReadString(TEinstDokumente::Keys()[i]), QStringLiteral("/gibt/es/nicht/%1").arg(i));
    SetSetupUser(QStringLiteral("ABC"));
    // Puts the user TST back on leaving the test, also after a failed check, because the switch to
    // ABC outlasts the statement that made it.
    const auto back = qScopeGuard([] { SetSetupUser(QStringLiteral("TST")); });
    EXPECT_EQ(UserSetupBin().ReadString(QStringLiteral("DokumentePfadKun")), "");
}

TEST_F(EinstDokumente, ThePickerSetsTheFolderOrKeepsTheStartFolder)
{
    const QString gewaehlt = QDir::tempPath();
    auto *page = Open<TEinstDokumente>(tsDokumentenverwaltung);
    Type(page->Pfade[0], QStringLiteral("/start"));
    // Typing may mark the edit as modified. With the flag cleared, a modified edit after the click
    // is the picker's doing.
    page->Pfade[0]->setModified(false);
    Answers.AnswerDir(gewaehlt, QStringLiteral("/start"));
    // The button is found by its position among the parent's tool buttons, which has to match the
    // position of the edit.
    page->Pfade[0]->parentWidget()->findChildren<QToolButton *>()[0]->click();
    EXPECT_EQ(page->Pfade[0]->text(), gewaehlt);

    Type(page->Pfade[1], QStringLiteral("/lfr"));
    page->Pfade[1]->setModified(false);
    Answers.CancelDir();
    page->Pfade[1]->parentWidget()->findChildren<QToolButton *>()[1]->click();
    EXPECT_EQ(page->Pfade[1]->text(), "/lfr");
    EXPECT_TRUE(page->Pfade[1]->isModified());
    EXPECT_EQ(Answers.Remaining(), 0);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetupBin().ReadString(QStringLiteral("DokumentePfadKun")), gewaehlt);
    EXPECT_EQ(UserSetupBin().ReadString(QStringLiteral("DokumentePfadLfr")), "/lfr");
}

} // namespace
