#pragma once
// Every folder the program data and the diagnosis log touch, in a temporary
// folder of the test: program folder, data folder, log folder, both document
// folders, the user's config folder and the local machine's registry file. Folders can be declared
// read-only, which the tests cannot get from the file system as root.

#include "base/codepage.h"
#include "base/decimalplaces.h"
#include "base/zdfilectrl.h"
#include "base/zdregistry.h"
#include "common/testsupport.h"
#include "db/appterminate.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/vavoraror.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

class TPrgFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeDGS();
        FreePrgData();
        Dir = MakeTestDir();
        Root = Dir->path() + u'/';
        Prog = MakeFolder("prog/");
        Data = MakeFolder("data/");
        Common = MakeFolder("common/");
        Personal = MakeFolder("personal/");
        Config = MakeFolder("config/");
        LogPath = Data + QStringLiteral("Log/");
        SetPrgFolders(
            {Prog, Data, Common, Personal, [this](const QString &path) { return !IsReadOnly(path); }, Config});
        SetApplicationLogPath(LogPath);
        SetRegistryFile(HKEY_LOCAL_MACHINE, Root + QStringLiteral("hklm.ini"));
        PreviousTerminate = SetTerminateHandler([this] { ++TerminateRequests; });
    }

    void TearDown() override
    {
        FreeDGS();
        FreePrgData();
        SetTerminateHandler(PreviousTerminate);
        SetRegistryFile(HKEY_LOCAL_MACHINE, QString());
        SetApplicationLogPath(QString());
        SetPrgFolders({});
        ResetDecimalPlaces();
    }

    QString MakeFolder(const QString &relative)
    {
        QDir().mkpath(Root + relative);
        return Root + relative;
    }

    bool IsReadOnly(const QString &path) const
    {
        for (const QString &folder : ReadOnly)
            if ((path + u'/').startsWith(folder))
                return true;
        return false;
    }

    // Text files as the program writes them: Windows-1252, CR LF.
    static void WriteText(const QString &fileName, const QString &text)
    {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ToAnsi(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))));
    }

    static QString ReadText(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return FromAnsi(file.readAll());
    }

    std::unique_ptr<QTemporaryDir> Dir;
    QString Root, Prog, Data, Common, Personal, Config, LogPath;
    QStringList ReadOnly; // folders (with trailing "/") that count as read-only
    int TerminateRequests = 0;
    TTerminateHandler PreviousTerminate;
};
