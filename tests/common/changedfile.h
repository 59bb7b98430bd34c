#pragma once
// A file with a chosen change time, for tests of what a file list shows.

#include "common/testsupport.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

// Writes the file (WriteAll) and then sets its change time.
inline void WriteAllChanged(const QString &fileName, const QByteArray &bytes, const QDateTime &changed)
{
    WriteAll(fileName, bytes);
    // Set on a file opened without writing, so that closing keeps it.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
}
