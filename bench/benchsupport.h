#pragma once
// What every benchmark sets up first: the application's names (they place
// the data and settings folders), the program's field classes and a
// temporary folder holding the embedded engine's Firebird root and the
// benchmark's databases.

#include "base/localtimezone.h"
#include "db/fbembedded.h"
#include "db/znfields.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <ibase.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Before the application object: a benchmark never needs a desktop, and
// one that makes windows (a grid, a print preview) draws them offscreen.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmark's body: its exit code (3 when two sides produced
// different results, see benchrounds.h), or 1 with the message of an error.
inline int RunBench(const char *program, const std::function<int()> &body)
{
    try {
        return body();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

// The application's names, the local time zone and the program's own
// field classes as the program sets them at start.
inline void SetUpBenchApplication(const char *name)
{
    PinLocalTimeZone();
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    RegisterZNFieldClasses();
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
        std::string message = what;
        char text[512];
        const ISC_STATUS *p = status;
        while (fb_interpret(text, sizeof text, &p) > 0)
            message += std::string(": ") + text;
        throw std::runtime_error(message);
    }
}

// Attaches the bare client library to the company file in the company's
// character set, as the program's own connections do.
inline void RawAttach(const QString &file, ISC_STATUS *status, isc_db_handle &db)
{
    const QByteArray path = QFile::encodeName(file);
    const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                        isc_dpb_lc_ctype, 9, 'I', 'S', 'O', '8', '8', '5', '9', '_', '1'};
    isc_attach_database(status, short(path.size()), path.constData(), &db, short(sizeof dpb), dpb);
    CheckIsc(status, "attach");
}

// Attaches the database through the bare client library and detaches.
inline void BareAttach(const QString &path)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    RawAttach(path, status, db);
    isc_detach_database(status, &db);
}

// How long the work takes, in milliseconds.
inline double Milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs work(thread, share) in two threads, the count split between them; an
// error of either thread is raised again once both have ended.
inline void TwoThreads(int count, const std::function<void(int thread, int count)> &work)
{
    std::exception_ptr errors[2];
    const auto guarded = [&](int thread, int share) {
        try {
            work(thread, share);
        } catch (...) {
            errors[thread] = std::current_exception();
        }
    };
    std::thread first(guarded, 0, count / 2);
    std::thread second(guarded, 1, count - count / 2);
    first.join();
    second.join();
    for (const std::exception_ptr &error : errors)
        if (error)
            std::rethrow_exception(error);
}

// The command line's index-th argument as a number, fallback when absent
// (the benches take their sizes as positional numbers).
inline int IntArgument(int argc, char **argv, int index, int fallback)
{
    return argc > index ? std::atoi(argv[index]) : fallback;
}

// How long writing the bytes to the file in one go takes (the floor under
// an export that wrote them).
inline double BareWrite(const QString &file, const QByteArray &bytes)
{
    return Milliseconds([&] {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw std::runtime_error("bare write failed");
    });
}

inline QByteArray ReadBenchFile(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    return in.readAll();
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
