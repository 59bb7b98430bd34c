/*
 * Runs one query on the monitoring table and collects its single column row by row; a user
 * attached twice is listed twice, and no rows give an empty list.
 */
#include "db/fbattachments.h"

#include "db/fbdatabase.h"
#include "db/fbstatement.h"

QStringList FBAttachedUserNames(TFBDatabase &database)
{
    TFBStatement statement(&database);
    statement.Prepare(QStringLiteral("SELECT TRIM(MON$USER) FROM MON$ATTACHMENTS"
                                     " WHERE MON$SYSTEM_FLAG = 0 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
    statement.Execute({});
    QStringList names;
    std::vector<QVariant> row;
    while (statement.Fetch(row))
        names << row.at(0).toString();
    return names;
}
