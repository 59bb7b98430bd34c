/*
 * Lets blocking code on the main thread show how far it came and learn of a cancel. One instance
 * lives in a function-local slot: starting empties and refills it, stopping empties it, and the
 * free functions reach the window through it. SimpleStart and StepIt process pending events, which
 * gives the window a chance to repaint and the button to set the flag that StepIt reports.
 */
#include "forms/znprogressform.h"

#include "controls/zdbuttons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TZNProgressForm> &SharedProgressSlot()
{
    static std::unique_ptr<TZNProgressForm> shared;
    return shared;
}

} // namespace

TZNProgressForm::TZNProgressForm()
{
    FWindow = new QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    FWindow->setObjectName(QStringLiteral("TZNProgressFormForm"));
    FWindow->setFixedSize(307, 98);
    FLabel = new QLabel(FWindow);
    FLabel->setWordWrap(true);
    FBar = new QProgressBar(FWindow);
    FBar->setTextVisible(false);
    FButton = new TzdButton(FWindow);
    FButton->SetCaption(QStringLiteral("&Abbruch"));
    FButton->SetAutoSize(true);
    // FWindow is the context object, so the connection dies with the window and the lambda cannot
    // run on a destroyed form.
    QObject::connect(FButton, &QPushButton::clicked, FWindow, [this] { FCancelled = true; });
    Layout();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        FWindow->move(screen->availableGeometry().center() - FWindow->rect().center());
    FWindow->show();
}

TZNProgressForm::~TZNProgressForm()
{
    delete FWindow.data();
}

void TZNProgressForm::Layout()
{
    const int width = FWindow->width() - 16;
    FLabel->setGeometry(8, 8, width, FLabel->heightForWidth(width) > 0 ? FLabel->heightForWidth(width) : 0);
    // QRect::bottom() is top + height - 1, hence the + 1. With a label height of 0 the label's
    // bottom is 7, the bar starts at 18 and ends at 35, and the button sits at 46.
    FBar->setGeometry(8, FLabel->geometry().bottom() + 1 + 10, width, 18);
    FButton->adjustSize();
    FButton->move((FWindow->width() - FButton->width()) / 2, FBar->geometry().bottom() + 1 + 10);
}

TZNProgressForm *TZNProgressForm::SimpleStart(const QString &caption, int max, int step)
{
    auto &shared = SharedProgressSlot();
    // Destroys the old window before the new one is built; pointers returned by an earlier start
    // are invalid from here on.
    shared.reset();
    shared = std::make_unique<TZNProgressForm>();
    shared->Set_Caption(caption);
    shared->FBar->setMinimum(0);
    shared->FBar->setValue(0);
    shared->FBar->setMaximum(max);
    shared->FStep = step;
    QCoreApplication::processEvents();
    // Processing may have ended it already (a stop from a timer).
    return shared.get();
}

bool TZNProgressForm::StepIt()
{
    // The flag as it stood before the events of this step are processed: a
    // click handled now is answered by the next step.
    const bool cancelled = FCancelled;
    FBar->setValue(std::min(FBar->maximum(), FBar->value() + FStep));
    QCoreApplication::processEvents();
    // Reads only the local copy: a timer run by processEvents may have stopped the form and
    // destroyed this object.
    return !cancelled;
}

void TZNProgressForm::BringToFront()
{
    FWindow->raise();
    FWindow->activateWindow();
}

void TZNProgressForm::Set_Caption(const QString &text)
{
    FWindow->setWindowTitle(text);
}

void TZNProgressForm::SetText(const QString &text)
{
    FLabel->setText(text);
    Layout();
}

TZNProgressForm *SharedProgressForm()
{
    return SharedProgressSlot().get();
}

TZNProgressForm *StartProgressForm(const QString &caption, int max, int step)
{
    return TZNProgressForm::SimpleStart(caption, max, step);
}

bool StepProgressForm()
{
    TZNProgressForm *shared = SharedProgressForm();
    return !shared || shared->StepIt();
}

void TopProgressForm()
{
    if (TZNProgressForm *shared = SharedProgressForm())
        shared->BringToFront();
}

void StopProgressForm()
{
    SharedProgressSlot().reset();
}
