#include "forms/progressfrm.h"

#include "base/zdmsgbox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmProgress::TfrmProgress(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setFixedSize(340, 141);
    // The run's picture goes here; the caller may set a movie on it.
    aniMain = new QLabel(this);
    aniMain->setObjectName(QStringLiteral("aniMain"));
    aniMain->setGeometry(8, 8, 324, 50);
    aniMain->setAlignment(Qt::AlignCenter);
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
    Cancelled = !AskOnCancel || MsgBox(this, QStringLiteral("Wollen Sie wirklich abbrechen?"), QStringLiteral("Abbruch"),
                                       MB_YESNO | MB_ICONQUESTION) == mrYes;
}
