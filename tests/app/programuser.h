#pragma once
// The program itself started as a process on a desktop, with a user at it:
// the plugin of tests/usersupport/programuser, which the program loads,
// does the user's steps in the program's windows as they come and tells
// every window it saw on the program's output (the steps are described
// there). The program runs on Qt's "minimal" platform, whose windows nobody
// else sees.
//
//   TProgramUser user(folder);
//   user.Start({"menu Stammdaten > Benutzer abmelden", "wait Beenden", "click Beenden"}, {"USR=AB"});
//   EXPECT_TRUE(user.Ends(30000));
//   EXPECT_FALSE(user.Saw("wirklich beenden"));

#include "programfolder.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TProgramUser {
public:
    explicit TProgramUser(const TProgramFolder &folder) : FFolder(folder) {}
    // A program still running is killed.
    ~TProgramUser();
    TProgramUser(const TProgramUser &) = delete;
    TProgramUser &operator=(const TProgramUser &) = delete;

    // Starts the program with the arguments and the user's steps.
    void Start(const QStringList &steps, const QStringList &arguments = {},
               const QList<QPair<QString, QString>> &more = {});
    // Waits until the program ends by itself: false when it still runs
    // after ms (it is killed then) or was killed.
    bool Ends(int ms);
    // Waits until a window showing the text came up: false when none did
    // within ms or the program ended first.
    bool Shows(const QString &text, int ms);
    // Waits until the user has done every step.
    bool DidAllSteps(int ms);
    // The program ended as a user ends it once the steps are done
    // ("Stammdaten > Beenden", "Ja"), and must end so, cleanly.
    void EndsAsTheUserEndsIt();
    // Whether a window showing the text came up so far.
    bool Saw(const QString &text);
    // The windows that came up so far, one line each as the user tells them
    // ("\"Mandant wechseln\" 429x280: Bitte wählen ... | Auswählen | Abbrechen").
    QStringList Windows();
    // The whole output so far.
    QString Output();
    int ExitCode() const;
    // The database files the running program holds open.
    QStringList OpenDatabases() const;

private:
    bool WaitFor(const std::function<bool()> &done, int ms);
    const TProgramFolder &FFolder;
    std::unique_ptr<QProcess> FProcess;
    QString FOutput;
};
