#pragma once
// The program itself, started as a user starts it, on a data folder of its
// own: its data, settings, home and runtime folder (with the engine's lock
// files). Its input is
// empty and its output merged; without desktop it runs headless (it
// prepares the company and ends).

#include "common/testsupport.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

constexpr int kProgramRunMs = 180 * 1000;

class TProgramFolder {
public:
    TProgramFolder() : FDir(MakeTestDir()) {}

    // Runs in the started program's process before the program itself (a
    // limit of its resources, another user id); only calls safe after fork.
    std::function<void()> ChildSetup;
    // The program started: the build's, unless a copy is to run.
    QString Program = TestBuildDir() + QStringLiteral("/app/Tessaro");

    QString Root() const { return FDir->path(); }
    QString Company() const { return Root() + QStringLiteral("/data/Brelvik/Tessaro/Firma/tessaro.fdb"); }
    // The account's runtime folder (made private), where the program keeps
    // the engine's lock files.
    QString RuntimeFolder() const;

    // The program started with the arguments; more variables (name, value)
    // go into its environment, over those of the folder.
    std::unique_ptr<QProcess> Start(const QStringList &arguments = {},
                                    const QList<QPair<QString, QString>> &more = {}) const;
    // Runs the program to its end, which must be a clean one; its output.
    QString Run(const QStringList &arguments = {}) const;
    // Starts the program and kills it (as a machine that stops) once its
    // output shows the marker and the pause is over; true when it was still
    // running then.
    bool KillAt(const QString &marker, int pauseMs) const;

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

// On Qt's "minimal" platform the program runs as on a desktop whose windows
// nobody sees.
extern const QList<QPair<QString, QString>> kDesktop;

// The folder's programs run as an ordinary account: the test's own when it
// is one; when the test runs as root, a throwaway user id that owns the
// folder and runs a copy of the program (with the plugin of the user at the
// program, programuser.h) from a folder every account reads, as an
// installation keeps it. Before the folder's first start.
void AsOrdinaryAccount(TProgramFolder &folder);
// The folder as its first start on the desktop leaves it, with a user "AB"
// without password: a start on the desktop logs in without a question and
// shows the main window with nothing in front of it (no first-start
// windows, no reminder of a database check never made). After the first
// start without desktop (TProgramFolder::Run), which made the company.
void AsAfterTheFirstDesktopStart(const TProgramFolder &folder);
// The user's settings folder of the folder's account.
QString ConfigFolder(const TProgramFolder &folder);
// A file or folder the test made in the folder (as root) becomes the
// account's, as if the account had made it.
void GiveToTheAccount(const TProgramFolder &folder, const QString &path);
