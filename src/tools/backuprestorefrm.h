#pragma once
// TfrmBackupRestore: the modal maintenance dialog "Datensicherung" of the
// current company, with pages without tabs: backup, restore, database check
// and the log the run writes. The engine's service manager does the work
// in this process (db/fbbackup.h, db/fbvalidation.h): no external tool runs
// and no login goes onto a command line.
//
//   TfrmBackupRestore dialog(owner);
//   dialog.LastBackupTime = ...;      // the caller's "LastBackup"
//   if (dialog.InitBackup()) ...       // closed with "&Schließen"
//   ... = dialog.LastBackupTime;      // now after a successful backup
//
// A restore writes into a new file beside the database and replaces it only
// once the restore succeeded, so a failure keeps the old company file; the
// caller closes the company's connections around it. The check validates
// the whole database (and mends it when asked) and may sweep it after a
// clean result; its connections are closed by the caller as well. Every
// failure is shown in a box and on the log page; nothing raises out of the
// dialog.
//
// The backup file: <base>/Backup/MD-<company>/MD-<company><yyyyMMddhhmmss>.fbk,
// <base> the database file's folder with a local database, else the program
// INI's "PfadzurServerDB". A backup is written into "<file>.tmp" first and
// renamed over the file in one step only once it succeeded, so a failed run
// never destroys the older backup it was to replace. With the company in
// this process, its backups and backup folders are the user's alone.
//
// The service runs on a worker thread while the dialog keeps painting: the
// log tells in German what it does as it goes (each table saved or brought
// back, the check's findings, the correction), and start stays disabled
// until it ended. A backup or restore ends the wait at "&Abbruch", Escape or
// the window's close button: the dialog closes, and the run goes on alone
// without changing anything (a backup leaves no file, a restore does not
// replace the company; only the replacement's own rename, once begun, is
// waited for). The check runs to its end. When the engine has said nothing
// for its wait limit (db/enginewait.h), the log says so, naming the run. The engine's own lines follow as the
// details, and the German result stands last, in view: what was saved or
// brought back and that the run ended, or that it failed ("...
// fehlgeschlagen! (Code <the engine's error code>)") and why, where the
// error tells it (a full disk); the box adds the engine's text below.
//
// "Fehler automatisch korrigieren" checks first; only a database with
// errors is mended, on a copy that then takes its place, while the
// database as it was stays beside it (db/fbvalidation.h, TFBMendOnCopy).
// When the correction dropped rows (a table has fewer than before), the log
// names the tables and counts, and the copy takes the database's place only
// when the user agrees. That needs the file here: a database on another
// computer is checked only.

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class EDatabaseError;
class QCheckBox;
class TFBValidationService;
struct TFBLostRows;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// Whether the clean-up follows a check: only when it was asked for and the
// validation reported nothing.
bool CleanUpAfterCheck(const QStringList &checkOutput, bool wanted);

class TfrmBackupRestore : public QDialog {
    Q_OBJECT
public:
    enum TPage { tsBackup, tsRestore, tsGFix, tsLog };

    explicit TfrmBackupRestore(QWidget *owner = nullptr);

    // Prepare their page and show the dialog modally: true when it was
    // closed with "&Schließen" after a run, false when the folder setting is
    // missing (with a message) or the user cancelled.
    bool InitBackup();
    bool InitRestore();
    bool InitGFix();

    // "&Start" on the page shown: the run, its log and its messages.
    void StartBackup();
    void StartRestore();
    void StartGFix();

    // The caller's last backup; now after a successful backup, the time of
    // the backup file after a successful restore (the company holds what
    // that backup holds).
    QDateTime LastBackupTime;
    QDateTime LastGFixTime;
    // True after the last run succeeded.
    bool Succeeded() const { return FSucceeded; }
    TPage Page() const;

    // The company's backup folder and a backup file name for the moment.
    static QString BackupFolder();
    static QString BackupFileName(const QDateTime &moment);

    QLineEdit *edtBackupFile = nullptr;
    QLineEdit *edtRestoreFile = nullptr;
    QRadioButton *rbKorrigieren = nullptr;
    QRadioButton *rbNurPruefen = nullptr;
    QCheckBox *chkBereinigen = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnAbbruch = nullptr;
    QPushButton *btnHilfe = nullptr;
    QLabel *lblLastCheck = nullptr;
    // True while a service runs.
    bool Running() const { return FRunning; }

    // Cancelling (also by Escape or the window's close button) ends the wait
    // for a running backup or restore, and waits for the check.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *BuildBackupPage();
    QWidget *BuildRestorePage();
    QWidget *BuildGFixPage();
    QWidget *BuildLogPage();
    QWidget *DatabaseLines(QWidget *page, bool withLastCheck);
    bool CheckBackupFolder();
    bool NoOtherAttachment();
    bool ShowPage(TPage page, const QString &caption);
    void StartClicked();
    void ChooseBackupFile();
    void ChooseRestoreFile(bool companyFolder);
    // The log page, "&Schließen", start disabled (cancel too unless the run
    // may be cancelled), the log cleared.
    void BeginRun(const QStringList &lines, bool cancellable);
    void EndRun();
    void Log(const QString &text);
    // The output of a run also in the diagnosis log, as element `element`.
    void LogOutput(const QString &element, const QStringList &lines);
    void Fail(const QString &text);
    // A run the engine ended with an error: "<result> (Code <its code>)"
    // and, for a full disk, the German text that says so, last on the log
    // page and in the box, the database's own words below them in the box.
    void FailWith(const QString &result, const EDatabaseError &e);
    using TLine = std::function<void(const QString &)>;
    // Asked by a cancellable run before the change it makes (a backup file
    // taking its name, a restored file replacing the company): false when the
    // user cancelled; after true the run can no longer be cancelled.
    using TCommit = std::function<bool()>;
    using TWork = std::function<QStringList(const TLine &line, const TCommit &mayCommit)>;
    // Runs `work` (`what` names it in the log) on a worker thread while this
    // thread keeps handling events; the lines it reports are kept for the
    // details and reach `shown` (on this thread) as they come. Rethrows its
    // exception. A cancellable `work` owns what it uses: cancelled, it goes
    // on alone and this raises EAbort at once.
    QStringList RunService(const QString &what, bool cancellable, TWork work, const TLine &shown = {});
    // Cancels the running run: false when it cannot be (the check, or a
    // change being made).
    bool CancelRun();
    // The log's line when the engine has said nothing for its wait limit.
    void TellQuietEngine(const QString &what, bool cancellable);
    // The engine's lines of the run under their heading.
    void LogDetails();
    // The end of a successful run: the details, then the German result
    // last, scrolled into view.
    void Conclude(const QStringList &result);
    // The log's last line in view.
    void ShowLogEnd();
    // The check's findings in German; true when it found errors (warnings
    // alone need no correction).
    bool LogFindings(const QStringList &output);
    // Mends the database on a copy after a check that found errors.
    void MendDatabase(TFBValidationService &service);
    // Whether the mended copy replaces the database: at once when it lost
    // nothing, else the tables and counts are logged and the user is asked.
    bool TakeMendedCopy(const QList<TFBLostRows> &lost);

    struct TRun;
    std::shared_ptr<TRun> FRun;
    QPointer<QEventLoop> FRunLoop;
    QElapsedTimer FQuiet; // since the engine's last line
    bool FToldQuiet = false;
    QStringList FDetails;
    QString FBefund; // the check's result in one sentence
    QStackedWidget *FPages = nullptr;
    bool FSucceeded = false;
    bool FRunning = false;
};
