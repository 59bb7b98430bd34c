#pragma once
// What every benchmark sets up first: the application's names (they place
// the data and settings folders) and a temporary folder holding the
// embedded engine's Firebird root and the benchmark's databases.

#include "db/fbembedded.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <ibase.h>
#include <stdexcept>
#include <string>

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

// Raises with the client library's text when the status holds an error.
inline void CheckIsc(const ISC_STATUS *status, const char *what)
{
    if (status[0] == 1 && status[1] != 0) {
        char text[512];
        const ISC_STATUS *p = status;
        fb_interpret(text, sizeof text, &p);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}
