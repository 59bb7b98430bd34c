#pragma once
// An accounting program's installation for the tests of the Ledrano link:
// ledrano.ini naming the program folder, and files laid out there under the
// library's names with a version, as GetBuildInfo reads it: "WQRX62.so" is
// a link to "libWQRX62.so.<version>", a copy of the library given (the test
// libraries of tests/finance/wqrxlib, an empty file, or anything else).
//
//   TLedranoInstallation ledrano;               // ini folder set for the scope
//   ledrano.LayOut("WQRX62", "6.2.1.0", WqrxTestLibrary(true));

#include "common/testsupport.h"

#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "finance/wqrx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The complete test library, or the one without WQRX_HoleKonto.
inline QString WqrxTestLibrary(bool mitHoleKonto)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../wqrx/libwqrxtest_")
        + (mitHoleKonto ? QStringLiteral("voll") : QStringLiteral("ohnekonto")) + QStringLiteral(".so");
}

// The texts of the message boxes shown so far.
inline QStringList Shown(const TScriptedAnswerer &answers)
{
    QStringList texts;
    for (const TAskedQuestion &q : answers.Asked())
        texts << q.Text;
    return texts;
}

class TLedranoInstallation {
public:
    // With writeIni ledrano.ini names ProgPfad() in section LEDRANO.
    explicit TLedranoInstallation(bool writeIni = true)
    {
        QDir().mkpath(IniFolder());
        QDir().mkpath(ProgPfad());
        if (writeIni)
            IniWriteString(IniFile(), QStringLiteral("LEDRANO"), QStringLiteral("ProgPfad"), ProgPfad());
        FPrevious = Finance::SetLedranoIniFolder(IniFolder());
    }
    ~TLedranoInstallation()
    {
        Finance::FreeWQRX();
        Finance::SetLedranoIniFolder(FPrevious);
    }

    QString IniFolder() const { return FDir->path() + QStringLiteral("/etc"); }
    QString IniFile() const { return IniFolder() + QStringLiteral("/ledrano.ini"); }
    QString ProgPfad() const { return FDir->path() + QStringLiteral("/Ledrano/"); }

    // name.so in the program folder, version as "a.b.c.d"; an empty source
    // lays out an empty file.
    void LayOut(const QString &name, const QString &version, const QString &source = QString()) const
    {
        const QString file = ProgPfad() + QStringLiteral("lib") + name + QStringLiteral(".so.") + version;
        if (source.isEmpty())
            WriteAll(file, QByteArray());
        else
            ASSERT_TRUE(QFile::copy(source, file)) << source.toStdString();
        ASSERT_TRUE(QFile::link(file, Candidate(name)));
    }
    QString Candidate(const QString &name) const { return ProgPfad() + name + QStringLiteral(".so"); }

private:
    std::unique_ptr<QTemporaryDir> FDir = MakeTestDir();
    QString FPrevious;
};
