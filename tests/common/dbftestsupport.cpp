/*
 * Makes and reads dBase tables by running short Python scripts in a child process. File names,
 * fields and rows travel as arguments, so they need no quoting inside the script. A script that
 * fails makes an expectation fail with its error text, and the caller goes on with whatever was
 * printed.
 */
#include "common/dbftestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Debian's interpreter, which has the dbf libraries.
QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

QString RunPython(const QString &script, const QStringList &arguments)
{
    QProcess process;
    process.start(Python(), QStringList{QStringLiteral("-c"), script} + arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void DbfTabelle(const QString &datei, const QString &felder, const QStringList &zeilen, const QString &typ)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(datei).path()));
    // The script takes three fixed arguments and treats all that follow as rows, so the rows must
    // come last. Each row is evaluated as a Python expression.
    RunPython(QStringLiteral("import dbf, sys, datetime\n"
                             "t = dbf.Table(sys.argv[1], sys.argv[2], codepage='cp1252', dbf_type=sys.argv[3])\n"
                             "t.open(dbf.READ_WRITE)\n"
                             "for z in sys.argv[4:]:\n"
                             "    t.append(eval(z))\n"
                             "t.close()\n"),
              QStringList{datei, felder, typ} + zeilen);
}

QStringList DbfZeilen(const QString &datei, const QString &encoding)
{
    // With strict decoding, a byte unknown to the encoding ends the script with an error instead
    // of being replaced. A row that prints as an empty line is dropped by the split.
    return RunPython(QStringLiteral("import dbfread, sys\n"
                                    "for r in dbfread.DBF(sys.argv[1], encoding=sys.argv[2], char_decode_errors='strict'):\n"
                                    "    print('|'.join(str(v) for v in r.values()))\n"),
                     {datei, encoding})
        .split(u'\n', Qt::SkipEmptyParts);
}
