#pragma once
// What every benchmark sets up first: the application's names (they place
// the data and settings folders) and a temporary folder holding the
// embedded engine's Firebird root and the benchmark's databases.

#include "db/fbembedded.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <ibase.h>
#include <stdexcept>
#include <string>
#include <vector>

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

// Attaches the database as SYSDBA through the client library and detaches.
inline void BareAttach(const QString &path)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const QByteArray file = QFile::encodeName(path);
    const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
    isc_attach_database(status, short(file.size()), file.constData(), &db, short(sizeof dpb), dpb);
    CheckIsc(status, "attach");
    isc_detach_database(status, &db);
}

// How long the work takes, in milliseconds.
inline double Milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A descriptor area of the client library for count columns or parameters.
struct TRawDa {
    explicit TRawDa(int count) : Area(static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(count))))
    {
        Area->version = SQLDA_VERSION1;
        Area->sqln = short(count);
    }
    ~TRawDa() { std::free(Area); }
    TRawDa(const TRawDa &) = delete;
    TRawDa &operator=(const TRawDa &) = delete;
    XSQLDA *Area;
};
