/*
 * Answers the program folder joined with the name, unless a replacement path was set before.
 */
#include "tools/programbeside.h"

#include <QCoreApplication>
#include <utility>

QString TProgramBeside::File() const
{
    return FReplaced.isEmpty() ? QCoreApplication::applicationDirPath() + u'/' + FName : FReplaced;
}

QString TProgramBeside::Replace(const QString &file)
{
    return std::exchange(FReplaced, file);
}
