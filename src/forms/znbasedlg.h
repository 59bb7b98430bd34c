#pragma once
// TfrmZNBaseDialog: the base of the program's dialogs; a base window with a
// dialog frame, centred on the screen. Dialogs are opened with
// CreateBaseForm or SimpleShowModal and close through the OK, cancel and
// close actions of the base window.

#include "forms/znbasefrm.h"

#include <QPoint>

class TfrmZNBaseDialog : public TfrmZNBase {
    Q_OBJECT
public:
    explicit TfrmZNBaseDialog(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPoint FCentredAt; // where it was last centred; elsewhere: placed by someone
};
