#pragma once
// What every benchmark sets up first: the application's names (they place
// the data and settings folders) and a temporary folder holding the
// embedded engine's Firebird root and the benchmark's databases.

#include "db/fbembedded.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <stdexcept>

inline void NameBenchApplication(const char *name)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
}

class TBenchFolder {
public:
    TBenchFolder()
    {
        if (!FDir.isValid())
            throw std::runtime_error("no temporary folder");
        UseFirebirdRoot(FDir.filePath(QStringLiteral("firebird")));
    }
    QString FilePath(const QString &name) const { return FDir.filePath(name); }

private:
    QTemporaryDir FDir;
};
