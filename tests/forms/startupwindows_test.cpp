// The two windows of the start-up: the log window that shows the steps of
// opening the company database and waits only when the structure check had
// something to say, and the diagnosis settings window that switches the
// running program's diagnosis log.

#include "controls/zdhtmllabel.h"
#include "db/diagnosticsrunner.h"
#include "db/vavoraror.h"
#include "forms/opendblogfrm.h"
#include "forms/vavorarorsettingsfrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The tests address the steps by index: 0 is the connection and 1 the table check. The seven
// entries give the seven caption lines expected below, and a step appended to the form gets index
// 7.
const QStringList OpenDBSteps = {
    QStringLiteral("Verbindung zur Datenbank herstellen"), QStringLiteral("Tabellen überprüfen/aktualisieren"),
    QStringLiteral("UDFs überprüfen/aktualisieren"),       QStringLiteral("Prozeduren überprüfen/aktualisieren"),
    QStringLiteral("Trigger überprüfen/aktualisieren"),    QStringLiteral("SQL-Roles überprüfen/aktualisieren"),
    QStringLiteral("Initialisieren"),
};

// Watches for a modal window while CloseOpenDBLog runs; presses "&Weiter"
// when asked to, else notes the wait and ends it, so no test hangs.
struct TOpenDBLogCloser {
    bool PressWeiter = false;
    bool Waited = false;
    bool ButtonShown = false;
    QString ButtonText;

    // The timer is queued before CloseOpenDBLog and fires only when an event loop runs. If closing
    // waits modally, its loop runs the lambda and the fields are filled; if it returns at once,
    // Waited stays false.
    void Close()
    {
        // Owned here: when nothing waited, it must not fire in a later test.
        QTimer watch;
        // A repeating zero timer would fire on every pass through the loop; one look is enough to
        // note the wait and end it.
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            // The cast gives null for another kind of window as well as for none, so only a wait
            // of the log window itself is counted.
            auto *form = qobject_cast<TfrmOpenDBLog *>(QApplication::activeModalWidget());
            if (!form)
                return;
            // Read before the click or the reject, because either ends the dialog and a hidden
            // button would report isVisible as false.
            Waited = true;
            ButtonShown = form->btnClose->isVisible();
            ButtonText = form->btnClose->text();
            if (PressWeiter)
                form->btnClose->click();
            else
                form->reject();
        });
        watch.start(0);
        CloseOpenDBLog();
    }
};

} // namespace

TEST(OpenDBLog, WithoutAMessageNeitherMemoNorButtonAppearAndClosingDoesNotWait)
{
    ShowOpenDBLog();
    TfrmOpenDBLog *form = OpenDBLogForm();
    ASSERT_NE(form, nullptr);
    form->AddModes(OpenDBSteps);
    // Taken after AddModes and before the first Set_Selected, so the growth checked below comes
    // from showing the steps, not from adding them.
    const int height = form->height();
    for (int step = 0; step < OpenDBSteps.size(); ++step)
        form->Set_Selected(step);
    form->Set_Selected(1);
    const QStringList lines = form->lblMsg->Caption().split(QStringLiteral("\r\n"));
    // An assertion, because the at() calls below need these lines to exist.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), QStringLiteral("<C:clNavy>-></C> Verbindung zur Datenbank herstellen"));
    EXPECT_EQ(lines.at(1), QStringLiteral("<C:clMaroon>-></C> <B>Tabellen überprüfen/aktualisieren</B>"));
    EXPECT_GT(form->height(), height); // the steps need their room
    EXPECT_FALSE(form->memLog->isVisible());
    EXPECT_FALSE(form->btnClose->isVisible());

    TOpenDBLogCloser closer;
    closer.Close();
    EXPECT_FALSE(closer.Waited);
    EXPECT_EQ(OpenDBLogForm(), nullptr);
    CloseOpenDBLog(); // no window: nothing
}

TEST(OpenDBLog, OneMessageShowsTheMemoAndTheEndWaitsForWeiter)
{
    ShowOpenDBLog();
    TfrmOpenDBLog *form = OpenDBLogForm();
    form->AddModes(OpenDBSteps);
    form->Set_Selected(1);
    // Measured with a step already selected, so the label's room is included and the only growth
    // left for Log is the memo's height plus 10.
    const int height = form->height();
    // One call with a CR LF inside gives two blocks in the memo, not one.
    form->Log(QStringLiteral("Tabelle ARTIKEL: Feld EAN angelegt\r\nIndex ARTIKEL_EAN angelegt"));
    EXPECT_TRUE(form->Get_LogView());
    EXPECT_TRUE(form->memLog->isVisible());
    EXPECT_EQ(form->memLog->document()->blockCount(), 2);
    EXPECT_EQ(form->height(), height + form->memLog->height() + 10);
    EXPECT_GE(form->memLog->y(), form->lblMsg->y() + form->lblMsg->height());

    TOpenDBLogCloser closer;
    // Pressing the button shows that it really ends the wait; the reject used otherwise would end
    // the dialog even with a dead button.
    closer.PressWeiter = true;
    closer.Close();
    EXPECT_TRUE(closer.Waited);
    EXPECT_TRUE(closer.ButtonShown);
    EXPECT_EQ(closer.ButtonText, QStringLiteral("&Weiter"));
    EXPECT_EQ(OpenDBLogForm(), nullptr);
}

TEST(OpenDBLog, ALongStepWidensTheWindowOnceAndShorterTextsNeverShrinkIt)
{
    ShowOpenDBLog();
    TfrmOpenDBLog *form = OpenDBLogForm();
    form->AddModes(OpenDBSteps);
    form->Set_Selected(0);
    const int designed = form->width();
    EXPECT_EQ(designed, 367);
    // Appended to Modes directly instead of through AddModes. The seven steps occupy 0 to 6, so
    // the long one is selected as 7.
    form->Modes.append(QStringLiteral("Sehr lange Beschreibung eines Schritts, der viel länger ist als das Fenster breit"));
    form->Set_Selected(7);
    const int widened = form->width();
    EXPECT_GT(widened, designed);
    // The window keeps at least 54 pixels beyond the label's wanted width. Memo and button follow
    // the new width: at 500 the memo is 466 wide, and a button 100 wide starts at 200.
    EXPECT_GE(widened, form->lblMsg->sizeHint().width() + 54);
    EXPECT_EQ(form->memLog->width(), widened - 34);
    EXPECT_EQ(form->btnClose->x(), (widened - form->btnClose->width()) / 2);
    // With the long step gone, a width computed anew from the caption would be smaller, so an
    // unchanged width shows that the window only grows.
    form->Modes.removeLast();
    form->Set_Selected(0);
    form->Log(QStringLiteral("kurz"));
    EXPECT_EQ(form->width(), widened);
    TOpenDBLogCloser closer; // ends the wait without the button
    closer.Close();
    EXPECT_TRUE(closer.Waited);
}

namespace {

class DiagnosisSettings : public ::testing::Test {
protected:
    // The switches belong to the running program and would reach later tests. Unticking the boxes
    // is not enough: only the close action writes them back, so it is triggered on a window that
    // is never shown.
    void TearDown() override
    {
        TfrmVavorarorSettings reset;
        for (QCheckBox *box : reset.Boxes())
            box->setChecked(false);
        reset.actClose->trigger();
    }
};

// Lists the object names in the order of Boxes(), so comparing with a fixed list checks the order
// too.
QStringList Ticked(const TfrmVavorarorSettings &window)
{
    QStringList ticked;
    for (const QCheckBox *box : window.Boxes())
        if (box->isChecked())
            ticked << box->objectName();
    return ticked;
}

} // namespace

TEST_F(DiagnosisSettings, TheBoxesShowTheRunningSwitchesAndOnlyTheCloseButtonWritesThemBack)
{
    const QString ini = DGS().VavorarorIniFile();
    // Called on the spot to keep the file's bytes from before any window is made; without a file
    // name, or if it cannot be opened, the result is empty.
    const QByteArray iniBefore = [&ini] {
        QFile file(ini);
        return !ini.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Set before the window is constructed, because the boxes take their ticks from the running
    // switches at that time.
    DGS().dbgActive = true;
    DGS().dbgTapi = true;
    DiagnosticsRunner().Set_dbgDBGXDBSQLMonitor(true);
    {
        TfrmVavorarorSettings window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Diagnoseeinstellungen"));
        EXPECT_EQ(window.Boxes().size(), 19);
        EXPECT_EQ(window.pgcMain->count(), 4);
        EXPECT_EQ(window.pgcMain->currentIndex(), 0);
        // The doubled ampersand is Qt's way to show a single one; a lone one would mark a shortcut
        // letter.
        EXPECT_EQ(window.Box(QStringLiteral("cbxdbgListLabel"))->text(), QStringLiteral("List&&Label"));
        EXPECT_EQ(Ticked(window),
                  (QStringList{"cbxdbgActive", "cbxdbgTapi", "cbxdbgDBGXDBSQLMonitor"}));
    }

    // "Alle" ticks the ten of the "Log" page; closed by its close box the
    // window changes nothing.
    QTimer::singleShot(0, [] {
        // Runs inside the modal loop of ShowVavorarorSettings below, which is why it is queued
        // before that call.
        auto *window = qobject_cast<TfrmVavorarorSettings *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->btnLogAlle->click();
        // Three boxes were ticked already. The page's ten include cbxdbgActive, so 10 + 3 - 1
        // gives 12.
        EXPECT_EQ(Ticked(*window).size(), 12);
        EXPECT_FALSE(window->Box(QStringLiteral("cbxdbgEBay"))->isChecked());
        window->close();
    });
    ShowVavorarorSettings();
    // Both belong to the ten just ticked, so they would be true if closing by the close box had
    // written anything back.
    EXPECT_FALSE(DGS().dbgWindows);
    EXPECT_FALSE(DGS().dbgDBEdit);

    // With the close button every box is written back, the monitors included.
    TfrmVavorarorSettings window;
    window.btnLogAlle->click();
    // Unticking a switch that is on shows that writing back also clears; the two boxes ticked next
    // lie outside the ten of "Alle".
    window.Box(QStringLiteral("cbxdbgTapi"))->setChecked(false);
    window.Box(QStringLiteral("cbxdbgDBSQLMonitor"))->setChecked(true);
    window.Box(QStringLiteral("cbxdbgShopschnittstelle"))->setChecked(true);
    window.actClose->trigger();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(DGS().dbgWindows && DGS().dbgObjects && DGS().dbgActions && DGS().dbgStatusbar && DGS().dbgListLabel
                && DGS().dbgActive && DGS().dbgDBTransaction && DGS().dbgDBInfo && DGS().dbgDBLock && DGS().dbgDBEdit);
    EXPECT_FALSE(DGS().dbgTapi);
    EXPECT_FALSE(DGS().dbgEBay);
    EXPECT_TRUE(DGS().dbgShopschnittstelle);
    // The monitors are kept by DiagnosticsRunner, not by DGS. The second was never touched in this
    // window and must survive the writing back.
    EXPECT_TRUE(DiagnosticsRunner().Get_dbgDBSQLMonitor());
    EXPECT_TRUE(DiagnosticsRunner().Get_dbgDBGXDBSQLMonitor());

    // The file the switches were read from stays as it was.
    EXPECT_EQ(DGS().VavorarorIniFile(), ini);
    // Without a file name there is nothing to compare; with one, the bytes must equal those read
    // before the first window.
    if (!ini.isEmpty()) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), iniBefore);
    }
}
