/*
 * Turns a caught signal into an orderly close of the main window. Request takes the first signal,
 * switches questions to unattended answers and closes what is open; a timer then repeats End, or
 * CloseStartWindows while the start still runs. Started moves the work from the second to the
 * first.
 */
#include "mainwindow/mainsignalend.h"

#include "base/diagnosissink.h"
#include "base/zdmsgboxpresenter.h"
#include "mainwindow/mainfrm.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kSignalEndRetryMs = 50;

// Closes the modal window and the popup on top, as Escape would.
void CloseModalWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else if (modal)
        modal->close();
}

} // namespace

TMainSignalEnd::TMainSignalEnd(TfrmMain &main) : FMain(main)
{
    FWatcher.OnSignal = [this](int signal) { Request(signal); };
}

TMainSignalEnd::~TMainSignalEnd() = default;

void TMainSignalEnd::Request(int signal)
{
    if (FRequested)
        return;
    FRequested = true;
    WriteDiagnosis(QStringLiteral("Signal"), QStringLiteral("Signal %1: das Programm wird beendet").arg(signal));
    // Nobody answers from now on: each question takes the answer that keeps the data.
    static TConsoleMsgBoxPresenter unattended(stderr, nullptr);
    // Held as a member, so the unattended answers stay in force after Request returns and while
    // the windows close.
    FUnattended = std::make_unique<TMsgBoxPresenterGuard>(unattended);
    CloseModalWindow();
    if (FStarted)
        QTimer::singleShot(0, this, &TMainSignalEnd::End);
    else
        QTimer::singleShot(kSignalEndRetryMs, this, &TMainSignalEnd::CloseStartWindows);
}

void TMainSignalEnd::CloseStartWindows()
{
    // Started has already queued End by now, so this chain of timers stops instead of running
    // beside it.
    if (FStarted)
        return;
    CloseModalWindow();
    QTimer::singleShot(kSignalEndRetryMs, this, &TMainSignalEnd::CloseStartWindows);
}

void TMainSignalEnd::Started()
{
    FWatcher.Reinstall();
    FStarted = true;
    if (FRequested)
        QTimer::singleShot(0, this, &TMainSignalEnd::End);
}

void TMainSignalEnd::End()
{
    // One round closes at most one popup and one modal window, so two nested dialogs need two
    // rounds before the main window can close.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        CloseModalWindow();
        QTimer::singleShot(kSignalEndRetryMs, this, &TMainSignalEnd::End);
        return;
    }
    FMain.SetSessionEnding();
    FMain.close();
}
