/*
 * Compares the age of the provider's open transaction with the allowed duration and, when it is
 * exceeded, logs it, forgets its start and tells the user.
 */
#include "mainwindow/transactiontimeout.h"

#include "base/zdmsgbox.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"

#include <QTime>

bool CheckTransactionTimeout(TZNDBProvider &provider, const QDateTime &now)
{
    TVavoraror &dgs = DGS();
    const QDateTime start = provider.TransactionStart();
    if (!dgs.dbgTATimeout || !start.isValid())
        return false;
    // "TATimer" is a time of day read as a duration; unset allows none.
    const qint64 allowed = dgs.dbgTATimer.isValid() ? QTime(0, 0).msecsTo(dgs.dbgTATimer) : 0;
    // An age of exactly the limit still passes; 00:05:00 allows 300000 ms.
    if (start.msecsTo(now) <= allowed)
        return false;
    dgs.LogXML(QStringLiteral("TransactionTimeout"), QString(),
               QStringLiteral("Timeout nach: ") + TransactionAge(start, now));
    // Forgotten before the message appears, so a timer tick arriving meanwhile finds no start and
    // reports nothing twice.
    provider.ForgetTransactionStart();
    ShowMessage(QStringLiteral("Systeminformation: Zeitüberschreitung der Transaktion.\r\nFalls ein Datensatz für eine "
                               "längere Zeit bearbeitet wurde,\r\nkann diese Diagnoseinformation ignoriert werden."));
    return true;
}
