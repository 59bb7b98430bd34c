#pragma once
// TfrmTaschenrechner: the calculator dialog "Taschenrechner" of the main
// window. The display, a key pad and "OK"/"Abbrechen"; the keyboard works
// as the pad does (digits, ',' and '.', + - * /, '=', Backspace, Delete
// for all anew, Enter for OK, Escape for cancel). OK first finishes a
// pending operation, so Value() is the number the user saw as result.
//
//   TfrmTaschenrechner dlg(this);
//   dlg.SetValue(start);
//   if (dlg.exec() == QDialog::Accepted) use(dlg.Value());

#include "mainwindow/taschenrechner.h"

#include <QDialog>

class QLineEdit;

class TfrmTaschenrechner : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTaschenrechner(QWidget *parent = nullptr);

    TBcd Value() const { return FRechner.Value(); }
    void SetValue(const TBcd &value);
    // A key of the pad (TTaschenrechner::Press).
    void Press(QChar key);

    QLineEdit *edtAnzeige = nullptr;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowValue();

    TTaschenrechner FRechner;
};
