#pragma once
// Tessaro started as a user starts it, on a machine of its own (home, data,
// settings and the engine's lock files in a temporary folder) whose own
// company is a copy of the imported one. Without desktop the program checks
// and prepares the company and ends; on Qt's "minimal" platform it runs as on
// a desktop: it logs in, says "ready" once its window is up, and ends as at
// the end of a desktop session.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

constexpr int kTessaroRunMs = 180 * 1000;

class TTessaroMachine {
public:
    // Copies the company (a failure is the caller's to report: Company() is then missing).
    explicit TTessaroMachine(const QString &company);

    QString Company() const { return FDir.path() + QStringLiteral("/data/Brelvik/Tessaro/Firma/tessaro.fdb"); }
    // The program INI of the user's settings.
    QString ProgramIni() const { return FDir.path() + QStringLiteral("/config/Brelvik/Tessaro/Tessaro.ini"); }

    std::unique_ptr<QProcess> Start(const QStringList &arguments, bool desktop) const;
    // Whether the database engine of the started program has attached a database.
    bool EngineAttached() const;
    // Switches the backup and database-check reminders off in the company:
    // due on a company never backed up, they would wait at the start for an
    // answer nobody gives.
    void WithoutReminders() const;

private:
    QTemporaryDir FDir;
};
