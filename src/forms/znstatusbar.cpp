/*
 * Sends a status text to the kept string or to the panel; with neither switch nor panel it is
 * dropped.
 */
#include "forms/znstatusbar.h"

#include "db/vavoraror.h"

#include <QLabel>

QPointer<QLabel> &MainStatusPanel()
{
    static QPointer<QLabel> panel;
    return panel;
}

QString &KeptStatusText()
{
    static QString text;
    return text;
}

void ShowStatusText(const QString &text)
{
    if (DGS().dbgStatusbar)
        KeptStatusText() = text;
    else if (MainStatusPanel())
        MainStatusPanel()->setText(text);
}
