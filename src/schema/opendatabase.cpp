#include "schema/opendatabase.h"

#include "base/dberror.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/onerror.h"
#include "base/zdmsgbox.h"
#include "db/diagnosticsrunner.h"
#include "db/enginewait.h"
#include "db/fbexplanation.h"
#include "db/fbvalidation.h"
#include "db/fbserverhelpers.h"
#include "db/prgdata.h"
#include "db/sqlconnection.h"
#include "db/vavoraror.h"
#include "db/zdgrantcreator.h"
#include "db/zdsqlcreator.h"
#include "db/znpoolobject.h"
#include "schema/dmbtkv.h"
#include "schema/numberranges.h"
#include "schema/upgrademark.h"


namespace {

enum TStep { stConnect, stTables, stUDFs, stProcedures, stTriggers, stRoles, stInitialise, StepCount };

struct TStepTexts {
    const char *Caption;
    const char *Lead; // the first part of its error message; none for the triggers
};

const TStepTexts kSteps[StepCount] = {
    {"Verbindung zur Datenbank herstellen",
     "Beim Öffnen der Datenbank ist ein Fehler aufgetreten.\r\nEs wird jetzt ein Diagnosefenster aufgerufen, aus "
     "dem Sie eine E-Mail mit allen nötigen Daten an den Brelvik-Support senden können."},
    {"Tabellen überprüfen/aktualisieren",
     "Beim Überprüfen bzw. Anlegen der Tabellen ist ein Fehler aufgetreten:\r\nBitte schließen Sie alle verwendeten "
     "Programme, die auf diese Datenbank zugreifen, und versuchen Sie es noch einmal. Stellen Sie zudem sicher, dass "
     "alle Benutzer die gleiche Version von Brelvik Tessaro verwenden."},
    {"UDFs überprüfen/aktualisieren",
     "Das Einrichten wichtiger Firebird-Funktionen (UDF) ist fehlgeschlagen!\r\nStellen Sie sicher, dass kein "
     "anderer Client auf die Datenbank zugreift, und die Datei ib_udf.dll im UDF-Verzeichnis, sowie die Datei "
     "ib_util.dll im BIN-Verzeichnis von Firebird liegt."},
    {"Prozeduren überprüfen/aktualisieren", "Das Einrichten von Stored Procedures ist fehlgeschlagen!"},
    {"Trigger überprüfen/aktualisieren", ""},
    {"SQL-Roles überprüfen/aktualisieren", "Das Einrichten der SQL-Roles ist fehlgeschlagen!"},
    {"Initialisieren",
     "Beim Vorbereiten der SQL-Abfragen ist ein Fehler aufgetreten.\r\nBitte stellen Sie sicher, dass alle Benutzer "
     "die gleiche Version von Brelvik Tessaro verwenden."},
};

const char *const kErrorLine = "Fehler: %s:%s\r\n";
const char *const kLogLine = "Alle Informationen zum Fehler wurden in einem Diagnoseprotokoll unter folgendem Namen "
                             "eingetragen:\r\n%s";

const char *const kFirewallHint =
    "Vermutlich wird die Verbindung zum Firebird-Datenbankserver durch eine Firewall blockiert.\r\nDeaktivieren Sie "
    "testweise die Firewall auf dem Server und auf diesem Rechner, um festzustellen, ob diese den Fehler verursacht "
    "hat. Falls das Problem mit deaktivierter Firewall nicht auftritt, müssen Sie in der Firewall des Servers den "
    "TCP-Port 3050 freigeben (z.B. mit \"ufw allow 3050/tcp\" oder \"firewall-cmd --permanent --add-port=3050/tcp\"); "
    "verwendet der Server einen anderen Port (Server/Port in der Data.ini), geben Sie diesen frei.";

const char *const kFileProblem = "Die Firmendatenbank %s kann nicht verwendet werden.\r\n%s\r\n\r\nMeldung der "
                                 "Datenbank:\r\n%s\r\n\r\nAlle Informationen zum Fehler wurden in einem "
                                 "Diagnoseprotokoll unter folgendem Namen eingetragen:\r\n%s";

const char *const kDamagedRestore =
    "Die Firmendatenbank %s ist beschädigt (zum Beispiel unvollständig kopiert oder abgeschnitten) und kann nicht "
    "verwendet werden.\r\n\r\nSoll jetzt eine Datensicherung dieser Firma zurückgeholt werden? Die beschädigte "
    "Datei bleibt daneben erhalten.\r\n\r\nMeldung der Datenbank:\r\n%s\r\n\r\nAlle Informationen zum Fehler "
    "wurden in einem Diagnoseprotokoll unter folgendem Namen eingetragen:\r\n%s";

const char *const kClosingSentence = "\r\n\r\nDrücken Sie \"OK\" zum Aufruf des Diagnosefensters.";

const char *const kGuardMessage =
    "Systemfehler: Es sind noch aktive Datenobjekte vorhanden.\r\nDaher ist ein Öffnen der Datenbank zu riskant, und "
    "das Programm wird sicherheitshalber beendet. Bitte starten Sie es von Hand neu.";

QString MessageText(const char *text)
{
    return QString::fromUtf8(text);
}

bool PointsToBlockedConnection(const QString &message)
{
    return message.contains(QLatin1String("10061")) || message.contains(QLatin1String("10060"))
           || message.contains(QLatin1String("failed to establish a connection"), Qt::CaseInsensitive);
}

// How a step ended; Restart: the file was restored, the steps begin anew.
enum class TStepEnd { Done, Repeat, Refused, Failed, Restart };

class TOpenSequence {
public:
    TOpenSequence(TdmBTKV &module, const TOpenDatabaseView &view) : FModule(module), FView(view) {}

    TOpenDatabaseResult Run();

private:
    TStepEnd RunStep(int step);
    TStepEnd Operation(int step);
    // The last upgrade of this database was cut short: the engine's
    // validation releases what it left half done before the file is opened.
    void MendUnfinishedUpgrade();
    TStepEnd HandleFailure(int step, const Exception &e);
    // A damaged file: the restore of a backup offered; Restart once one was restored.
    TStepEnd OfferRestore(const Exception &e, const QString &logFile);
    void Connect();
    void Log(const QString &text) const
    {
        if (FView.Log)
            FView.Log(text);
    }
    TStatusEvent StatusToLog() const
    {
        return [this](const QString &text) { Log(text); };
    }

    TdmBTKV &FModule;
    const TOpenDatabaseView &FView;
    // The database as the mark of an upgrade in progress names it.
    const QString FConnection = PrgData().Get_DBConnectionString();
    bool FDiagnosisShown = false;
    bool FLocalServerTried = false;
};

TOpenDatabaseResult TOpenSequence::Run()
{
    if (LiveObjectCount() > 0) {
        MsgBox(nullptr, MessageText(kGuardMessage), MB_OK | MB_ICONERROR);
        return TOpenDatabaseResult::Failed;
    }
    if (FView.ShowSteps)
        FView.ShowSteps(OpenDatabaseStepCaptions());
    // Every progress text of the schema check goes to the log window meanwhile.
    auto previousDebug = FModule.nmcMain.OnDebug;
    FModule.nmcMain.OnDebug = [this](const QString &text) { Log(text); };
    // A new run: the structure question is asked again before its first change.
    FModule.nmcMain.AskPending = true;
    FModule.nmcMain.AskBeforeChange = !FView.NewDatabase;
    if (UpgradeMarkPresent(FConnection))
        MendUnfinishedUpgrade();
    TOpenDatabaseResult result = TOpenDatabaseResult::Opened;
    auto finish = [this, &previousDebug] {
        FModule.nmcMain.OnDebug = previousDebug;
        FModule.nmcMain.AskBeforeChange = true;
        if (FView.Close)
            FView.Close();
    };
    {
        TOnError finishOnError(finish);
        for (int step = 0; step < StepCount && result == TOpenDatabaseResult::Opened; ++step) {
            switch (RunStep(step)) {
            case TStepEnd::Refused: result = TOpenDatabaseResult::Refused; break;
            case TStepEnd::Failed: result = TOpenDatabaseResult::Failed; break;
            case TStepEnd::Restart: step = -1; break;
            default: break;
            }
        }
    }
    // A failed step may have left the structure half changed: the next start
    // mends it first.
    if (result != TOpenDatabaseResult::Failed)
        ClearUpgradeMark(FConnection);
    finish();
    return result;
}

TStepEnd TOpenSequence::RunStep(int step)
{
    if (FView.SelectStep)
        FView.SelectStep(step, MessageText(kSteps[step].Caption));
    FDiagnosisShown = false;
    for (;;) {
        TStepEnd end;
        try {
            end = Operation(step);
        } catch (const Exception &e) {
            end = HandleFailure(step, e);
        }
        if (end != TStepEnd::Repeat)
            return end;
    }
}

TStepEnd TOpenSequence::Operation(int step)
{
    TZNDBProvider &provider = FModule.ndpMain;
    auto beforeMetaUpdate = [this](TzdCustomSQLCreator &) { FModule.nmcMain.AskFirstTime(); };
    switch (step) {
    case stConnect:
        if (FView.CreateUsers) {
            QString reason;
            if (CreateBrelvikUser(&reason) < 0)
                throw Exception(reason);
        }
        Connect();
        DiagnosticsRunner().AfterSimpleConnect();
        return TStepEnd::Done;
    case stTables:
        if (!PrgData().MetaCheckDisable) {
            SetUpgradeMark(FConnection);
            if (!FModule.Checktables() && !FView.DeveloperMode)
                return TStepEnd::Refused;
        }
        // A new connection forgets what the drivers learnt of the old
        // structure. The check confirms before its first change: without
        // one there is nothing to forget, and a second attach would cost as
        // much as the first.
        if (!FModule.nmcMain.AskPending)
            FModule.OpenDatabaseByPrgData();
        // The live structure is read on the connection the program goes on
        // with: read before the new one, it went with the old one, and a
        // question for a table afterwards met no structure and took every
        // table for present.
        FModule.CheckExistsTables();
        return TStepEnd::Done;
    case stUDFs:
        if (!TzdCustomSQLCreator::Execute<TzdUDFCreator>(provider, StatusToLog(), beforeMetaUpdate)) {
            DGS().LogDBInfo();
            DGS().LogXML(QStringLiteral("UDFCreator"), QString(), QStringLiteral("Fehlgeschlagen"));
            MsgBox(nullptr, MessageText(kSteps[stUDFs].Lead), MB_OK | MB_ICONERROR);
            return TStepEnd::Failed;
        }
        return TStepEnd::Done;
    case stProcedures:
        TzdCustomSQLCreator::Execute<TzdStoredProcCreator>(provider, StatusToLog(), beforeMetaUpdate);
        // Before the grants, which give the program's role its rights on them.
        CreateMissingNumberRanges(FModule);
        return TStepEnd::Done;
    case stTriggers:
        TzdCustomSQLCreator::Execute<TzdTriggerCreator>(provider, StatusToLog(), beforeMetaUpdate);
        return TStepEnd::Done;
    case stRoles:
        TzdGrantCreator::Execute<TzdGrantCreator>(provider, StatusToLog());
        return TStepEnd::Done;
    case stInitialise:
        // The query models prepare their statements on first use: a start
        // that opens no list prepares nothing it does not need.
        return TStepEnd::Done;
    default:
        return TStepEnd::Done;
    }
}

void TOpenSequence::MendUnfinishedUpgrade()
{
    const TPrgData &prg = PrgData();
    Log(QStringLiteral("Die letzte Aktualisierung der Datenbank wurde nicht beendet: die Datenbank wird geprüft."));
    TVavoraror &log = DGS();
    try {
        TFBValidationService service(prg.DBServer, prg.DBUser, prg.DBPassword);
        // The full validation releases the pages that were allocated and
        // never linked (it writes unless told to read only); records stay
        // as they are.
        const QStringList lines = service.Repair(prg.DBName, FBRepairOptionFlag(QStringLiteral("ValidateFull")),
                                                 [this](const QString &line) { Log(line); });
        log.LogXML(QStringLiteral("UnfertigeAktualisierung"), XMLLogAttribute(QStringLiteral("Datenbank"), FConnection),
                   XMLLogText(lines.isEmpty() ? QStringLiteral("geprüft, ohne Befund") : lines.join(QStringLiteral("\r\n"))));
        ClearUpgradeMark(FConnection);
    } catch (const Exception &e) {
        // The open goes on; the next start tries again.
        Log(QStringLiteral("Die Datenbank konnte nicht geprüft werden: ") + e.Message());
        log.LogException(e, QStringLiteral("Prüfung nach unfertiger Aktualisierung"));
    }
}

void TOpenSequence::Connect()
{
    TPrgData &prg = PrgData();
    if (!prg.DBServer.isEmpty() || FLocalServerTried) {
        FModule.OpenDatabaseByPrgData();
        return;
    }
    std::exception_ptr inProcess;
    try {
        FModule.OpenDatabaseByPrgData();
        return;
    } catch (const EEngineNoAnswer &) {
        throw; // the engine here hangs: no server would change that
    } catch (const Exception &) {
        inProcess = std::current_exception();
    }
    FLocalServerTried = true;
    prg.DBServer = FView.LocalServer ? FView.LocalServer() : PrgComputerName();
    try {
        FModule.OpenDatabaseByPrgData();
    } catch (const Exception &) {
        // The computer is no server of this file: the in-process error says more.
        prg.DBServer.clear();
        std::rethrow_exception(inProcess);
    }
    if (!prg.UsedDataIniPfad.isEmpty())
        prg.WriteDBServerToDataini(prg.WritableDataIniPfad());
}

QString FileProblemExplanation(const Exception &e)
{
    const auto *error = dynamic_cast<const EDatabaseError *>(&e);
    return error ? FBFileProblemExplanation(error->FileProblem()) : QString();
}

// The error's text as the database gave it: the explanation, which the
// message says above it, is not repeated.
QString DatabaseDetails(const Exception &e)
{
    const auto *error = dynamic_cast<const EDatabaseError *>(&e);
    return error ? FBMessageBesideExplanation(*error) : e.Message();
}

// A file the user can mend himself (one he may not write, a damaged one,
// a full disk, one open in another program): what to do, instead of the
// support's diagnosis.
QString FileProblemMessage(const Exception &e, const QString &database, const QString &logFile)
{
    const QString explanation = FileProblemExplanation(e);
    if (explanation.isEmpty())
        return QString();
    return Format(MessageText(kFileProblem), {database, explanation, DatabaseDetails(e), logFile});
}

TStepEnd TOpenSequence::HandleFailure(int step, const Exception &e)
{
    if (dynamic_cast<const EDBCheckAbort *>(&e))
        return TStepEnd::Refused;

    TVavoraror &log = DGS();
    log.LogDBInfo();
    log.LogSQLConnectionParams(FModule.sconMain.Params());
    log.LogException(e, MessageText(kSteps[step].Caption));

    // The engine hangs on another program's lock: what it waited for and
    // where the lock lies is all the user can act on; a diagnosis would
    // only call into the engine again.
    if (dynamic_cast<const EEngineNoAnswer *>(&e)) {
        MsgBox(nullptr, e.Message() + QStringLiteral("\r\n\r\n") + Format(MessageText(kLogLine), {log.LogFileName()}),
               MB_OK | MB_ICONERROR);
        return TStepEnd::Failed;
    }
    if (const auto *error = dynamic_cast<const EDatabaseError *>(&e);
        error && error->FileProblem() == EDatabaseError::TFileProblem::Damaged && FView.RestoreBackup)
        return OfferRestore(e, log.LogFileName());
    if (const QString problem = FileProblemMessage(e, FConnection, log.LogFileName()); !problem.isEmpty()) {
        MsgBox(nullptr, problem, MB_OK | MB_ICONERROR);
        return TStepEnd::Failed;
    }
    QString message;
    if (*kSteps[step].Lead)
        message = MessageText(kSteps[step].Lead) + QStringLiteral("\r\n");
    message += Format(MessageText(kErrorLine), {ExceptionClassName(e), e.Message()})
               + Format(MessageText(kLogLine), {log.LogFileName()});
    if (PointsToBlockedConnection(e.Message()))
        message += QStringLiteral("\r\n\r\n") + MessageText(kFirewallHint);
    message += MessageText(kClosingSentence);
    MsgBox(nullptr, message, MB_OK | MB_ICONERROR);

    if (step == stConnect && !FDiagnosisShown && FView.ShowDiagnosis) {
        FDiagnosisShown = true;
        FView.ShowDiagnosis(message);
        if (FModule.ndpMain.ActiveFactory() && FModule.ndpMain.Get_Connected())
            return TStepEnd::Repeat;
    }
    if (step == stTables) {
        try {
            FModule.nmdMain.LogXMLMetaData();
        } catch (const Exception &) {
            // the structure could not be read either; the error is logged above
        }
    }
    return TStepEnd::Failed;
}

TStepEnd TOpenSequence::OfferRestore(const Exception &e, const QString &logFile)
{
    // "Ja" puts a backup in the company's place (the damaged file stays
    // beside it): a person answers it.
    if (MsgBoxKeepingData(nullptr, Format(MessageText(kDamagedRestore), {FConnection, DatabaseDetails(e), logFile}),
                          MB_YESNO | MB_ICONERROR, mrNo)
        != mrYes)
        return TStepEnd::Failed;
    // The restore replaces the file: no connection may stay on it.
    FModule.CloseDatabase();
    return FView.RestoreBackup() ? TStepEnd::Restart : TStepEnd::Failed;
}

} // namespace

QStringList OpenDatabaseStepCaptions()
{
    QStringList captions;
    for (const TStepTexts &step : kSteps)
        captions << MessageText(step.Caption);
    return captions;
}

TOpenDatabaseResult OpenDatabaseWithCheck(TdmBTKV &module, const TOpenDatabaseView &view)
{
    return TOpenSequence(module, view).Run();
}
