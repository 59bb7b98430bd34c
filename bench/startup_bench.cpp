// startup_bench: how long the program takes from its process start to the
// main window shown, on an up-to-date embedded company with one user who has
// no password, next to a process that only attaches the same database.
//
// The company is built once in a temporary folder, with Data.ini and the
// program INI naming it and the folder of the database files beside a copy
// of the program, as an installation leaves them (the program reads them
// there and writes its own settings to the config folder of the user). Each
// start runs the program on Qt's "minimal" platform with the system's fonts
// (so that the program font loads as on a desktop and nothing is asked) and
// with TESSARO_READY_EXIT set: it prints "ready"
// once the main window is shown and the company opened, then ends as at the
// end of a desktop session. Timed: process start to that line. The floor:
// this process started again to attach and detach the database (the same
// engine start and file opening, nothing of the program); for reference, a
// bare attach inside an already running process. The three take turns over
// the starts (benchrounds.h); a side's result is that it came up.
//
//   startup_bench [starts]   starts default 10

#include "benchcompany.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/zdinifiles.h"
#include "db/prgdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <ibase.h>
#include <stdexcept>
#include <vector>

namespace {

const char *const kStartupAttachSwitch = "--attach";
constexpr int kStartupTimeoutMs = 120000;

// The company with its one user, entered in Data.ini and chosen in the
// program INI of the program folder.
void PrepareStartupCompany(const TBenchFolder &dir, const QString &progFolder)
{
    const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
    {
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        module->ndpMain.ExecDDLMSQL(
            QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                           "values (gen_id(GEN_LFDNR, 1), 'AB', 'Anna', 'Berg', 1, 'J', 'J');"));
        // Nothing is asked at the start: the check of the database is not due.
        module->ndpMain.ExecDDLMSQL(
            QStringLiteral("update or insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                           "(gen_id(GEN_LFDNR, 1), 'SYS', 'GFixIntervall', '0') matching (BENUTZERKUERZEL, SCHLUESSEL);"));
        module->CloseDatabase();
    }
    IniWriteString(progFolder + QStringLiteral("Data.ini"), QStringLiteral("MD-Bench"), QStringLiteral("DBName"), file);
    IniWriteString(progFolder + QStringLiteral("Tessaro.ini"), PrgComputerName(), QStringLiteral("Mandant"),
                   QStringLiteral("MD-Bench"));
    // The folder of the database files, as an installation sets it: without it the start asks for it.
    IniWriteString(progFolder + QStringLiteral("Tessaro.ini"), PrgComputerName(), QStringLiteral("PfadzurServerDB"),
                   QFileInfo(file).absolutePath());
}

QProcessEnvironment StartupEnvironment(const TBenchFolder &dir)
{
    // The folders exist as on a machine in use; the runtime folder is the
    // user's alone, or the program would refuse it.
    for (const char *folder : {"home/data", "home/config"})
        QDir().mkpath(dir.FilePath(QLatin1String(folder)));
    if (!QDir().mkdir(dir.FilePath(QStringLiteral("home/run")),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw std::runtime_error("cannot make the runtime folder");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the system's fonts, so that the program font loads as on a desktop.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal:enable_fonts"));
    env.insert(QStringLiteral("TESSARO_READY_EXIT"), QStringLiteral("1"));
    // The program's data and settings folders (its Firebird root among them).
    env.insert(QStringLiteral("HOME"), dir.FilePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.FilePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.FilePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.FilePath(QStringLiteral("home/run")));
    return env;
}

// Milliseconds from the process start to the line (the program's "ready",
// or the attach process's end); raises when it does not come.
double TimeProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                   bool untilReady)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(kStartupTimeoutMs))
        throw std::runtime_error("cannot start " + program.toStdString());
    double elapsed = -1;
    while (untilReady && elapsed < 0 && process.waitForReadyRead(kStartupTimeoutMs))
        while (process.canReadLine())
            if (process.readLine().trimmed() == "ready")
                elapsed = double(clock.nsecsElapsed()) / 1e6;
    const bool finished = process.waitForFinished(kStartupTimeoutMs);
    if (!untilReady)
        elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (!finished || process.exitCode() != 0 || elapsed < 0)
        throw std::runtime_error(program.toStdString() + " did not come up: "
                                 + process.readAllStandardError().toStdString());
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kStartupAttachSwitch) == 0) {
        try {
            BareAttach(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    }
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("startup_bench");
    const int starts = IntArgument(argc, argv, 1, 10);
    if (starts < 1) {
        std::fprintf(stderr, "usage: startup_bench [starts]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const QString prog = dir.FilePath(QStringLiteral("prog/"));
        QDir().mkpath(prog);
        const QString tessaro = prog + QStringLiteral("Tessaro");
        if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../app/Tessaro"), tessaro))
            throw std::runtime_error("cannot copy the program");
        PrepareStartupCompany(dir, prog);
        const QString file = PrgData().DBName;
        const QProcessEnvironment env = StartupEnvironment(dir);
        const QString self = QCoreApplication::applicationFilePath();
        const QStringList attach = {QString::fromLatin1(kStartupAttachSwitch), file};

        TBench bench(starts);
        const auto cameUp = [](TBenchRun &run, double ms) {
            run.SetTotal(ms);
            if (run.Digest)
                run.Digest->AddNumber(1);
        };
        bench.Compare("from the process start:",
                      {{"process start, attach, detach, end",
                        [&](TBenchRun &run) { cameUp(run, TimeProcess(self, attach, env, false)); }},
                       {"bare attach inside a running process",
                        [&](TBenchRun &run) { cameUp(run, Milliseconds([&] { BareAttach(file); })); }},
                       {"Tessaro: process start to main window shown",
                        [&](TBenchRun &run) { cameUp(run, TimeProcess(tessaro, {}, env, true)); }, {}, 5.0}});
        FreePrgData();
        return bench.ExitCode();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
