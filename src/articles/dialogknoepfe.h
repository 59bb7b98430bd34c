#pragma once
// The button row of the article dialogs, right-aligned: the first button
// runs the dialog's action (its errors reported), "&Abbruch" closes the
// dialog and "&Hilfe", when asked for, shows its help page.

#include <QString>
#include <functional>

class QHBoxLayout;
class QPushButton;
class TfrmZNBase;

struct TDialogKnoepfe {
    QPushButton *Ok = nullptr;
    QPushButton *Abbruch = nullptr;
    QHBoxLayout *Zeile = nullptr;
};

TDialogKnoepfe DialogKnoepfe(TfrmZNBase &dialog, const QString &okText, const std::function<void()> &ok,
                             bool hilfe = true);
