/*
 * Runs backup, restore and validation of the company's Firebird database from one modal dialog
 * with a page per job and a shared log page. An Init method prepares its page and blocks in
 * ShowPage; the start button then leads through StartClicked to the job, which switches to the log
 * page with BeginRun and must reach EndRun on every way out. The engine's work runs on a detached
 * thread inside RunService, while a nested event loop keeps the window alive and shows the lines
 * as they come. Both threads share a TRun, whose atomic stage settles whether a cancel or the
 * commit came first. A cancel ends the waiting, not the worker, so whatever a cancellable worker
 * uses must be able to outlive the dialog.
 */
#include "tools/backuprestorefrm.h"

#include "base/dberror.h"
#include "base/diskfull.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdfilectrl.h"
#include "base/zdfiledialogs.h"
#include "base/zdfonts.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"
#include "db/enginewait.h"
#include "db/fbbackup.h"
#include "db/fbexplanation.h"
#include "db/fbprotocol.h"
#include "db/fbvalidation.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "tools/maintenance.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

const QString kFilter = QStringLiteral("Firebird Backup (*.fbk)|*.fbk|Alle (*.*)|*.*");
// The run's lines stream into the log, so the old note that no status
// comes during the run is left out.
const QString kWaiting = QStringLiteral("Bitte warten, dieser Vorgang kann etwas länger dauern ...");
const QString kTool = QStringLiteral("Verwende Firebird-Tool: %s");

// The server the service manager is asked on: none (this process's engine)
// where the company is opened embedded.
QString ServiceServer()
{
    const TPrgData &prg = PrgData();
    return prg.EmbeddedFirebird ? QString() : prg.DBServer;
}

// True for the embedded engine and also when DBServer is empty. Restore and correction refuse to
// run when this is false, because they replace the database file itself.
bool LocalDatabase()
{
    return ServiceServer().isEmpty();
}

// The service and its options as the log names them, in the words of the
// server's command-line tools.
QString ToolText(const QString &options)
{
    // With server "srv" and options "backup -verbose" the log reads "srv:service_mgr backup
    // -verbose"; without a server the prefix and its colon are dropped.
    const QString server = ServiceServer();
    return Format(kTool, {(server.isEmpty() ? QString() : server + u':') + QStringLiteral("service_mgr ") + options});
}

QString CodeOf(const EDatabaseError &e)
{
    return QString::number(e.IscCode());
}

// The page must already have its layout, which is why each page builder creates a QVBoxLayout on
// the page before its first call to this.
QGroupBox *Group(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    page->layout()->addWidget(group);
    return group;
}

QLabel *WrappedText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The folder of a backup file is made when missing. The company's own
// backup folder (and "Backup" above it) holds every row of the company: with
// the company in this process it is the user's alone; a server writes there
// as its own user.
bool MakeBackupFolder(const QString &folder)
{
    // cleanPath evens out doubled separators and ".." parts, so the company's folder is recognised
    // when it was typed differently. Any other folder, or any folder when a server does the work,
    // is just created; mkpath also returns true when it exists already.
    if (!LocalDatabase() || QDir::cleanPath(folder) != QDir::cleanPath(TfrmBackupRestore::BackupFolder()))
        return QDir().mkpath(folder);
    // The parent comes first, since the company folder lies inside it; if the parent cannot be
    // made, the inner folder is not tried.
    return ForcePrivateDir(QFileInfo(folder).path()) && ForcePrivateDir(folder);
}

// The file box of a page with its "..." button that runs choose.
QLineEdit *FileRow(QWidget *group, QBoxLayout *layout, const std::function<void()> &choose)
{
    // The button's connection has the group as its context object, so choose is no longer called
    // once the group is destroyed.
    auto *row = new QHBoxLayout;
    auto *edit = new QLineEdit(group);
    auto *button = new QToolButton(group);
    button->setText(QStringLiteral("..."));
    QObject::connect(button, &QToolButton::clicked, group, choose);
    row->addWidget(edit, 1);
    row->addWidget(button);
    layout->addLayout(row);
    return edit;
}

} // namespace

TfrmBackupRestore::TfrmBackupRestore(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBackupRestore"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    // The pages must be added in the order of the TPage values: ShowPage and BeginRun pass a TPage
    // as the stack index, and Page() casts the index back. A page inserted in between without its
    // enumerator would make StartClicked start the wrong job.
    FPages = new QStackedWidget(this);
    FPages->addWidget(BuildBackupPage());
    FPages->addWidget(BuildRestorePage());
    FPages->addWidget(BuildGFixPage());
    FPages->addWidget(BuildLogPage());
    btnStart = new QPushButton(QStringLiteral("&Start"), this);
    btnStart->setDefault(true);
    btnAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    btnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    connect(btnStart, &QPushButton::clicked, this, &TfrmBackupRestore::StartClicked);
    // reject is virtual, so this reaches the dialog's own override, which first tries to cancel a
    // run that is still going on.
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHilfe, &QPushButton::clicked, this, [this] { ShowHelpContext(HelpContext(this)); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnAbbruch);
    buttons->addWidget(btnHilfe);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);
    resize(520, 400);
}

// The values are read when the dialog is built and not refreshed later. With withLastCheck the
// method also creates lblLastCheck, which InitGFix fills, so the validation page has to ask for
// it.
QWidget *TfrmBackupRestore::DatabaseLines(QWidget *group, bool withLastCheck)
{
    const TPrgData &prg = PrgData();
    auto *form = new QFormLayout;
    auto line = [group, form](const QString &label, const QString &value) {
        auto *edit = new QLineEdit(value, group);
        edit->setReadOnly(true);
        form->addRow(label, edit);
        return edit;
    };
    line(QStringLiteral("Mandant"), prg.Mandant);
    line(QStringLiteral("Datenbankserver"), prg.DBServer);
    line(QStringLiteral("Datenbankdatei"), prg.DBName);
    if (withLastCheck) {
        lblLastCheck = new QLabel(group);
        form->addRow(QStringLiteral("Letzte Überprüfung"), lblLastCheck);
    }
    auto *box = new QWidget(group);
    box->setLayout(form);
    return box;
}

QWidget *TfrmBackupRestore::BuildBackupPage()
{
    auto *page = new QWidget(this);
    new QVBoxLayout(page);
    QGroupBox *group = Group(page, QStringLiteral("Datensicherung"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(WrappedText(
        QStringLiteral("Per \"Start\" wird die aktuelle Datenbank gesichert. Dies kann etwas länger dauern."), group));
    layout->addWidget(DatabaseLines(group, false));
    QGroupBox *file = Group(page, QStringLiteral("Name der Sicherungsdatei"));
    edtBackupFile = FileRow(file, new QVBoxLayout(file), [this] { ChooseBackupFile(); });
    QGroupBox *hint = Group(page, QStringLiteral("Hinweis"));
    (new QVBoxLayout(hint))
        ->addWidget(WrappedText(QStringLiteral("Die erstellte Datensicherung kann nur wiederhergestellt werden, indem "
                                               "Sie \"Datensicherung > zurückholen\" aufrufen."),
                                hint));
    return page;
}

QWidget *TfrmBackupRestore::BuildRestorePage()
{
    auto *page = new QWidget(this);
    new QVBoxLayout(page);
    QGroupBox *group = Group(page, QStringLiteral("Datenwiederherstellung"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(WrappedText(
        QStringLiteral("Per \"Start\" wird die aktuelle Datenbank durch den Inhalt der Sicherungsdatei ersetzt!"),
        group));
    layout->addWidget(DatabaseLines(group, false));
    QGroupBox *file = Group(page, QStringLiteral("Name der Sicherungsdatei"));
    auto *fileLayout = new QVBoxLayout(file);
    edtRestoreFile = FileRow(file, fileLayout, [this] { ChooseRestoreFile(false); });
    auto *company = new QPushButton(QStringLiteral("Sicherungen des Mandanten"), file);
    connect(company, &QPushButton::clicked, this, [this] { ChooseRestoreFile(true); });
    fileLayout->addWidget(company, 0, Qt::AlignLeft);
    return page;
}

QWidget *TfrmBackupRestore::BuildGFixPage()
{
    auto *page = new QWidget(this);
    new QVBoxLayout(page);
    QGroupBox *group = Group(page, QStringLiteral("Datenbanküberprüfung"));
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(WrappedText(QStringLiteral("Per \"Start\" wird die aktuelle Datenbank überprüft."), group));
    layout->addWidget(DatabaseLines(group, true));
    rbKorrigieren = new QRadioButton(QStringLiteral("Fehler automatisch korrigieren"), group);
    rbNurPruefen = new QRadioButton(QStringLiteral("Nur überprüfen ohne Fehlerkorrektur"), group);
    // The two radio buttons exclude each other because they share a parent. Checking without
    // correction is the initial choice; it is set here and not in InitGFix, so a dialog shown
    // again keeps what the user picked last.
    rbNurPruefen->setChecked(true);
    chkBereinigen = new QCheckBox(QStringLiteral("Datenbank von nicht mehr benötigten Daten bereinigen"), group);
    layout->addWidget(rbKorrigieren);
    layout->addWidget(rbNurPruefen);
    layout->addWidget(chkBereinigen);
    return page;
}

// All three jobs write to this one page. BeginRun empties it, so it holds the log of the latest
// run.
QWidget *TfrmBackupRestore::BuildLogPage()
{
    auto *page = new QWidget(this);
    new QVBoxLayout(page);
    QGroupBox *group = Group(page, QStringLiteral("Protokoll"));
    memLog = new QPlainTextEdit(group);
    memLog->setReadOnly(true);
    memLog->setFont(ReportFont());
    (new QVBoxLayout(group))->addWidget(memLog);
    return page;
}

TfrmBackupRestore::TPage TfrmBackupRestore::Page() const
{
    return TPage(FPages->currentIndex());
}

// With the company in this process the base is the folder of the database file: "/data/firma.fdb"
// and Mandant "12" give "/data/Backup/MD-12". Otherwise it is PfadzurServerDB, which
// CheckBackupFolder makes sure is not empty before a page opens.
QString TfrmBackupRestore::BackupFolder()
{
    const TPrgData &prg = PrgData();
    const QString base = LocalDatabase() ? QFileInfo(prg.DBName).absolutePath() : prg.PfadzurServerDB;
    return QDir(base).filePath(QStringLiteral("Backup/MD-") + prg.Mandant);
}

// The stamp runs from year to second in fixed widths, so the names of one company's backups sort
// by the moment passed in.
QString TfrmBackupRestore::BackupFileName(const QDateTime &moment)
{
    return QDir(BackupFolder())
        .filePath(QStringLiteral("MD-") + PrgData().Mandant + moment.toString(QStringLiteral("yyyyMMddhhmmss"))
                  + QStringLiteral(".fbk"));
}

bool TfrmBackupRestore::CheckBackupFolder()
{
    if (LocalDatabase() || !PrgData().PfadzurServerDB.isEmpty())
        return true;
    MsgBox(this,
           Format(QStringLiteral("Es ist kein Eintrag \"PfadzurServerDB\" in der %s vorhanden."),
                  {PrgData().PrgIniName}),
           MB_OK | MB_ICONWARNING);
    return false;
}

// Shows the dialog modally and returns how it was closed, not how the run went: "Schließen" on the
// log page accepts after a failed run too. FSucceeded is what tells them apart; it is cleared here
// and set at the end of a run that went through.
bool TfrmBackupRestore::ShowPage(TPage page, const QString &caption)
{
    setWindowTitle(caption);
    FPages->setCurrentIndex(page);
    // The check has its own topic; every other page shares the backup's.
    SetHelpContext(this, page == tsGFix ? 9895 : 9890);
    // BeginRun renamed the button to "Schließen", so a dialog shown again needs its caption back.
    btnStart->setText(QStringLiteral("&Start"));
    FSucceeded = false;
    if (page == tsRestore)
        edtRestoreFile->setFocus();
    else if (page == tsGFix)
        rbNurPruefen->setFocus();
    else
        btnStart->setFocus();
    return exec() == QDialog::Accepted;
}

bool TfrmBackupRestore::InitBackup()
{
    if (!CheckBackupFolder())
        return false;
    // The result is not looked at here: the user may still choose another folder, and StartBackup
    // makes the folder of the final name again and reports a failure then.
    MakeBackupFolder(BackupFolder());
    edtBackupFile->setText(BackupFileName(QDateTime::currentDateTime()));
    return ShowPage(tsBackup, QStringLiteral("Datensicherung"));
}

bool TfrmBackupRestore::InitRestore()
{
    if (!CheckBackupFolder())
        return false;
    // A file chosen in an earlier showing must not stand ready for a restore that overwrites all
    // data.
    edtRestoreFile->clear();
    return ShowPage(tsRestore, QStringLiteral("Datenwiederherstellung"));
}

bool TfrmBackupRestore::InitGFix()
{
    // Filled at each showing rather than when the page is built, because StartGFix moves
    // LastGFixTime on; an invalid time means no check is known and shows "-".
    lblLastCheck->setText(LastGFixTime.isValid()
                              ? LastGFixTime.toString(FormatSettings().ShortDateFormat + QStringLiteral(" hh:mm"))
                              : QStringLiteral("-"));
    return ShowPage(tsGFix, QStringLiteral("Datenbanküberprüfung"));
}

void TfrmBackupRestore::StartClicked()
{
    switch (Page()) {
    case tsBackup:
        StartBackup();
        break;
    case tsRestore:
        StartRestore();
        break;
    case tsGFix:
        StartGFix();
        break;
    // After BeginRun the log page is the current one, so the same button now closes the dialog. It
    // is disabled during the run and cannot accept before EndRun.
    case tsLog:
        accept();
        break;
    }
}

void TfrmBackupRestore::ChooseBackupFile()
{
    TzdSaveDialog dialog(this);
    dialog.Filter = kFilter;
    dialog.DefaultExt = QStringLiteral("fbk");
    // StartBackup asks about an existing file as well, which covers a name typed straight into the
    // box.
    dialog.Options |= ofOverwritePrompt;
    dialog.SetInitialDir(QFileInfo(edtBackupFile->text()).absolutePath());
    dialog.SetFileName(edtBackupFile->text());
    if (dialog.Execute())
        edtBackupFile->setText(dialog.GetFileName());
}

void TfrmBackupRestore::ChooseRestoreFile(bool companyFolder)
{
    TzdOpenDialog dialog(this);
    dialog.Filter = kFilter;
    dialog.DefaultExt = QStringLiteral("fbk");
    dialog.Options |= ofFileMustExist;
    // "..." opens where the file in the box lies, else, as "Sicherungen des
    // Mandanten" always, in the company's backup folder.
    const QFileInfo typed(edtRestoreFile->text().trimmed());
    // Without the test for an empty path an empty box would pass as an existing folder, since an
    // empty QDir stands for the current directory. A file that does not exist is enough as long as
    // its folder does.
    const bool inTypedFolder = !companyFolder && !typed.filePath().isEmpty() && typed.absoluteDir().exists();
    dialog.SetInitialDir(inTypedFolder ? typed.absolutePath() : BackupFolder());
    if (dialog.Execute())
        edtRestoreFile->setText(dialog.GetFileName());
}

// Puts the dialog into the running state: log page, cleared results, wait cursor, start button
// locked. Each call needs one EndRun; Fail and FailWith call it themselves, the other exits do it
// explicitly.
void TfrmBackupRestore::BeginRun(const QStringList &lines, bool cancellable)
{
    FPages->setCurrentIndex(tsLog);
    btnStart->setText(QStringLiteral("&Schließen"));
    btnStart->setEnabled(false);
    btnAbbruch->setEnabled(cancellable);
    memLog->clear();
    // Cleared per job and not per RunService call, so the lines of a check, its correction and its
    // clean-up gather in one list that LogDetails prints together.
    FDetails.clear();
    FBefund.clear();
    for (const QString &line : lines)
        Log(line);
    FRunning = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the log page paint before the work begins. User input is held back, so no click can
    // start or close anything halfway through the preparation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmBackupRestore::EndRun()
{
    // Override cursors form a stack, so restoring is tied to FRunning: a second EndRun must not
    // take away a cursor that somebody else has set.
    if (FRunning)
        QApplication::restoreOverrideCursor();
    FRunning = false;
    btnStart->setEnabled(true);
    btnAbbruch->setEnabled(true);
    // Disabling the start button for the run passed the focus on to the next
    // enabled button, the help: Enter closes the finished run instead.
    btnStart->setFocus();
}

// While a run is going on the dialog closes only if the run can be cancelled. For a check or a
// correction, or once the worker has passed its commit, the request is dropped and the dialog
// stays open.
void TfrmBackupRestore::reject()
{
    if (FRunning && !CancelRun())
        return;
    QDialog::reject();
}

// QDialog's handler calls reject for a visible dialog, so closing by the window frame asks
// CancelRun twice. That works because cancelling a run that is already cancelled counts as
// success.
void TfrmBackupRestore::closeEvent(QCloseEvent *event)
{
    if (FRunning && !CancelRun())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// What the dialog and a run's worker share; the worker may outlive the
// dialog.
struct TfrmBackupRestore::TRun {
    enum TStage { Running, Committing, Cancelled };
    // Leaves Running at most once, for either Committing or Cancelled, and never goes back. Work
    // that does not ask for a commit ends with the stage still at Running.
    std::atomic<int> Stage{Running};
    bool Cancellable = false;
    // Written by the worker, read here once its end has been posted.
    QStringList Result;
    // What the work threw, carried over so that RunService can throw it again on the waiting
    // thread.
    std::exception_ptr Error;

    bool Cancel()
    {
        // A failed exchange writes the stage it found into expected. Running becomes Cancelled and
        // gives true, Cancelled gives true again, and Committing gives false: the worker is then
        // past the point of return.
        int expected = Running;
        return Stage.compare_exchange_strong(expected, Cancelled) || expected == Cancelled;
    }
    bool Commit()
    {
        // Gives true for one call at most. A second call finds Committing and returns false, which
        // the work would take for a cancel, so each piece of work may ask just once.
        int expected = Running;
        return Stage.compare_exchange_strong(expected, Committing);
    }
    bool IsCancelled() const { return Stage.load() == Cancelled; }
};

// Ends the waiting of the current run; the worker is not stopped and goes on until its call to the
// engine returns. False when nothing is waiting, the run may not be cancelled or its commit came
// first.
bool TfrmBackupRestore::CancelRun()
{
    if (!FRun || !FRun->Cancellable || !FRun->Cancel())
        return false;
    if (FRunLoop)
        FRunLoop->quit();
    return true;
}

void TfrmBackupRestore::TellQuietEngine(const QString &what, bool cancellable)
{
    // Told once per run, after the engine has sent no line for EngineWaitSeconds. The cast comes
    // before the multiplication, so the milliseconds are computed in 64 bits.
    if (FToldQuiet || FQuiet.elapsed() < qint64(EngineWaitSeconds()) * 1000)
        return;
    FToldQuiet = true;
    QString text = Format(QStringLiteral("Seit %s Sekunden kommt von der Datenbank-Engine keine Antwort (%s)."),
                          {QString::number(EngineWaitSeconds()), what});
    if (cancellable)
        text += QStringLiteral(" Mit \"Abbruch\" beenden Sie das Warten; an der Firmendatenbank ändert sich dann "
                               "nichts.");
    Log(text);
    ShowLogEnd();
}

// Runs work on a thread of its own and waits in a nested event loop until it ends or is cancelled.
// Returns what work returned, rethrows what it threw, and throws EAbort after a cancel. The lines
// go to FDetails and, when given, to shown, both on the calling thread.
QStringList TfrmBackupRestore::RunService(const QString &what, bool cancellable, TWork work, const TLine &shown)
{
    // Shared ownership is needed because the thread is detached: after a cancel this method
    // returns while the worker still writes its result and asks for the stage.
    auto run = std::make_shared<TRun>();
    run->Cancellable = cancellable;
    FRun = run;
    QEventLoop loop;
    FRunLoop = &loop;
    FQuiet.start();
    FToldQuiet = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [this, what, cancellable] { TellQuietEngine(what, cancellable); });
    // The check runs once a second, so the note about a silent engine comes up to about a second
    // after the limit.
    watch.start(1000);
    const QPointer<TfrmBackupRestore> self(this);
    const QPointer<QEventLoop> waiting(&loop);
    // On the worker: each line is handed to this thread, and dropped once
    // the run was cancelled (whoever showed it may be gone).
    const TLine line = [run, self, shown](const QString &text) {
        // Posted to qApp and not to the dialog, since the worker must not touch a dialog that may
        // be gone. The QPointer is tested inside the posted function, on the thread that owns the
        // dialog, where it cannot vanish between test and use.
        QMetaObject::invokeMethod(
            qApp,
            [run, self, shown, text] {
                // This test also protects shown: the callers' functions refer to a protocol object
                // on their stack, which is gone once the EAbort of a cancel has left them.
                if (run->IsCancelled() || !self)
                    return;
                self->FDetails << text;
                self->FQuiet.restart();
                if (shown)
                    shown(text);
            },
            Qt::QueuedConnection);
    };
    // The thread owns the work and everything it captured by value, so those captures last as long
    // as the worker does. The local loop is reached through a QPointer, which is null once this
    // method has returned.
    std::thread([run, work = std::move(work), line, waiting] {
        try {
            run->Result = work(line, [run] { return run->Commit(); });
        } catch (...) {
            // An exception that leaves a thread's function ends the whole process, so every type
            // is caught here, not just the database errors.
            run->Error = std::current_exception();
        }
        // Posted after the lines, so they are in the log when the loop ends.
        QMetaObject::invokeMethod(
            qApp,
            [waiting] {
                if (waiting)
                    waiting->quit();
            },
            Qt::QueuedConnection);
    }).detach();
    // Delivers the posted lines, the timer and the user's clicks. It ends by the worker's last
    // post or by CancelRun.
    loop.exec();
    // From here on CancelRun returns false and no longer touches FRunLoop, which points to the
    // local loop. A close request between this point and EndRun is therefore refused.
    FRun.reset();
    // The cancel has to be tested first: a cancelled worker may still be running and writing Error
    // and Result, so neither may be read then.
    if (run->IsCancelled())
        throw EAbort(QString());
    if (run->Error)
        std::rethrow_exception(run->Error);
    return run->Result;
}

void TfrmBackupRestore::LogDetails()
{
    if (FDetails.isEmpty())
        return;
    // Log drops empty texts, so a blank row in the log is written as a single space.
    Log(QStringLiteral(" "));
    Log(QStringLiteral("Einzelheiten (Meldungen des Datenbankservers):"));
    for (const QString &line : std::as_const(FDetails))
        Log(line);
}

// Closes a successful run: first the server's own messages, then the result, so that the outcome
// stands at the end where the log is scrolled to.
void TfrmBackupRestore::Conclude(const QStringList &result)
{
    LogDetails();
    Log(QStringLiteral(" "));
    for (const QString &line : result)
        Log(line);
    ShowLogEnd();
}

void TfrmBackupRestore::ShowLogEnd()
{
    memLog->moveCursor(QTextCursor::End);
    memLog->ensureCursorVisible();
}

void TfrmBackupRestore::LogOutput(const QString &element, const QStringList &lines)
{
    const QString text = lines.join(QStringLiteral("\r\n"));
    if (DGS().dbgActive && !text.trimmed().isEmpty())
        DGS().LogXML(element, QString(), XMLLogText(text));
}

void TfrmBackupRestore::Log(const QString &text)
{
    if (!text.isEmpty())
        memLog->appendPlainText(text);
}

// EndRun comes before the message box, so the box appears without the wait cursor and the dialog
// behind it is already released.
void TfrmBackupRestore::Fail(const QString &text)
{
    Log(QStringLiteral(" "));
    Log(text);
    ShowLogEnd();
    EndRun();
    MsgBox(this, text, MB_OK | MB_ICONERROR);
}

// The log gets the engine's message, the details and then the summary with the error code; the box
// repeats the summary with the explanation. Like Fail it ends the run itself, so the caller just
// returns.
void TfrmBackupRestore::FailWith(const QString &result, const EDatabaseError &e)
{
    Log(e.Message());
    LogDetails();
    // result becomes part of the format text, so a percent sign in it would be read as a
    // placeholder. "Datensicherung fehlgeschlagen!" with code 5 gives "Datensicherung
    // fehlgeschlagen! (Code 5)".
    QString lead = Format(result + QStringLiteral(" (Code %s)"), {CodeOf(e)});
    // A full disk (or a file-size limit), which the engine names in English.
    if (e.FileProblem() == EDatabaseError::TFileProblem::DiskFull || NamesDiskFullError(FDetails.join(u'\n')))
        lead += QStringLiteral("\r\n") + DiskFullText();
    Log(QStringLiteral(" "));
    Log(lead);
    ShowLogEnd();
    EndRun();
    MsgBox(this, lead + QStringLiteral("\r\n\r\n") + FBMessageBesideExplanation(e), MB_OK | MB_ICONERROR);
}

// Warnings count here as well: an output whose one finding is a warning prevents the clean-up,
// although LogFindings returns false for it and no correction would start.
bool CleanUpAfterCheck(const QStringList &checkOutput, bool wanted)
{
    return wanted && ValidationFindings(checkOutput).isEmpty();
}

// Refuses (with the message) while another client is attached.
bool TfrmBackupRestore::NoOtherAttachment()
{
    try {
        // A count of 1 is let through as the program's own connection, 2 or more is refused. A
        // count that cannot be read refuses too, as the jobs must not start on a guess.
        if (DatabaseUserCount() < 2)
            return true;
    } catch (const std::exception &e) {
        MsgBox(this, ExceptionText(e), MB_OK | MB_ICONERROR);
        return false;
    }
    MsgBox(this,
           QStringLiteral("Es sind noch Verbindungen zur Datenbank vorhanden!\r\nBitte beenden Sie die anderen Clients."),
           MB_OK | MB_ICONWARNING);
    return false;
}

// Writes the backup to a partial file beside the target and renames it at the end. Everything that
// can be refused is asked before BeginRun, so those exits need no EndRun.
void TfrmBackupRestore::StartBackup()
{
    const QString file = edtBackupFile->text().trimmed();
    if (file.isEmpty()) {
        MsgBox(this, QStringLiteral("Es wurde kein Dateiname für die Sicherungsdatei angegeben!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!MakeBackupFolder(folder)) {
        MsgBox(this, Format(QStringLiteral("Das Verzeichnis \"%s\" konnte nicht erstellt werden!"), {folder}),
               MB_OK | MB_ICONWARNING);
        return;
    }
    if (QFileInfo::exists(file)
        && MsgBoxKeepingData(this,
                             Format(QStringLiteral("Die Sicherungsdatei \"%s\" existiert schon.\r\nSoll sie wirklich "
                                                   "überschrieben werden?"),
                                    {file}),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
               != mrYes)
        return;
    BeginRun({QStringLiteral("Datensicherung wird gestartet:"), ToolText(QStringLiteral("backup -verbose")),
              QStringLiteral(" "), Format(QStringLiteral("Schreibe in %s"), {file}), kWaiting},
             true);
    const TPrgData &prg = PrgData();
    // In the same folder as the target, so that the final step is a rename and not a copy between
    // drives.
    const QString partial = file + QStringLiteral(".tmp");
    TFBProtocol protocol(TFBProtocol::Backup);
    try {
        // Held by shared_ptr and copied into the work, because a cancelled worker goes on using
        // the service after this method has returned.
        auto service = std::make_shared<TFBBackupService>(ServiceServer(), prg.DBUser, prg.DBPassword);
        // Clears away what an interrupted earlier run may have left under this name.
        QFile::remove(partial);
        RunService(
            Format(QStringLiteral("Datensicherung in %s"), {file}), true,
            [service, database = prg.DBName, partial](const TLine &line, const TCommit &mayCommit) {
                // A cancelled run leaves no partial file, whenever it ends.
                const auto dropCancelled = qScopeGuard([&] {
                    // Runs however the work ends, by return or by exception. If the commit is
                    // granted, a later cancel fails and the file is left to the waiting side; if
                    // the run was cancelled, nobody waits any more and the worker removes the file
                    // itself.
                    if (!mayCommit())
                        QFile::remove(partial);
                });
                return service->Backup(database, partial, line);
            },
            [this, &protocol](const QString &line) { Log(protocol.Line(line)); });
        // Only a complete backup takes the place of the older file, in one
        // rename over it: the name holds the old backup or the new one.
        if (!RenameReplacing(partial, file))
            throw Exception(Format(QStringLiteral("Die Datei \"%s\" kann nicht erstellt werden."), {file}));
    } catch (const EAbort &) {
        // The engine may still be writing at this moment, so this removal can fail or come too
        // early; the guard in the worker does it again when the backup ends.
        QFile::remove(partial);
        EndRun();
        return;
    } catch (const EDatabaseError &e) {
        QFile::remove(partial);
        FailWith(QStringLiteral("Datensicherung fehlgeschlagen!"), e);
        return;
    } catch (const std::exception &e) {
        // A failed rename arrives here too: the new backup is given up and the older file stays
        // under its name.
        QFile::remove(partial);
        LogDetails();
        Fail(Format(QStringLiteral("Bei der Sicherung ist ein Fehler aufgetreten: %s.%s"),
                    {ExceptionClassName(e), ExceptionText(e)}));
        return;
    }
    Conclude({protocol.Summary(), QStringLiteral("Datensicherung abgeschlossen.")});
    // Set only after the rename, so a failed or cancelled run does not count as a backup.
    LastBackupTime = QDateTime::currentDateTime();
    FSucceeded = true;
    EndRun();
}

// The dialog is already in the running state when other connections are looked for, so a refusal
// there has to go through EndRun, unlike in StartGFix.
void TfrmBackupRestore::StartRestore()
{
    const QString file = edtRestoreFile->text().trimmed();
    if (file.isEmpty()) {
        MsgBox(this, QStringLiteral("Es wurde keine Sicherungsdatei ausgewählt!"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (!QFileInfo::exists(file)) {
        MsgBox(this, Format(QStringLiteral("Die Sicherungsdatei %s konnte nicht gefunden werden!"), {file}),
               MB_OK | MB_ICONWARNING);
        return;
    }
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Soll die Wiederherstellung nun gestartet werden?\r\nAchtung: Alle aktuellen "
                                         "Daten werden überschrieben!"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    BeginRun({QStringLiteral("Datenwiederherstellung wird gestartet"),
              ToolText(QStringLiteral("restore -create -verbose")), kWaiting, QStringLiteral(" ")},
             true);
    if (!NoOtherAttachment()) {
        EndRun();
        return;
    }
    const TPrgData &prg = PrgData();
    TFBProtocol protocol(TFBProtocol::Restore);
    try {
        // The company file is replaced only once the restore into a new
        // file beside it succeeded; a failure keeps it as it was.
        if (!LocalDatabase())
            throw Exception(QStringLiteral("Eine Datenbank auf einem anderen Rechner kann hier nicht ersetzt werden."));
        // The server is empty because a database on another machine was turned away just before.
        // The work holds its own copies of the service, the file name and the database name, as it
        // may outlive this method.
        auto service = std::make_shared<TFBBackupService>(QString(), prg.DBUser, prg.DBPassword);
        RunService(
            Format(QStringLiteral("Wiederherstellung aus %s"), {file}), true,
            [service, file, database = prg.DBName](const TLine &line, const TCommit &mayCommit) {
                // The commit question is handed on to the replacement. Once it has been answered
                // with true, "Abbruch" has no effect and the dialog stays open until the file work
                // is done.
                return RestoreReplacing(*service, file, database, line, mayCommit);
            },
            [this, &protocol](const QString &line) { Log(protocol.Line(line)); });
    } catch (const EAbort &) {
        EndRun();
        return;
    } catch (const EDatabaseError &e) {
        FailWith(QStringLiteral("Datenwiederherstellung fehlgeschlagen!"), e);
        return;
    } catch (const std::exception &e) {
        LogDetails();
        Fail(Format(QStringLiteral("Bei der Wiederherstellung ist ein Fehler aufgetreten: %s.%s\r\nEs wird die "
                                   "Ursprungsdatenbank weiter verwendet."),
                    {ExceptionClassName(e), ExceptionText(e)}));
        return;
    }
    Conclude({protocol.Summary(), QStringLiteral("Datenwiederherstellung abgeschlossen.")});
    // The company now holds what the backup holds: it counts as one made.
    LastBackupTime = QFileInfo(file).lastModified();
    FSucceeded = true;
    EndRun();
}

// Returns true for errors only, so warnings alone do not lead to a correction. FBefund keeps the
// verdict for the end of the log, where it stands below the findings and so points upwards to
// them.
bool TfrmBackupRestore::LogFindings(const QStringList &output)
{
    const QStringList findings = ValidationFindings(output);
    // An empty list must be handled first: all_of is true for no elements and would report
    // warnings that do not exist.
    if (findings.isEmpty()) {
        FBefund = QStringLiteral("Die Prüfung hat keine Fehler gefunden.");
        Log(FBefund);
        return false;
    }
    // One finding that does not begin with "Warnungen auf" is enough to count the whole check as
    // failed: two warnings and one error give false here and true as the return value.
    const bool warningsOnly = std::all_of(findings.begin(), findings.end(), [](const QString &finding) {
        return finding.startsWith(QLatin1String("Warnungen auf"));
    });
    FBefund = warningsOnly ? QStringLiteral("Die Prüfung hat keine Fehler gefunden, nur Warnungen (siehe oben).")
                           : QStringLiteral("Die Prüfung hat Fehler gefunden (siehe oben).");
    Log(warningsOnly ? QStringLiteral("Die Prüfung hat keine Fehler gefunden, nur Warnungen:")
                     : QStringLiteral("Die Prüfung hat Fehler gefunden:"));
    for (const QString &finding : findings)
        Log(QStringLiteral("   ") + finding);
    return !warningsOnly;
}

// Corrects a copy and puts it in the place of the database only after TakeMendedCopy agrees.
// Exceptions go up to StartGFix, which reports them and ends the run.
void TfrmBackupRestore::MendDatabase(TFBValidationService &service)
{
    const QString database = PrgData().DBName;
    Log(QStringLiteral(" "));
    if (!LocalDatabase())
        throw Exception(QStringLiteral("Eine Datenbank auf einem anderen Rechner kann hier nicht korrigiert werden."));
    Log(QStringLiteral("Die Fehler werden an einer Kopie der Datenbank korrigiert."));
    Log(ToolText(QStringLiteral("repair -mend")));
    TFBMendOnCopy mend(service, database);
    // mend is captured by reference, which rests on the run not being cancellable: RunService then
    // waits for the worker, so the object is still there. Making it cancellable would need shared
    // ownership as in the backup.
    RunService(QStringLiteral("Korrektur"), false,
               [&mend](const TLine &line, const TCommit &) { return mend.Mend(line).Lines; });
    LogOutput(QStringLiteral("GFixMend"), mend.Result().Lines);
    if (!TakeMendedCopy(mend.Result().Lost)) {
        Log(QStringLiteral("Die Datenbank bleibt, wie sie war; die korrigierte Kopie wurde verworfen."));
        FBefund = QStringLiteral("Die Prüfung hat Fehler gefunden; die Korrektur wurde verworfen, die Datenbank "
                                 "bleibt, wie sie war.");
        return;
    }
    // Comes after the question, as this is the step that changes the company's database; before it
    // all work was done on the copy.
    const QString kept = mend.Replace();
    Log(Format(QStringLiteral("Die korrigierte Kopie hat die Datenbank ersetzt. Die Datenbank vor der Korrektur "
                              "bleibt mit allen Daten als \"%s\" erhalten."),
               {kept}));
    Log(QStringLiteral(" "));
    Log(QStringLiteral("Erneute Prüfung nach der Korrektur:"));
    // Overwrites FBefund, so the closing line describes the corrected database and not the first
    // check. The return value is ignored: what remains is reported, and no second correction
    // follows.
    LogFindings(mend.Result().Remaining);
}

// No lost rows means yes without a question. Otherwise the losses are listed in the log as well as
// in the box, so they can still be read after the answer.
bool TfrmBackupRestore::TakeMendedCopy(const QList<TFBLostRows> &lost)
{
    if (lost.isEmpty())
        return true;
    QStringList tables;
    // A negative Before marks a table that could not be counted, so no difference can be given.
    // With Before 120 and After 117 the line says that 3 of 120 rows were removed.
    for (const TFBLostRows &table : lost)
        tables << (table.Before < 0 ? Format(QStringLiteral("   %s: vorher nicht lesbar, danach %s Datensätze"),
                                             {table.Table, QString::number(table.After)})
                                    : Format(QStringLiteral("   %s: %s von %s Datensätzen entfernt"),
                                             {table.Table, QString::number(table.Before - table.After),
                                              QString::number(table.Before)}));
    Log(QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:"));
    for (const QString &table : tables)
        Log(table);
    // "Nein" keeps every row: the database stays as it was, damage included.
    return MsgBoxKeepingData(this,
                             QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:\r\n")
                                 + tables.join(QStringLiteral("\r\n"))
                                 + QStringLiteral("\r\n\r\nSoll die korrigierte Kopie trotzdem an die Stelle der "
                                                  "Datenbank treten? Die Datenbank vor der Korrektur bleibt dann mit "
                                                  "allen Daten daneben erhalten; mit \"Nein\" bleibt sie, wie sie "
                                                  "ist."),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, mrNo)
           == mrYes;
}

// Validates the database, then corrects it if errors were found and the user chose that, or cleans
// it up if nothing was found. Every step is a RunService call of its own inside one BeginRun and
// EndRun.
void TfrmBackupRestore::StartGFix()
{
    if (!NoOtherAttachment())
        return;
    const bool mend = rbKorrigieren->isChecked();
    BeginRun({QStringLiteral("Datenbankdiagnose wird gestartet"),
              ToolText(QStringLiteral("repair -validate -full -no_update")), kWaiting, QStringLiteral(" ")},
             false);
    const TPrgData &prg = PrgData();
    try {
        // A local object used by reference in the work is enough here: neither run in this method
        // can be cancelled, so the worker has ended before the service goes. For the same reason
        // there is no handler for EAbort.
        TFBValidationService service(ServiceServer(), prg.DBUser, prg.DBPassword);
        // The check only reads; a correction follows as a run of its own,
        // as the engine takes no validating and mending in one.
        const QStringList output = RunService(QStringLiteral("Datenbanküberprüfung"), false,
                                              [&](const TLine &line, const TCommit &) {
            return service.Repair(prg.DBName,
                                  FBRepairOptionFlag(QStringLiteral("ValidateFull"))
                                      | FBRepairOptionFlag(QStringLiteral("CheckDB")),
                                  line);
        });
        LogOutput(QStringLiteral("GFix"), output);
        // LogFindings has to stand on the left: it writes the findings and sets FBefund, and with
        // the operands swapped a check without correction would skip both.
        if (LogFindings(output) && mend)
            MendDatabase(service);
        // A check that found something is not followed by the clean-up.
        if (CleanUpAfterCheck(output, chkBereinigen->isChecked())) {
            Log(QStringLiteral(" "));
            Log(QStringLiteral("Datenbank wird bereinigt"));
            LogOutput(QStringLiteral("GFixSweep"), RunService(QStringLiteral("Bereinigung"), false,
                                                              [&](const TLine &line, const TCommit &) {
                          return service.Repair(prg.DBName, FBRepairOptionFlag(QStringLiteral("SweepDB")), line);
                      }));
        }
    } catch (const EDatabaseError &e) {
        FailWith(QStringLiteral("Datenbanküberprüfung fehlgeschlagen!"), e);
        return;
    } catch (const std::exception &e) {
        LogDetails();
        Fail(Format(QStringLiteral("Bei der Datenbanküberprüfung ist ein Fehler aufgetreten: %s"), {ExceptionText(e)}));
        return;
    }
    // The check passed no function to show its lines, so the server's messages appear in the log
    // here for the first time, followed by the verdict.
    Conclude({FBefund, QStringLiteral("Datenbanküberprüfung abgeschlossen.")});
    // A check that found errors counts as done too; one that ended in an exception has returned
    // before this.
    LastGFixTime = QDateTime::currentDateTime();
    FSucceeded = true;
    EndRun();
}
