#pragma once
// A new raw condition begun in the filter dialog as a user begins it: "Neu",
// the filter switched on again where a refused condition switched it off,
// "SQL", a click into the editor; the condition is typed or pasted next.

#include "usersupport/userdriver.h"

#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"

#include <QTest>

inline void NeueSqlBedingung(TUserDriver &user, TfrmZNFilter *filter)
{
    user.Click(QStringLiteral("Neu"));
    if (user.Text(QStringLiteral("Filter aktiv")) == u"N")
        user.Click(QStringLiteral("Filter aktiv"));
    user.Click(QStringLiteral("SQL"));
    QTest::mouseClick(filter->synedtSQL->viewport(), Qt::LeftButton);
    user.Wait();
}
