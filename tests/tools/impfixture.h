#pragma once
// What the master-data import's tests share: a folder for source and
// definition files, and (TImpCompanyTest) a real company on the DBExpress
// layer with the user "AB" logged in, the cached lookup lists and the log
// folder in the test's folder.

#include "shell/shelltestcompany.h"

#include "base/zdfilectrl.h"
#include "common/testsupport.h"
#include "schema/btglobalsmod.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/impquelle.h"

// A text source: the first line the titles, ";" between values; the last
// column takes the rest of the line, ";" included (a group list).
inline TImpQuelle ImpCsv(const QStringList &lines)
{
    TImpQuelle quelle;
    quelle.Spalten = lines.first().split(u';');
    quelle.ErsteZeile = 2;
    for (int i = 1; i < lines.size(); ++i) {
        QStringList values = lines.at(i).split(u';');
        while (values.size() > quelle.Spalten.size()) {
            const QString rest = values.takeLast();
            values.last() += u';' + rest;
        }
        QVariantList row;
        for (const QString &value : values)
            row << value;
        quelle.Zeilen << row;
    }
    return quelle;
}

class TImpFileTest : public ::testing::Test {
protected:
    // Writes the bytes to the file of that name in the test's folder.
    QString File(const QString &name, const QByteArray &bytes)
    {
        const QString file = Dir->filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
};

class TImpCompanyTest : public TImpFileTest {
protected:
    void SetUp() override
    {
        Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        SetApplicationLogPath(Dir->filePath(QStringLiteral("Log/")));
        BTGlobalsCreate();
    }
    void TearDown() override
    {
        BTGlobalsDestroy();
        SetApplicationLogPath(QString());
    }
    QString Text(const QString &sql) { return Company.Value(sql).toString(); }
    int Count(const QString &sql) { return Company.Count(sql); }

    TShellCompany Company{QStringLiteral("DBExpress")};
};
