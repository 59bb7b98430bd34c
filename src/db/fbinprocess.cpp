/*
 * Judges a connection string by its text alone, without looking for the file.
 */
#include "db/fbinprocess.h"

bool AttachesInProcess(const QString &connectionString)
{
    return !connectionString.contains(u':') && !connectionString.startsWith(QLatin1String("\\\\"));
}
