/*
 * Builds the button row shared by the article dialogs and returns it unplaced; what the first
 * button does is up to the caller.
 */
#include "articles/dialogknoepfe.h"

#include "base/zdappexception.h"
#include "forms/znbasefrm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

TDialogKnoepfe DialogKnoepfe(TfrmZNBase &dialog, const QString &okText, const std::function<void()> &ok, bool hilfe)
{
    TDialogKnoepfe knoepfe;
    knoepfe.Ok = new QPushButton(okText, &dialog);
    knoepfe.Ok->setObjectName(QStringLiteral("btnOk"));
    knoepfe.Abbruch = new QPushButton(QStringLiteral("&Abbruch"), &dialog);
    knoepfe.Abbruch->setObjectName(QStringLiteral("btnAbbruch"));
    // The lambda keeps its own copy of ok, since the click comes long after the caller's function
    // object may be gone.
    QObject::connect(knoepfe.Ok, &QPushButton::clicked, &dialog, [ok] { RunReportingErrors(ok); });
    QObject::connect(knoepfe.Abbruch, &QPushButton::clicked, &dialog, &QWidget::close);
    // The layout has no parent yet, so the caller must add it to the dialog's layout; the buttons
    // already belong to the dialog.
    knoepfe.Zeile = new QHBoxLayout;
    knoepfe.Zeile->addStretch();
    knoepfe.Zeile->addWidget(knoepfe.Ok);
    knoepfe.Zeile->addWidget(knoepfe.Abbruch);
    if (hilfe) {
        auto *knopf = new QPushButton(QStringLiteral("&Hilfe"), &dialog);
        QObject::connect(knopf, &QPushButton::clicked, dialog.actHelp, &QAction::trigger);
        knoepfe.Zeile->addWidget(knopf);
    }
    return knoepfe;
}
