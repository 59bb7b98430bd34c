// The program with the modules its own start registers (app/programmodules):
// what the sales and purchase windows offer through the registry is there,
// and the banking window opens in each of its modes as the callers' dialog.

#include "mainwindowfixture.h"

#include "base/zdmsgboxscript.h"
#include "finance/bankingfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znbasefrm.h"
#include "mainwindow/mainprogram.h"

#include <QCoreApplication>

// The program's own registration (app/programmodules), linked into this test.
void RegisterProgramModules();

namespace {

class ProgramModules : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        RegisterProgramModules();
    }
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
        // No output folder is set in a new company: the program folder is said.
        answers.Answer(mrOk, QStringLiteral("Ausgabepfad existiert nicht, Programmverzeichnis"));
        EXPECT_EQ(ModuleRegistry().CallService(ServiceBanking, {{ArgModus, c.Modus},
                                                                {ArgCaller, QVariant::fromValue<QObject *>(&program.Main())}}),
                  QVariant(true));
        EXPECT_EQ(answers.Remaining(), 0);
        TfrmBanking *banking = OpenBanking();
        ASSERT_TRUE(banking);
        EXPECT_EQ(banking->Modus(), c.Modus);
        EXPECT_EQ(banking->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_TRUE(banking->Dateiname().startsWith(QLatin1String(c.Datei)));
        EXPECT_EQ(banking->Ordner(), QCoreApplication::applicationDirPath());
        banking->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    program.Main().SetSessionEnding();
    program.Main().close();
}
