// In the started program with its own registration the sales window's two
// banking entries ("Lastschriften erstellen", "Überweisungen erstellen") and
// the purchase window's "Überweisungen erstellen" are visible and open the
// banking run in the mode each one stands for.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "documents/auftrag.h"
#include "documents/bestellungfrm.h"
#include "finance/bankingfrm.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>


namespace {

class BankingProgram : public TProgramTest {
protected:
    // Triggers the window's entry and checks the banking window it opens.
    static void EintragOeffnetBanking(QWidget &fenster, const char *aktion, int modus, const char *titel,
                                      TScriptedAnswerer &answers)
    {
        SCOPED_TRACE(aktion);
        auto *action = fenster.findChild<QAction *>(QLatin1String(aktion));
        ASSERT_TRUE(action);
        EXPECT_TRUE(action->isVisible());
        // A new company has no output folder: the documents folder is said.
        answers.Answer(mrOk, QStringLiteral("Ausgabepfad existiert nicht, Dokumentenordner"));
        action->trigger();
        EXPECT_EQ(answers.Remaining(), 0);
        TfrmBanking *banking = Fenster<TfrmBanking>();
        ASSERT_TRUE(banking);
        EXPECT_EQ(banking->Modus(), modus);
        EXPECT_EQ(banking->windowTitle(), QString::fromUtf8(titel));
        banking->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(BankingProgram, TheSalesAndPurchaseWindowsEntriesOpenTheBankingRunInTheirModes)
{
    TScriptedAnswerer answers;
    // The test company was never checked: the start's reminder is declined.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));

    Seitenleiste(program.Main(), QStringLiteral("Aufträge"));
    TfrmAuftrag *auftrag = Fenster<TfrmAuftrag>();
    ASSERT_TRUE(auftrag);
    EintragOeffnetBanking(*auftrag, "actMenLastschriften", 0, "Lastschriften erstellen", answers);
    EintragOeffnetBanking(*auftrag, "actMenUeberweisungen", 2, "Überweisungen erstellen", answers);

    Seitenleiste(program.Main(), QStringLiteral("Bestellungen"));
    TfrmBestellung *bestellung = Fenster<TfrmBestellung>();
    ASSERT_TRUE(bestellung);
    EintragOeffnetBanking(*bestellung, "actMenUeberweisungen", 1, "Überweisungen erstellen", answers);

    program.Main().SetSessionEnding();
    program.Main().close();
}
