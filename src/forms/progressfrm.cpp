/*
 * Lays out a dialog of fixed size and resets it for each start. Nothing here ends the run: a click
 * on the button only sets Cancelled, which the working code has to read, and which stays set until
 * StartCreate runs again.
 */
#include "forms/progressfrm.h"

#include "base/zdmsgbox.h"
#include "controls/animate.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmProgress::TfrmProgress(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setFixedSize(340, 141);
    // The file-copy picture; its user starts it while the run works.
    aniMain = new TAnimate(this);
    aniMain->setObjectName(QStringLiteral("aniMain"));
    aniMain->setGeometry(8, 8, 324, 50);
    aniMain->SetCommonAVI(TCommonAVI::aviCopyFile);
    aniMain->SetStopFrame(26);
    pgbMain = new QProgressBar(this);
    pgbMain->setObjectName(QStringLiteral("pgbMain"));
    pgbMain->setGeometry(8, 64, 324, 16);
    lblText = new QLabel(QStringLiteral("- - -"), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setGeometry(8, 84, 324, 16);
    btnCancel = new QPushButton(QStringLiteral("Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(132, 108, 75, 25);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::CancelClick);
}

void TfrmProgress::StartCreate()
{
    // The reset lets a reused dialog begin without the last run's cancel or bar position. It also
    // turns AskOnCancel back on, so a caller who wants no question has to switch it off after this
    // has run.
    TfrmZNBaseDialog::StartCreate();
    AskOnCancel = true;
    Cancelled = false;
    pgbMain->setRange(0, 100);
    pgbMain->setValue(0);
    lblText->clear();
}

void TfrmProgress::CancelClick()
{
    if (Cancelled)
        return;
    // With AskOnCancel off the question is skipped and Cancelled is true at once. With it on, any
    // answer but yes leaves it false, and the next click asks again.
    Cancelled = !AskOnCancel || MsgBox(this, QStringLiteral("Wollen Sie wirklich abbrechen?"), QStringLiteral("Abbruch"),
                                       MB_YESNO | MB_ICONQUESTION) == mrYes;
}
