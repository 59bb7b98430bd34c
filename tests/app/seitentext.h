#pragma once
// The page text a list window shows below its list ("3 Datensätze gefunden",
// "1 - 200 von 50.003 Datensätzen (Seite 1 von 251)"), as the screen shows it.

#include "usersupport/screenreading.h"

#include <QLabel>

inline QString SeitenText(QWidget *fenster)
{
    for (QLabel *label : ShownWidgets<QLabel>(fenster))
        if (label->objectName() == u"lblRecordCount")
            return label->text();
    return QStringLiteral("(keine Seitenanzeige)");
}
