#include "forms/znbasedlg.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Where the dialog stands in the middle of the screen with its present size.
QPoint ScreenCentred(const QWidget &dialog)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().center() - dialog.rect().center() : dialog.pos();
}

} // namespace

TfrmZNBaseDialog::TfrmZNBaseDialog(QWidget *parent) : TfrmZNBase(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(429, 213);
    // Centred on the screen, not on whatever window happens to be active.
    move(ScreenCentred(*this));
    FCentredAt = pos();
}

void TfrmZNBaseDialog::showEvent(QShowEvent *event)
{
    // Most dialogs take their size only after they were made: centred again
    // with it, unless someone placed the dialog meanwhile.
    if (pos() == FCentredAt) {
        move(ScreenCentred(*this));
        FCentredAt = pos();
    }
    TfrmZNBase::showEvent(event);
}
