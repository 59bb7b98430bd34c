/*
 * Lets the user pick a company by name and reports the answer as the dialog's result. The caller
 * fills the list with FillMandanten, runs the dialog and then reads SelectedMandant. Choosing and
 * cancelling go through the base dialog's actions, while the button for a new company ends the
 * dialog directly; no company is switched or created here.
 */
#include "mainwindow/mandantauswahlfrm.h"

#include "base/zdmsgboxrequest.h"
#include "controls/zdhelpcontext.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMandantauswahl::TfrmMandantauswahl(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmMandantauswahl"));
    setWindowTitle(QStringLiteral("Mandant auswählen"));
    SetHelpContext(this, MandantauswahlHelpContext);
    grpMandanten = new QGroupBox(QStringLiteral("Bitte wählen Sie einen Mandanten aus"), this);
    lbMandanten = new QListWidget(grpMandanten);
    lbMandanten->setObjectName(QStringLiteral("lbMandanten"));
    // Sorting may place the names in another order than they were given, which is why
    // FillMandanten finds the current one by its text and not by its index.
    lbMandanten->setSortingEnabled(true);
    (new QVBoxLayout(grpMandanten))->addWidget(lbMandanten);
    connect(lbMandanten, &QListWidget::itemDoubleClicked, this, [this] {
        if (btnOk->isEnabled())
            btnOk->click();
    });

    btnOk = new QPushButton(QStringLiteral("Aus&wählen"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnNeu = new QPushButton(QStringLiteral("&Neuen Mandanten anlegen"), this);
    btnNeu->setObjectName(QStringLiteral("btnNeu"));
    btnCancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(btnNeu, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnOk);
    buttons->addWidget(btnNeu);
    buttons->addWidget(btnCancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(grpMandanten, 1);
    main->addLayout(buttons);
    resize(360, 300);
}

// When no name equals current exactly, no row is chosen here, yet OK is enabled as long as the
// list has rows; callers must therefore expect an empty SelectedMandant.
void TfrmMandantauswahl::FillMandanten(const QStringList &names, const QString &current)
{
    lbMandanten->clear();
    lbMandanten->addItems(names);
    // The current company is chosen and marked in bold, as in the company list.
    for (int i = 0; i < lbMandanten->count(); ++i) {
        QListWidgetItem *item = lbMandanten->item(i);
        if (item->text() != current)
            continue;
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        lbMandanten->setCurrentRow(i);
    }
    btnOk->setEnabled(lbMandanten->count() > 0);
}

QString TfrmMandantauswahl::SelectedMandant() const
{
    const QListWidgetItem *item = lbMandanten->currentItem();
    // An item can be current without being selected, for instance after Ctrl+click has taken the
    // selection away, so both are asked.
    return item && item->isSelected() ? item->text() : QString();
}
