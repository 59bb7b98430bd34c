#pragma once
// TImportRun: one run of the import, without windows. It asks its questions
// through the message-box functions, backs the target up before the first
// change, prepares the number mapping and runs the steps of the mode in their
// fixed order. The window shows what it reports: counters, the key being
// read, the running step.
//
// A step that fails ends the run: the exception leaves Execute with the
// step's name and the key still set, so the report names them; the next run
// (or Finish) clears them. The steps themselves (importtool/steps) are put
// into the table by InstallImportSteps before a run.

#include "importtool/core/importdb.h"
#include "importtool/core/importsettings.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TImportRun;

struct TImportStep {
    QString Name;                 // the step's function name, e.g. "ImportKunLfrMab"
    QList<int> Modes;             // the import modes it runs in
    QStringList Sources;          // its Paradox tables in the data path
    QString Counter;              // the counter row it fills
    std::function<void(TImportRun &run, const TImportStep &step)> Run; // empty: not installed
};

// The counter rows of the run page: what was done, the total shown, whether
// the "2. Lauf" mark is visible.
struct TImportCounter {
    int Done = 0;
    QString Total;
    bool SecondRun = false;
};

class TImportRun {
public:
    explicit TImportRun(TImportDB &db);
    ~TImportRun();
    TImportRun(const TImportRun &) = delete;
    TImportRun &operator=(const TImportRun &) = delete;

    int Mode = 0;
    TImportPaths Paths;
    bool UseCache = true;
    bool DeleteAddresses = false;
    bool ImportArchive = false;
    // The mail product's contact identifiers ("ID" of Kontakte.db) to the
    // new KONTAKTE rows, for the mail import; only in modes 16 and 17 and
    // only when the table has the column.
    bool HasContactLinks = false;
    QHash<QString, int> ContactLinks;
    // Rows left out because what they belong to was not imported (open
    // items and payments without their document, links that resolve to
    // nothing): each is logged with table and key, the end message counts them.
    int Orphans = 0;
    void Orphan(const QString &table, const QString &key, const QString &why);
    // Texts wider than their target column, cut to it (as the program's own
    // imports cut them) so that the run goes on: each is logged with table,
    // column and key, the end message counts them.
    int TextCuts = 0;
    void TextCut(const QString &table, const QString &column, int width, const QString &text);
    TImportDB &DB;

    // The steps in their order; a test may replace one's Run.
    std::vector<TImportStep> Steps;
    static std::vector<TImportStep> StepTable();
    // The names of the steps the mode runs, in order.
    QStringList StepsFor(int mode) const;
    TImportStep *FindStep(const QString &name);

    // ---- progress ------------------------------------------------------------
    const QString &RunningStep() const { return FRunningStep; }
    const QString &Key() const { return FKey; }
    const QMap<QString, TImportCounter> &Counters() const { return FCounters; }
    // Told after every change of a counter, the key or the step.
    std::function<void()> OnProgress;
    // Told when the questions are answered and the run goes on to change
    // the target (the window disables its run controls then).
    std::function<void()> OnStart;
    // The run's log: the backup, columns that refused their value, texts cut
    // to their column and, with
    // DebugKeys, every key a step reads ("KeyValue: %s"). Appended to, in
    // Windows-1252 with CR LF; nothing is logged without a file.
    QString LogFile;
    bool DebugKeys = false;
    void Log(const QString &line);
    void InitCounter(const QString &row, int total);
    void StepCounter(const QString &row = QString());
    void SecondRun(const QString &row);
    void KeyProgress(const QString &key);
    // Sets a counter row's done count (the mail import reports counts).
    void SetCounter(const QString &row, int done);

    // ---- the run ---------------------------------------------------------------
    // The questions, the backup and the lookups; false when the user declined
    // (nothing changed).
    bool DoBeforeImport();
    void DoAfterImport();
    // The whole run; false when declined. Raises what a step raised.
    bool Execute();
    // The part-list step alone (Ctrl+Shift+Alt+S); false when declined.
    bool ExecuteAlone(const QString &stepName);
    // The backup written before the first change; empty before.
    const QString &BackupFile() const { return FBackupFile; }
    // Clears the running step and key (after the failure was reported).
    void Finish();
    // The counter row being counted (InitCounter's last row).
    const QString &CurrentCounter() const { return FCurrentCounter; }

    // The mail import of modes 16 and 17 ("ImportKuvara"), run after the
    // steps; the window sets it. It reads ContactLinks as the contact step
    // leaves them.
    std::function<void(TImportRun &run)> MailImport;

private:
    void RunStep(TImportStep &step);
    void Changed() { if (OnProgress) OnProgress(); }

    QString FRunningStep;
    QString FKey;
    QString FCurrentCounter;
    QString FBackupFile;
    QMap<QString, TImportCounter> FCounters;
};

// The text an error is shown with: the message, then "Active Procedure: "
// with the step and "Key to Import: " with the key, each on a line of its
// own when set.
QString ImportErrorText(const QString &message, const QString &step, const QString &key);
