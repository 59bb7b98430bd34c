#include "db/sqlerror.h"

#include "base/diskfull.h"
#include "db/fbexplanation.h"
#include "db/fbmessages.h"

#include <QSqlError>

EDatabaseError DatabaseErrorOf(const QSqlError &error, const QString &context)
{
    const QString serverText = error.databaseText().trimmed();
    const QString text = serverText.isEmpty() ? error.driverText().trimmed() : serverText;

    const QList<TFbStatusEntry> entries = DecodeFirebirdMessage(serverText);
    QList<qint64> codes;
    for (const TFbStatusEntry &entry : entries)
        codes << entry.Code;
    const QString constraint = ConstraintNameOf(entries);
    // The same German explanation as the native layer gives for these codes
    // (a full disk it reads from the system's text the server passes on).
    const EDatabaseError::TFileProblem problem = FBFileProblem(entries, NamesDiskFullError(serverText), serverText);
    QString explanation = FBFileProblemExplanation(problem);
    if (explanation.isEmpty())
        explanation = FBErrorExplanation(codes, constraint);
    const QString message = FBErrorMessage(context, explanation, text);
    bool numeric = false;
    const int sqlCode = error.nativeErrorCode().toInt(&numeric);
    EDatabaseError result(message, codes.value(0), numeric ? sqlCode : 0, codes, constraint);
    result.SetFileProblem(problem);
    result.SetServerText(text);
    return result;
}
