#include "tools/backuprestorefrm.h"

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdfiledialogs.h"
#include "base/zdfonts.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"
#include "db/fbbackup.h"
#include "db/fbvalidation.h"
#include "db/prgdata.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Firebird Backup (*.fbk)|*.fbk|Alle (*.*)|*.*");
const QString kWaiting = QStringLiteral("Bitte warten, dieser Vorgang kann etwas länger dauern ...");
const QString kDatabaseError = QStringLiteral("EDatabaseError");

// The server the service manager is asked on: none (this process's engine)
// where the company is opened embedded.
QString ServiceServer()
{
    const TPrgData &prg = PrgData();
    return prg.EmbeddedFirebird ? QString() : prg.DBServer;
}

bool LocalDatabase()
{
    return ServiceServer().isEmpty();
}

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

// The file box of a page with its "..." button that runs choose.
QLineEdit *FileRow(QWidget *group, QBoxLayout *layout, const std::function<void()> &choose)
{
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
        FLastCheck = new QLabel(group);
        form->addRow(QStringLiteral("Letzte Überprüfung"), FLastCheck);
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
    rbNurPruefen->setChecked(true);
    chkBereinigen = new QCheckBox(QStringLiteral("Datenbank von nicht mehr benötigten Daten bereinigen"), group);
    layout->addWidget(rbKorrigieren);
    layout->addWidget(rbNurPruefen);
    layout->addWidget(chkBereinigen);
    return page;
}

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

QString TfrmBackupRestore::BackupFolder()
{
    const TPrgData &prg = PrgData();
    const QString base = LocalDatabase() ? QFileInfo(prg.DBName).absolutePath() : prg.PfadzurServerDB;
    return QDir(base).filePath(QStringLiteral("Backup/MD-") + prg.Mandant);
}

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

bool TfrmBackupRestore::ShowPage(TPage page, const QString &caption)
{
    setWindowTitle(caption);
    FPages->setCurrentIndex(page);
    // The check has its own topic; every other page shares the backup's.
    SetHelpContext(this, page == tsGFix ? 9895 : 9890);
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
    QDir().mkpath(BackupFolder());
    edtBackupFile->setText(BackupFileName(QDateTime::currentDateTime()));
    return ShowPage(tsBackup, QStringLiteral("Datensicherung"));
}

bool TfrmBackupRestore::InitRestore()
{
    if (!CheckBackupFolder())
        return false;
    edtRestoreFile->clear();
    return ShowPage(tsRestore, QStringLiteral("Datenwiederherstellung"));
}

bool TfrmBackupRestore::InitGFix()
{
    FLastCheck->setText(LastGFixTime.isValid() ? LastGFixTime.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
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
    if (companyFolder)
        dialog.SetInitialDir(BackupFolder());
    if (dialog.Execute())
        edtRestoreFile->setText(dialog.GetFileName());
}

void TfrmBackupRestore::BeginRun(const QStringList &lines)
{
    FPages->setCurrentIndex(tsLog);
    btnStart->setText(QStringLiteral("&Schließen"));
    btnStart->setEnabled(false);
    btnAbbruch->setEnabled(false);
    memLog->clear();
    for (const QString &line : lines)
        Log(line);
    Log(kWaiting);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmBackupRestore::EndRun()
{
    QApplication::restoreOverrideCursor();
    btnStart->setEnabled(true);
    btnAbbruch->setEnabled(true);
}

void TfrmBackupRestore::Log(const QString &text)
{
    if (!text.isEmpty())
        memLog->appendPlainText(text);
}

void TfrmBackupRestore::Fail(const QString &text)
{
    Log(QStringLiteral(" "));
    Log(text);
    EndRun();
    MsgBox(this, text, MB_OK | MB_ICONERROR);
}

void TfrmBackupRestore::StartBackup()
{
    const QString file = edtBackupFile->text().trimmed();
    if (file.isEmpty()) {
        MsgBox(this, QStringLiteral("Es wurde kein Dateiname für die Sicherungsdatei angegeben!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        MsgBox(this, Format(QStringLiteral("Das Verzeichnis \"%s\" konnte nicht erstellt werden!"), {folder}),
               MB_OK | MB_ICONWARNING);
        return;
    }
    if (QFileInfo::exists(file)
        && MsgBoxKeepingData(this,
                             Format(QStringLiteral("Die Sicherungsdatei \"%s\" existiert schon.\r\nSoll sie wirklich "
                                                   "überschrieben werden?"),
                                    {file}),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return;
    BeginRun({QStringLiteral("Datensicherung wird gestartet:"), QStringLiteral(" "),
              Format(QStringLiteral("Schreibe in %s"), {file})});
    const TPrgData &prg = PrgData();
    try {
        TFBBackupService service(ServiceServer(), prg.DBUser, prg.DBPassword);
        service.Backup(prg.DBName, file, [this](const QString &line) { Log(line); });
    } catch (const EDatabaseError &e) {
        Fail(Format(QStringLiteral("Bei der Sicherung ist ein Fehler aufgetreten: %s.%s"), {kDatabaseError, e.Message()}));
        return;
    }
    Log(QStringLiteral(" "));
    Log(QStringLiteral("Datensicherung abgeschlossen."));
    LastBackupTime = QDateTime::currentDateTime();
    FSucceeded = true;
    EndRun();
}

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
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    BeginRun({QStringLiteral("Datenwiederherstellung wird gestartet"), QStringLiteral(" ")});
    const TPrgData &prg = PrgData();
    try {
        // The company file is replaced only once the restore into a new
        // file beside it succeeded; a failure keeps it as it was.
        if (!LocalDatabase())
            throw EDatabaseError(QStringLiteral("Eine Datenbank auf einem anderen Rechner kann hier nicht ersetzt "
                                                "werden."));
        TFBBackupService service(QString(), prg.DBUser, prg.DBPassword);
        RestoreReplacing(service, file, prg.DBName, [this](const QString &line) { Log(line); });
    } catch (const EDatabaseError &e) {
        Fail(Format(QStringLiteral("Bei der Wiederherstellung ist ein Fehler aufgetreten: %s.%s\r\nEs wird die "
                                   "Ursprungsdatenbank weiter verwendet."),
                    {kDatabaseError, e.Message()}));
        return;
    }
    Log(QStringLiteral(" "));
    Log(QStringLiteral("Datenwiederherstellung abgeschlossen."));
    FSucceeded = true;
    EndRun();
}

void TfrmBackupRestore::StartGFix()
{
    const bool mend = rbKorrigieren->isChecked();
    BeginRun({QStringLiteral("Datenbankdiagnose wird gestartet"), QStringLiteral(" ")});
    const TPrgData &prg = PrgData();
    try {
        TFBValidationService service(ServiceServer(), prg.DBUser, prg.DBPassword);
        const auto log = [this](const QString &line) { Log(line); };
        // Without correction the engine only reads ("no update").
        unsigned options = FBRepairOptionFlag(QStringLiteral("ValidateDB"))
                           | FBRepairOptionFlag(QStringLiteral("ValidateFull"));
        options |= FBRepairOptionFlag(mend ? QStringLiteral("MendDB") : QStringLiteral("CheckDB"));
        const QStringList output = service.Repair(prg.DBName, options, log);
        // A check that found something is not followed by the clean-up.
        if (CountValidationErrors(output) == 0 && chkBereinigen->isChecked()) {
            Log(QStringLiteral("Datenbank wird bereinigt"));
            Log(QStringLiteral(" "));
            service.Repair(prg.DBName, FBRepairOptionFlag(QStringLiteral("SweepDB")), log);
        }
    } catch (const EDatabaseError &e) {
        Fail(Format(QStringLiteral("Bei der Datenbanküberprüfung ist ein Fehler aufgetreten: %s"), {e.Message()}));
        return;
    }
    Log(QStringLiteral(" "));
    Log(QStringLiteral("Datenbanküberprüfung abgeschlossen."));
    LastGFixTime = QDateTime::currentDateTime();
    FSucceeded = true;
    EndRun();
}
