#include "db/diagnosticsrunner.h"

#include "base/format.h"
#include "base/verove.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "db/diagnosticsql.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "db/znsqlmonitor.h"

namespace {

// A field name as an element name: XML names allow letters, digits, "_",
// "-" and "." and begin with a letter or "_"; Firebird's "$" and blanks in
// quoted names become "_".
QString ElementName(const QString &fieldName)
{
    QString name;
    for (const QChar c : fieldName)
        name += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : u'_';
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_'))
        name.prepend(u'_');
    return name;
}

} // namespace

TDiagnosticsRunner::TDiagnosticsRunner(TVavoraror *log) : FLog(log) {}

TDiagnosticsRunner::~TDiagnosticsRunner() = default;

TVavoraror &TDiagnosticsRunner::Log() const
{
    return FLog ? *FLog : DGS();
}

void TDiagnosticsRunner::ReadVavoraror()
{
    // Read first: with "Once" the log's reading renames the file.
    bool logMonitor = false, viewerMonitor = false;
    const QString fileName = Log().VavorarorIniFile();
    if (!fileName.isEmpty()) {
        TzdIniFile ini(fileName);
        ini.ErrorMode = TzdCustomIniFile::emIgnore; // an unreadable file counts as missing
        logMonitor = ini.ReadBool(QStringLiteral("Debug"), QStringLiteral("SQLMonitor"));
        viewerMonitor = ini.ReadBool(QStringLiteral("GXDebug"), QStringLiteral("SQLMonitor"));
    }
    Log().ReadVavoraror();
    Set_dbgDBSQLMonitor(logMonitor);
    Set_dbgDBGXDBSQLMonitor(viewerMonitor);
}

// ---- diagnostic statements -------------------------------------------------------------

void TDiagnosticsRunner::AfterSimpleConnect()
{
    if (Log().SQLInSimpleConnect)
        RunSQLCommands();
}

void TDiagnosticsRunner::AfterFullConnect()
{
    if (!Log().SQLInSimpleConnect)
        RunSQLCommands();
}

void TDiagnosticsRunner::RunSQLCommands()
{
    TVavoraror &log = Log();
    if (!log.SQLCommands() || log.SQLCommands()->IsEmpty())
        return;
    TZNDBProvider *provider = PrgData().Provider;
    if (!provider) {
        log.LogNote(QStringLiteral("Keine Datenbankverbindung: die Diagnose-Abfragen wurden nicht ausgeführt."));
        return;
    }
    if (ConfirmSQLCommands(log.SQLCommands()->Count()))
        RunConfirmedSQLCommands(*provider);
    else
        log.LogNote(QStringLiteral("Die Diagnose-Abfragen wurden vom Benutzer nicht freigegeben."));
    if (log.dbgOnce)
        log.DropSQLCommands();
}

bool TDiagnosticsRunner::ConfirmSQLCommands(int count)
{
    return MsgBox(Format(QStringLiteral("Die Diagnosedatei %s enthält %d SQL-Abfragen zur Fehlersuche.\r\nSollen diese "
                                        "jetzt (nur lesend) auf der Datenbank ausgeführt werden?"),
                         QStringLiteral("vavoraror.ini"), count),
                  MB_YESNO | MB_ICONQUESTION)
           == mrYes;
}

// One transaction for all statements, rolled back at the end: whatever a
// select sets off on the server is undone. Inside someone else's transaction
// that would take his work along, so then nothing runs.
void TDiagnosticsRunner::RunConfirmedSQLCommands(TZNDBProvider &provider)
{
    TVavoraror &log = Log();
    try {
        if (provider.Get_InTransaction()) {
            log.LogNote(QStringLiteral("Eine Transaktion ist offen: die Diagnose-Abfragen wurden nicht ausgeführt."));
            return;
        }
        provider.StartTransaction();
    } catch (const std::exception &e) {
        log.LogExceptionEx(e, QStringLiteral("SQL-Exec-Fehler"), QString(), QString());
        return;
    }
    try {
        std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(QString(), false);
        const TStringList commands(*log.SQLCommands()); // a log entry may not change the list under our feet
        for (int i = 0; i < commands.Count(); ++i)
            if (!RunSQLCommand(*query, commands.Names(i), commands.ValueFromIndex(i)))
                break;
    } catch (const std::exception &e) {
        log.LogExceptionEx(e, QStringLiteral("SQL-Exec-Fehler"), QString(), QString());
    }
    try {
        provider.Rollback();
    } catch (const std::exception &e) {
        log.LogExceptionEx(e, QStringLiteral("SQL-Exec-Fehler"), QString(), QString());
    }
}

// False when the statement failed and the run has to end.
bool TDiagnosticsRunner::RunSQLCommand(TZNDBQuery &query, const QString &key, const QString &sql)
{
    if (key.isEmpty() || sql.isEmpty())
        return true;
    QString name = key;
    const bool mayFail = name.startsWith(u'@');
    if (mayFail)
        name.remove(0, 1);
    if (!name.startsWith(QStringLiteral("EXEC"), Qt::CaseInsensitive)
        && !name.startsWith(QStringLiteral("QUERY"), Qt::CaseInsensitive)) {
        MsgBox(QStringLiteral("Vavoraror Fehler #2"));
        return true;
    }
    TVavoraror &log = Log();
    const QString problem = ReadOnlySelectProblem(sql);
    if (!problem.isEmpty()) {
        log.LogXMLTag(QStringLiteral("SQL-Abgelehnt"), XMLLogAttribute(QStringLiteral("Key"), name));
        log.LogXML(QStringLiteral("Command"), QString(), XMLLogText(sql));
        log.LogXML(QStringLiteral("Grund"), QString(), XMLLogText(problem));
        log.LogXMLEndTag(QStringLiteral("SQL-Abgelehnt"));
        return true;
    }
    try {
        RunQuery(query, name, sql);
    } catch (const std::exception &e) {
        log.LogXMLTag(QStringLiteral("SQL-Exec-Fehler"), XMLLogAttribute(QStringLiteral("Key"), name));
        log.LogXML(QStringLiteral("Command"), QString(), XMLLogText(sql));
        log.LogExceptionBody(e);
        log.LogXMLEndTag(QStringLiteral("SQL-Exec-Fehler"));
        return mayFail;
    }
    return true;
}

// Every row is read before anything is written, so a failing fetch leaves
// no element half open in the log. Rows are read forwards only: the query
// of a layer may be a forward-only one.
void TDiagnosticsRunner::RunQuery(TZNDBQuery &query, const QString &name, const QString &sql)
{
    TDataSet &data = query.Dataset();
    data.Close();
    query.Set_ParamCheck(false);
    query.Set_Commandtext(sql);
    data.Open();
    QStringList columns;
    for (int i = 0; i < data.FieldCount(); ++i)
        columns << ElementName(data.Fields()[i].FieldName());
    QList<QStringList> rows;
    for (; !data.Eof(); data.Next()) {
        QStringList values;
        for (int i = 0; i < data.FieldCount(); ++i)
            values << XMLLogText(data.Fields()[i].AsString());
        rows << values;
    }
    data.Close();

    TVavoraror &log = Log();
    log.LogXMLTag(QStringLiteral("SQL-Query"), XMLLogAttribute(QStringLiteral("Key"), name));
    log.LogXML(QStringLiteral("Command"), QString(), XMLLogText(sql));
    log.LogXMLTag(QStringLiteral("Rows"), QString());
    for (const QStringList &values : rows) {
        log.LogXMLTag(QStringLiteral("Row"), QString());
        for (qsizetype i = 0; i < columns.size(); ++i)
            log.LogXML(columns[i], QString(), values[i]);
        log.LogXMLEndTag(QStringLiteral("Row"));
    }
    log.LogXMLEndTag(QStringLiteral("Rows"));
    log.LogXML(QStringLiteral("RowCount"), QString(), QString::number(rows.size()));
    log.LogXMLEndTag(QStringLiteral("SQL-Query"));
}

// ---- SQL monitor -------------------------------------------------------------------------

void TDiagnosticsRunner::CreateSQLMonitor()
{
    if (!FSQLMonitor)
        FSQLMonitor = std::make_unique<TZNSQLMonitor>(FLog);
    FSQLMonitor->MaxTraceCount = 0;
    TZNDBProvider *provider = PrgData().Provider;
    if (!FSQLMonitor->Attached() && provider && provider->ActiveFactory())
        AttachSQLMonitor(*FSQLMonitor, *provider->ActiveFactory());
}

bool TDiagnosticsRunner::Get_dbgDBSQLMonitor() const
{
    return FSQLMonitor && FSQLMonitor->dbgDBSQLMonitor;
}

bool TDiagnosticsRunner::Get_dbgDBGXDBSQLMonitor() const
{
    return FSQLMonitor && FSQLMonitor->dbgDBGXDBSQLMonitor;
}

void TDiagnosticsRunner::Set_dbgDBSQLMonitor(bool on)
{
    SetMonitorSwitch(&TZNSQLMonitor::dbgDBSQLMonitor, on);
}

void TDiagnosticsRunner::Set_dbgDBGXDBSQLMonitor(bool on)
{
    SetMonitorSwitch(&TZNSQLMonitor::dbgDBGXDBSQLMonitor, on);
}

void TDiagnosticsRunner::SetMonitorSwitch(bool TZNSQLMonitor::*monitorSwitch, bool on)
{
    if (!FSQLMonitor && !on)
        return;
    if (!FSQLMonitor)
        CreateSQLMonitor();
    (*FSQLMonitor).*monitorSwitch = on;
    if (FSQLMonitor->Attached())
        FSQLMonitor->SetActive(true);
}

// ---- the process-wide runner -----------------------------------------------------------------

TDiagnosticsRunner &DiagnosticsRunner()
{
    // Never destroyed: its monitor may still be tied to a connection when
    // static destruction begins, and detaching then could touch what is gone.
    static auto *runner = new TDiagnosticsRunner();
    return *runner;
}
