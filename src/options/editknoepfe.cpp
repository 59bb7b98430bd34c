/*
 * Builds the row of buttons at the foot of a dialog; each button only triggers one of the dialog's
 * own actions, so what a click does is decided there.
 */
#include "options/editknoepfe.h"

#include "forms/znbaseeditdlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *EditKnoepfe(TfrmZNBaseEditDialog *dialog, const QString &abbruch)
{
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (const auto &[text, action] : {std::pair{QStringLiteral("&Ok"), dialog->actBtnOk},
                                       {abbruch, dialog->actBtnCancel},
                                       {QStringLiteral("&Hilfe"), dialog->actHelp}}) {
        auto *button = new QPushButton(text, dialog);
        // remove() changes its string in place, so it works on a copy.
        button->setObjectName(QStringLiteral("btn") + QString(text).remove(u'&'));
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        knoepfe->addWidget(button);
    }
    return knoepfe;
}
