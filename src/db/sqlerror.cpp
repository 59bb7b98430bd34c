#include "db/sqlerror.h"

#include "db/fbmessages.h"

#include <QSqlError>

EDatabaseError DatabaseErrorOf(const QSqlError &error, const QString &context)
{
    const QString serverText = error.databaseText().trimmed();
    const QString text = serverText.isEmpty() ? error.driverText().trimmed() : serverText;
    const QString message = text.isEmpty() ? context : context + QStringLiteral(": ") + text;

    const QList<TFbStatusEntry> entries = DecodeFirebirdMessage(serverText);
    QList<qint64> codes;
    for (const TFbStatusEntry &entry : entries)
        codes << entry.Code;
    bool numeric = false;
    const int sqlCode = error.nativeErrorCode().toInt(&numeric);
    return EDatabaseError(message, codes.value(0), numeric ? sqlCode : 0, codes, ConstraintNameOf(entries));
}
