#pragma once
// The diagnosis log: the switches of "vavoraror.ini" and the XML diagnosis
// log (one file per run in the log folder). Every layer writes through it, so
// it knows nothing of the database providers: what the diagnosis does on the
// database (the diagnostic statements of the support file, the SQL monitor of
// the Qt driver connection) is the diagnostics runner's (diagnosticsrunner.h),
// which runs the statements this log reads.
//
// Files:
//   vavoraror.ini  read from the program folder; when it is not there, from
//                  the program's data folder (where a user can put it on
//                  Linux, the program folder belonging to root).
//   the log        "DGS yyyyMMdd hhmmss.xml" in ApplicationLogPath() (a name
//                  taken in the same second gets " (2)" etc.; created
//                  when missing); when that folder cannot be made, in "Log/"
//                  below the user's documents; otherwise no log at all.
//                  Windows-1252 with CR LF, opened at the first entry (also
//                  without vavoraror.ini) and written unbuffered, so a crash
//                  loses nothing that was logged before it.
//
// Entries are XML elements with a "Zeit" attribute, indented by their depth.
// The element functions write their texts unchanged: whoever logs text that
// comes from data or messages escapes it with XMLLogText (contents) or
// XMLEncode of base/verove.h (attribute values). Passwords never reach the
// log: connection parameters are logged masked, and every entry has the
// value of each password-like key ("PASS=...") replaced by "***" as it is
// written (base/secrettext.h). The log and its folder are the user's alone.
//
// Diagnostic statements ("SQL-Commands") only read: see diagnosticsrunner.h.

#include "base/stringlist.h"
#include "base/zdsynch.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <atomic>
#include <exception>
#include <memory>

class TzdCustomIniFile;

// Content text for a log element: "&", "<" and ">" escaped, characters
// outside ASCII as character references, quotes kept as they are.
QString XMLLogText(const QString &text);
// name="value" for an element's attributes, the value escaped.
QString XMLLogAttribute(const QString &name, const QString &value);

// The log file: always newly created (an existing file of the name is
// replaced), written without buffering. Raises EFCreateError when the file
// cannot be created.
class TVavorarorStream : public QFile {
public:
    explicit TVavorarorStream(const QString &fileName);
};

class TVavoraror {
public:
    TVavoraror();
    ~TVavoraror();
    TVavoraror(const TVavoraror &) = delete;
    TVavoraror &operator=(const TVavoraror &) = delete;

    // Switches (false unless vavoraror.ini or the settings window turns them
    // on). The SQL monitor's two switches live in the monitor (diagnosticsrunner.h).
    bool dbgActions = false;
    bool dbgActive = false;
    bool dbgDBEdit = false;
    bool dbgMCLogBox = false;
    bool dbgDBGXDBPrepareDataset = false;
    bool dbgDBInfo = false;
    bool dbgDBLock = false;
    bool dbgTATimeout = false;
    QTime dbgTATimer;
    bool dbgDBTransaction = false;
    bool dbgEBay = false;
    bool dbgLogGXDB = false;
    bool dbgListLabel = false;
    bool dbgObjects = false;
    bool dbgShopschnittstelle = false;
    bool dbgStatusbar = false;
    bool dbgTapi = false;
    bool dbgTapiDevice = false;
    bool dbgTapiExtended = false;
    bool dbgOnce = false;
    bool dbgNoMsgBox = false;
    bool dbgWindows = false;
    bool SQLInSimpleConnect = false;
    QString EMail;

    int Indent() const { return FIndent; }
    const QString &LogFileName() const { return FLogFileName; }
    // The diagnostic statements of vavoraror.ini as name=value lines; none
    // when it has no "SQL-Commands" (or they failed their checksum).
    const TStringList *SQLCommands() const { return FSQLCommands.get(); }
    // After a run with dbgOnce: the statements serve one start only.
    void DropSQLCommands() { FSQLCommands.reset(); }
    bool LogOpen() const { return bool(FLogStream); }

    // The vavoraror.ini that ReadVavoraror reads; empty when there is none.
    QString VavorarorIniFile() const;
    // The switches and statements of the file (the monitor's switches are
    // the runner's: TDiagnosticsRunner::ReadVavoraror reads both).
    void ReadVavoraror();
    bool OpenLog();
    // Closes the log and offers it by mail when EMail is set.
    void CloseLog();
    void WriteLog(const QString &text);
    void Log(const QString &text);
    void LogXMLTag(const QString &name, const QString &attributes);
    void LogXMLEndTag(const QString &name);
    void LogXML(const QString &name, const QString &attributes, const QString &content);
    // A "Hinweis" element with the text escaped.
    void LogNote(const QString &text);
    QString MakeXMLTag(const QString &name, const QString &attributes, bool selfClosing) const;
    QString MakeXMLEndTag(const QString &name) const;
    QString MakeXML(const QString &name, const QString &attributes, const QString &content) const;
    void LogDBInfo();
    void LogException(const std::exception &e, const QString &remark);
    void LogExceptionEx(const std::exception &e, const QString &name, const QString &attributes,
                        const QString &extraText);
    void LogExceptionBody(const std::exception &e);
    // A connection's parameters (name=value lines, TSQLConnection::Params)
    // as "SQLConnectionParams"; user names and passwords appear as "***".
    void LogSQLConnectionParams(const TStringList &params);
    int Get_LogID();

private:
    std::unique_ptr<TVavorarorStream> CreateLogStream(const QString &stem);
    QString LogFolder() const;
    void CloseLogFile(bool &closed);
    void OfferMail();
    bool ReadSQLCommands(TzdCustomIniFile &ini);
    void RenameForOnce(const QString &iniFile);

    std::atomic<int> FIndent{1};
    std::atomic<int> FLogID{0};
    TzdCriticalSection FLogLock;
    std::unique_ptr<TVavorarorStream> FLogStream;
    std::unique_ptr<TStringList> FSQLCommands;
    QString FLogFileName;
    bool FOpenFailureShown = false; // the creation error is shown once per run
};

// The process-wide instance, created at the first call (from any thread); it
// receives the base library's diagnosis entries (diagnosissink.h) and the
// program data's report of a missing database name (prgdata.h) while it
// exists.
TVavoraror &DGS();
// Ends the instance at program end, while the application still runs: closes
// the log (with the mail offer). A later DGS() builds a new one. Nobody may
// be using the instance meanwhile.
void FreeDGS();
