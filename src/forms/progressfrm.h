#pragma once
// TfrmProgress: the progress dialog of runs that show a picture, a bar and a
// line of text. Its user sets the caption, the maximum and the text, shows
// it without waiting and polls Cancelled while working. "Abbruch" asks
// "Wollen Sie wirklich abbrechen?" first unless AskOnCancel is off, and only
// until the run is cancelled.

#include "forms/znbasedlg.h"

class TAnimate;
class QLabel;
class QProgressBar;
class QPushButton;

class TfrmProgress : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget *parent = nullptr);

    bool AskOnCancel = true;
    bool Cancelled = false;

    TAnimate *aniMain = nullptr;
    QProgressBar *pgbMain = nullptr;
    QLabel *lblText = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void StartCreate() override;

private:
    void CancelClick();
};
