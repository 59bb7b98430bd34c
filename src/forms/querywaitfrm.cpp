/*
 * Shows a modal window during a read and blocks in a local event loop until the read reports its
 * end. Install registers one presenter; its Present creates the window, ties the end of the read
 * to the loop, holds back painting elsewhere and runs the loop. The button and reject both lead to
 * Stop, which only passes the request to the TQueryWait: the window stays until the read has
 * really finished.
 */
#include "forms/querywaitfrm.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Keeps the windows outside the wait from painting: a row drawn now would be
// read from the list whose rows are being read.
class TPaintHold : public QObject {
public:
    explicit TPaintHold(QWidget &wait) : FWait(wait) { qApp->installEventFilter(this); }
    // The swallowed paint events do not come again by themselves, so visible windows are told to
    // repaint once the filter is off.
    ~TPaintHold() override
    {
        qApp->removeEventFilter(this);
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        // Comparing the top-level window lets the label and the button inside the wait window
        // paint as well. Returning true drops the event before the widget sees it.
        return widget && widget->window() != &FWait;
    }

private:
    QWidget &FWait;
};

class TQueryWaitWindowPresenter : public IQueryWaitPresenter {
public:
    void Present(TQueryWait &wait) override
    {
        // An open modal dialog goes before the active window as parent; with neither, the window
        // has no parent.
        QWidget *over = QApplication::activeModalWidget();
        if (!over)
            over = QApplication::activeWindow();
        TfrmQueryWait window(over, wait);
        QEventLoop loop;
        // The queued call runs in the loop's own thread, and one posted before exec starts is
        // still handled by it. A direct quit before exec would be lost and the wait would not end.
        wait.WhenFinished([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        const TPaintHold hold(window);
        // Over the hourglass of the list: the button is to be clicked.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        window.show();
        window.raise();
        window.activateWindow();
        loop.exec();
    }
};

} // namespace

IQueryWaitPresenter *TfrmQueryWait::Install()
{
    // Static because only its address is handed over and it has to outlive this call.
    static TQueryWaitWindowPresenter presenter;
    return SetQueryWaitPresenter(&presenter);
}

TfrmQueryWait::TfrmQueryWait(QWidget *parent, TQueryWait &wait) : QDialog(parent), FWait(wait)
{
    setObjectName(QStringLiteral("frmQueryWait"));
    setWindowTitle(QStringLiteral("Bitte warten"));
    setWindowModality(Qt::ApplicationModal);
    lblText = new QLabel(QStringLiteral("Die Liste wird gelesen. Das dauert länger als gewöhnlich, vielleicht "
                                        "wegen eines Filters.\r\nMit \"Abbrechen\" wird das Lesen beendet."),
                         this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setDefault(true);
    connect(btnAbbrechen, &QPushButton::clicked, this, &TfrmQueryWait::Stop);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAbbrechen);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

// QDialog sends Escape and the close button here. The base method is not called on purpose, as it
// would hide the window while the read still runs.
void TfrmQueryWait::reject()
{
    Stop();
}

void TfrmQueryWait::Stop()
{
    // Escape still arrives after the button has been disabled, so repeated requests end here.
    if (FWait.Stopped())
        return;
    FWait.Stop();
    lblText->setText(QStringLiteral("Das Lesen wird abgebrochen ..."));
    btnAbbrechen->setEnabled(false);
}
