#include "forms/znbasedlg.h"

#include <QGuiApplication>
#include <QScreen>

TfrmZNBaseDialog::TfrmZNBaseDialog(QWidget *parent) : TfrmZNBase(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(429, 213);
    // Centred on the screen, not on whatever window happens to be active.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
