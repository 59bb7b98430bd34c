// The program with the modules its own start registers (app/programmodules):
// what the sales and purchase windows offer through the registry is there,
// and the banking window opens in each of its modes as the callers' dialog.

#include "mainwindowfixture.h"

#include "base/zdmsgboxscript.h"
#include "db/prgfolders.h"
#include "finance/bankingfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znbasefrm.h"
#include "mainwindow/mainprogram.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupobj.h"
#include "shell/dialogdriver.h"
#include "shell/proglogin.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

// The program's own registration (app/programmodules), linked into this test.
void RegisterProgramModules();

namespace {

class ProgramModules : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        FPreviousUserAdminCall = SetUserAdminCall(nullptr);
        RegisterProgramModules();
    }
    // The user administration the tools module installed goes with the test.
    void TearDown() override
    {
        SetUserAdminCall(FPreviousUserAdminCall);
        TMainWindowFixture::TearDown();
    }
    // The start's check reminder (no check made yet in the test company).
    static void AnswerCheckReminder(TScriptedAnswerer &answers)
    {
        answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    }

private:
    TUserAdminCall FPreviousUserAdminCall;
};

TfrmBanking *OpenBanking()
{
    for (const auto &form : OpenBaseForms())
        if (auto *banking = qobject_cast<TfrmBanking *>(form.data()); banking && banking->isVisible())
            return banking;
    return nullptr;
}

} // namespace

TEST_F(ProgramModules, TheBankingWindowOpensInEachModeAsTheSalesAndPurchaseWindowsAskForIt)
{
    TScriptedAnswerer answers;
    AnswerCheckReminder(answers);
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    ASSERT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmBanking")));
    ASSERT_TRUE(ModuleRegistry().HasService(ServiceBanking));
    // Sales: "Lastschriften erstellen" (0) and "Überweisungen erstellen" (2); purchase: "Überweisungen erstellen" (1).
    const struct {
        int Modus;
        const char *Caption;
        const char *Datei;
    } cases[] = {{0, "Lastschriften erstellen", "dtausLA"},
                 {2, "Überweisungen erstellen", "dtausUW"},
                 {1, "Überweisungen erstellen", "dtausUW"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Modus);
        // No output folder is set in a new company: the documents folder is said.
        answers.Answer(mrOk, QStringLiteral("Ausgabepfad existiert nicht, Dokumentenordner"));
        EXPECT_EQ(ModuleRegistry().CallService(ServiceBanking, {{ArgModus, c.Modus},
                                                                {ArgCaller, QVariant::fromValue<QObject *>(&program.Main())}}),
                  QVariant(true));
        EXPECT_EQ(answers.Remaining(), 0);
        TfrmBanking *banking = OpenBanking();
        ASSERT_TRUE(banking);
        EXPECT_EQ(banking->Modus(), c.Modus);
        EXPECT_EQ(banking->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_TRUE(banking->Dateiname().startsWith(QLatin1String(c.Datei)));
        EXPECT_EQ(banking->Ordner(), PrgDokumentePfad());
        banking->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    program.Main().SetSessionEnding();
    program.Main().close();
}

TEST_F(ProgramModules, TheOptionsOpenFromTheMenuAndTheSideBarAndThePrintFormsOnTheirPage)
{
    // The print-form page comes with a later part of the options; a stand-in holds its place.
    Options::RegisterEinstPage(Options::tsDruckFormular, [](TfrmEinstellungen &dialog) {
        return Options::TEinstPage{new QLabel(QStringLiteral("Formulare"), &dialog), [](bool) {}, {}};
    });
    const auto reset = qScopeGuard([] { Options::ResetEinstPages(); });
    TScriptedAnswerer answers;
    AnswerCheckReminder(answers);
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    auto *optionen = program.Main().findChild<QAction *>(QStringLiteral("&Programmoptionen"));
    auto *druckformulare = program.Main().findChild<QAction *>(QStringLiteral("Druckformulare"));
    ASSERT_TRUE(optionen && druckformulare);
    EXPECT_TRUE(optionen->isVisible());
    QToolButton *seitenleiste = nullptr;
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == QLatin1String("Einstellungen"))
            seitenleiste = item;
    ASSERT_TRUE(seitenleiste);
    EXPECT_TRUE(seitenleiste->isEnabled());
    const struct {
        const char *Name;
        std::function<void()> Open;
        int Page;
    } cases[] = {{"menu", [&] { optionen->trigger(); }, Options::tsSysEinst1},
                 {"side bar", [&] { seitenleiste->click(); }, Options::tsSysEinst1},
                 {"print forms", [&] { druckformulare->trigger(); }, Options::tsDruckFormular}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        UserSetup().WriteInteger(QStringLiteral("EinstKartei"), Options::tsSysEinst1);
        int shown = -1;
        OnDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
            shown = dialog->VisiblePage();
            dialog->btnCancelClick();
        });
        c.Open();
        EXPECT_EQ(shown, c.Page);
    }
    program.Main().SetSessionEnding();
    program.Main().close();
}
