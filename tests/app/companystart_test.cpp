// The program's first start as a user meets it: the program itself runs on
// an empty data folder without desktop and terminal. Killed at several
// points while it builds its company, it leaves no company behind, and the
// next start ends with the same company a clean start makes.

#include "programfolder.h"

#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <iterator>
#include <vector>

namespace {

// What makes the company: its objects, version rows, default rows and
// settings, sorted; the folder's own path written as "<Ordner>", a moment
// (a setting may be counted from the start) as "<Zeitpunkt>".
QStringList CompanyContents(const TProgramFolder &folder)
{
    const QString file = folder.Company();
    TZNConnectionSet set;
    OpenDatabaseFile(set, file);
    QStringList lines;
    for (const char *sql : {
             "select 'table ' || trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0",
             "select 'column ' || trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
             "where RDB$SYSTEM_FLAG = 0",
             "select 'constraint ' || trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS where "
             "RDB$RELATION_NAME not starting with 'RDB$' and RDB$RELATION_NAME not starting with 'MON$'",
             "select 'index ' || trim(RDB$INDEX_NAME) from RDB$INDICES where RDB$SYSTEM_FLAG = 0",
             "select 'procedure ' || trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0",
             "select 'trigger ' || trim(RDB$TRIGGER_NAME) from RDB$TRIGGERS where RDB$SYSTEM_FLAG = 0",
             "select 'function ' || trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS where RDB$SYSTEM_FLAG = 0",
             "select 'generator ' || trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$SYSTEM_FLAG = 0",
             "select 'role ' || trim(RDB$ROLE_NAME) from RDB$ROLES where RDB$SYSTEM_FLAG = 0",
             "select 'version ' || APPLICATION || ' ' || TABLENAME || ' ' || VERMAJOR || '.' || VERMINOR from "
             "TABLEVERSIONS",
             "select 'LAENDER ' || LANDESKUERZEL || ' ' || LANDESVORWAHL || ' ' || LAND from LAENDER",
             "select 'GRUPPEN ' || KURZBEZ || ' ' || BEZEICHNUNG from GRUPPEN",
             "select 'BRANREDE ' || ANREDE || ' ' || BRIEFANREDE from BRANREDE",
             "select 'SETUP ' || BENUTZERKUERZEL || ' ' || SCHLUESSEL || '=' || coalesce(WERT, '') from SETUP",
         })
        lines << QueryColumn(set.Provider(), QString::fromLatin1(sql));
    set.Provider().Close();
    set.SQLConnection().Close();
    if (set.IBODatabase().Connected())
        set.IBODatabase().Disconnect();
    lines.replaceInStrings(folder.Root(), QStringLiteral("<Ordner>"));
    static const QRegularExpression moment(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}"));
    lines.replaceInStrings(moment, QStringLiteral("<Zeitpunkt>"));
    lines.sort();
    return lines;
}

// What one company has and the other lacks ("-" in the first only, "+" in
// the second only); empty when they are the same.
QStringList Differences(const QStringList &first, const QStringList &second)
{
    QStringList lines;
    for (const QString &line : first)
        if (!second.contains(line))
            lines << u'-' + line;
    for (const QString &line : second)
        if (!first.contains(line))
            lines << u'+' + line;
    if (lines.isEmpty() && first != second)
        lines << QStringLiteral("(dieselben Zeilen, andere Anzahl)");
    return lines;
}

int Counted(const QStringList &contents, const QString &prefix)
{
    int count = 0;
    for (const QString &line : contents)
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

// What the started program wrote until it named its folders (or ended).
QString OutputUntilFolders(QProcess &process)
{
    QString output;
    const QDeadlineTimer deadline(kProgramRunMs);
    while (!output.contains(QStringLiteral("Programmordner")) && process.state() != QProcess::NotRunning
           && !deadline.hasExpired()) {
        process.waitForReadyRead(20);
        output += QString::fromUtf8(process.readAll());
    }
    return output;
}

// The folder's programs start under a file-size limit (ulimit -f) of the bytes.
void UnderFileSizeLimit(TProgramFolder &folder, rlim_t bytes)
{
    folder.ChildSetup = [bytes] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// The program started on the folder under a file-size limit of the bytes;
// it must end by itself, cleanly, with exit code 1. Its output.
QString RunsToAnEndOfOneUnder(TProgramFolder &folder, rlim_t bytes)
{
    UnderFileSizeLimit(folder, bytes);
    auto process = folder.Start();
    EXPECT_TRUE(process->waitForFinished(kProgramRunMs));
    const QString output = QString::fromUtf8(process->readAll());
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process->exitCode(), 1) << output.toStdString();
    return output;
}

} // namespace

TEST(FirstStart, AnInterruptedFirstStartEndsWithTheCompanyACleanStartMakes)
{
    // Where the machine stops: as the file is made, while the tables, the
    // keys, the server objects and the settings are written.
    const struct {
        const char *Marker;
        int PauseMs;
    } stops[] = {
        {"Neue Firmendatenbank", 0},    {"Neue Firmendatenbank", 40}, {"Erzeuge Tabelle", 0},
        {"Erzeuge Key", 0},             {"3. UDFs", 0},
        {"Einstellungen der Firma werden angelegt", 150},
    };
    constexpr int kStops = int(std::size(stops));

    // The clean start and the interrupted ones run side by side, each in a
    // folder of its own; an interrupted one is started again at once.
    TProgramFolder clean;
    std::vector<std::unique_ptr<TProgramFolder>> folders;
    std::vector<std::unique_ptr<QThread>> starts;
    starts.emplace_back(QThread::create([&clean] {
        const QString output = clean.Run();
        EXPECT_TRUE(output.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << output.toStdString();
    }));
    for (int i = 0; i < kStops; ++i) {
        folders.push_back(std::make_unique<TProgramFolder>());
        starts.emplace_back(QThread::create([&folder = *folders.back(), &stop = stops[i]] {
            SCOPED_TRACE(std::string(stop.Marker) + " +" + std::to_string(stop.PauseMs) + " ms");
            const bool getoetet = folder.KillAt(QString::fromUtf8(stop.Marker), stop.PauseMs);
            // Killed while it builds, there is no company yet, and the next
            // start must not take what is there for one. The last stop comes
            // close to the end: the program may have put the finished company
            // in its place (or ended) before the kill lands. Then the next
            // start opens it, and it must be the whole company (compared below).
            const bool fertig = QFileInfo::exists(folder.Company());
            if (fertig || !getoetet) {
                EXPECT_EQ(stop.PauseMs, 150) << "only the last stop comes so close to the end";
                EXPECT_TRUE(fertig) << "a program that ended on its own leaves its company";
            }
            const QString restart = folder.Run();
            EXPECT_EQ(restart.contains(QStringLiteral("Neue Firmendatenbank")), !fertig) << restart.toStdString();
        }));
    }
    for (const auto &start : starts)
        start->start();
    for (const auto &start : starts)
        start->wait();

    const QStringList company = CompanyContents(clean);
    EXPECT_EQ(Counted(company, QStringLiteral("table ")), 45);
    EXPECT_EQ(Counted(company, QStringLiteral("LAENDER ")), 35);
    EXPECT_EQ(Counted(company, QStringLiteral("GRUPPEN ")), 5);
    EXPECT_EQ(Counted(company, QStringLiteral("BRANREDE ")), 7);
    EXPECT_EQ(Counted(company, QStringLiteral("SETUP SYS ")), 474);
    for (int i = 0; i < kStops; ++i) {
        SCOPED_TRACE(std::string(stops[i].Marker) + " +" + std::to_string(stops[i].PauseMs) + " ms");
        const TProgramFolder &folder = *folders[size_t(i)];
        EXPECT_EQ(Differences(company, CompanyContents(folder)), QStringList());
        EXPECT_FALSE(QFileInfo::exists(folder.Company() + QStringLiteral(".neu")));
        EXPECT_FALSE(QFileInfo::exists(folder.Company() + QStringLiteral(".lock")));
    }
}

// A password given on the command line is gone from the process list once
// the program has read it, for the rest of the run.
TEST(FirstStart, APasswordOnTheCommandLineLeavesTheProcessList)
{
    TProgramFolder folder;
    auto process = folder.Start({QStringLiteral("USR=AB"), QStringLiteral("PASS=geheim")});
    const QString output = OutputUntilFolders(*process);
    // Held where it is (it builds its company now) while its arguments are read.
    const qint64 pid = process->processId();
    ASSERT_GT(pid, 0) << output.toStdString();
    ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    const bool read = cmdline.open(QIODevice::ReadOnly);
    const QByteArray arguments = read ? cmdline.readAll() : QByteArray();
    ::kill(pid_t(pid), SIGCONT);
    process->kill();
    process->waitForFinished(kProgramRunMs);
    ASSERT_TRUE(read) << "the program had ended: " << output.toStdString();
    EXPECT_FALSE(arguments.contains("geheim")) << arguments.toStdString();
    EXPECT_TRUE(arguments.contains(QByteArray("USR=AB\0PASS=\0", 14))) << arguments.toStdString();
}

TEST(FirstStart, TheProgramsDateIsGermanWhateverTheSystemsLanguage)
{
    TProgramFolder folder;
    auto process = folder.Start({}, {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
                                     {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
    const QString output = OutputUntilFolders(*process);
    process->kill();
    process->waitForFinished(kProgramRunMs);
    EXPECT_TRUE(output.contains(QStringLiteral("\nBrelvik Tessaro 8.5 Standard vom 22.03.07\n"))
                || output.startsWith(QStringLiteral("Brelvik Tessaro 8.5 Standard vom 22.03.07\n")))
        << output.toStdString();
}

// "Tessaro --help" says in German how the program is started: the log-in's
// parameters and variable, the database check and the commands it carries
// out; it makes no company on the way.
TEST(FirstStart, HelpNamesTheStartParametersAndTheCommands)
{
    TProgramFolder folder;
    auto process = folder.Start({QStringLiteral("--help")});
    ASSERT_TRUE(process->waitForFinished(kProgramRunMs));
    const QString output = QString::fromUtf8(process->readAll());
    EXPECT_EQ(process->exitCode(), 0);
    for (const char *expected : {"Aufruf: Tessaro [USR=<Kürzel>] [PASS=<Passwort>] [Befehl ...]\n",
                                 "\n  USR=<Kürzel>            meldet den Benutzer mit diesem Kürzel an\n",
                                 "\n  PASS=<Passwort>", "\n  TESSARO_PASS            Umgebungsvariable mit dem Passwort",
                                 "\n  /GFix                   als einziger Parameter: prüft die Firmendatenbank",
                                 "\n  /OpenCust=<Nr>          zeigt den Kunden mit der laufenden Nummer\n",
                                 "\n  /NewAtrAN=<Nr> ... /NewAtrGS=<Nr>\n", "\n  /RepairLagerNULL", "\n  --help, -h"})
        EXPECT_TRUE(output.contains(QString::fromUtf8(expected))) << expected << "\n" << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.Company()));
}

// Started without a desktop while the user's copy runs (and holds the
// company open), the program says so in one line and ends.
TEST(FirstStart, WithoutADesktopBesideTheRunningCopyOneLineSaysWhy)
{
    TProgramFolder folder;
    folder.Run(); // the company of the first start
    {
        TZNConnectionSet set;
        OpenDatabaseFile(set, folder.Company());
        set.Provider().ExecDDLMSQL(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, "
                                                  "ISADMIN, AKTIV) values (gen_id(GEN_LFDNR, 1), 'AB', 'Anna', "
                                                  "'Berg', 1, 'J', 'J')"));
        set.Provider().Close();
        set.SQLConnection().Close();
    }
    // The copies find each other in a runtime folder of their own (private,
    // and short as /run/user/<uid> is: a socket's path holds 107 bytes).
    QTemporaryDir runtimeDir(QDir::tempPath() + QStringLiteral("/tessaro-run-XXXXXX"));
    ASSERT_TRUE(runtimeDir.isValid());
    const QString runtime = runtimeDir.path();
    const QPair<QString, QString> own{QStringLiteral("XDG_RUNTIME_DIR"), runtime};
    auto running = folder.Start({QStringLiteral("USR=AB")}, {own, {QStringLiteral("QT_QPA_PLATFORM"),
                                                                  QStringLiteral("minimal:enable_fonts")}});
    const QDeadlineTimer listening(kProgramRunMs);
    while (QDir(runtime).entryList({QStringLiteral("tessaro-copydata-*")}, QDir::System).isEmpty()
           && running->state() == QProcess::Running && !listening.hasExpired())
        running->waitForReadyRead(50);
    ASSERT_EQ(running->state(), QProcess::Running) << running->readAll().toStdString();

    auto second = folder.Start({}, {own});
    EXPECT_TRUE(second->waitForFinished(kProgramRunMs));
    const QString output = QString::fromUtf8(second->readAll());
    running->kill();
    running->waitForFinished(kProgramRunMs);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(output, QStringLiteral("Tessaro läuft bereits für diesen Benutzer und hat die Firmendatenbank "
                                     "geöffnet; ohne Bildschirm ist hier nichts zu tun.\n"));
}

// A file-size limit (ulimit -f) below what a company needs: below what the
// engine maps into memory for its locks (a write into that mapping past the
// limit is a bus error that ends the program at once), and below the
// company's room to grow (its first build would leave the engine waiting
// for ever inside its create). The start says in German that the limit is
// too small and what is needed, and ends cleanly, before any file of the
// company is touched.
TEST(FirstStart, AFileSizeLimitBelowWhatACompanyNeedsIsNamedAtTheStart)
{
    for (const rlim_t kb : {rlim_t(1000), rlim_t(3000)}) {
        SCOPED_TRACE(kb);
        TProgramFolder folder;
        const QString output = RunsToAnEndOfOneUnder(folder, kb * 1024);
        EXPECT_TRUE(output.contains(QStringLiteral("Die Dateigröße ist für dieses Benutzerkonto auf %1 KB begrenzt "
                                                   "(ulimit -f). Die Datenbank von Tessaro braucht Dateien von "
                                                   "mindestens 10 MB; Tessaro wird beendet.")
                                        .arg(kb)))
            << output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder.Company()).path())) << "nothing of the company made";
    }
}

// A limit of just what the start asks for (twice the template beside the
// program) leaves the first start room to make the company.
TEST(FirstStart, AFileSizeLimitOfWhatACompanyNeedsLetsTheFirstStartMakeIt)
{
    TProgramFolder folder;
    const rlim_t needed = rlim_t(2 * QFileInfo(TestBuildDir() + QStringLiteral("/app/leer.fdb")).size());
    ASSERT_GT(needed, rlim_t(0));
    UnderFileSizeLimit(folder, needed);
    const QString output = folder.Run();
    EXPECT_TRUE(output.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.Company()));
}
