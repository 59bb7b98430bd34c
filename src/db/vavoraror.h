#pragma once
// The diagnosis facility: the switches of "vavoraror.ini", the XML diagnosis
// log (one file per run in the log folder), the diagnostic statements of the
// support file and the SQL monitor of the Qt driver connection.

#include "base/stringlist.h"
#include "base/zdsynch.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <exception>
#include <memory>

class TZNSQLMonitor;

class TVavoraror {
public:
    TVavoraror();
    ~TVavoraror();
    TVavoraror(const TVavoraror &) = delete;
    TVavoraror &operator=(const TVavoraror &) = delete;

    // Switches (false unless vavoraror.ini or the settings window turns them on).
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
    const TStringList *SQLCommands() const { return FSQLCommands.get(); }

    void ReadVavoraror();
    bool OpenLog();
    void CloseLog();
    void WriteLog(const QString &text);
    void Log(const QString &text);
    void LogXMLTag(const QString &name, const QString &attributes);
    void LogXMLEndTag(const QString &name);
    void LogXML(const QString &name, const QString &attributes, const QString &content);
    QString MakeXMLTag(const QString &name, const QString &attributes, bool selfClosing) const;
    QString MakeXMLEndTag(const QString &name) const;
    QString MakeXML(const QString &name, const QString &attributes, const QString &content) const;
    void LogDBInfo();
    void LogException(const std::exception &e, const QString &remark);
    void LogExceptionEx(const std::exception &e, const QString &name, const QString &attributes,
                        const QString &extraText);
    void LogExceptionBody(const std::exception &e);
    int Get_LogID();
    void AfterSimpleConnect();
    void AfterFullConnect();
    void RunSQLCommands();
    void CreateSQLMonitor();
    bool Get_dbgDBSQLMonitor() const;
    bool Get_dbgDBGXDBSQLMonitor() const;
    void Set_dbgDBSQLMonitor(bool on);
    void Set_dbgDBGXDBSQLMonitor(bool on);

private:
    int FIndent = 1;
    int FLogID = 0;
    TzdCriticalSection FLogLock;
    std::unique_ptr<QFile> FLogStream;
    std::unique_ptr<TZNSQLMonitor> FSQLMonitor;
    std::unique_ptr<TStringList> FSQLCommands;
    QString FLogFileName;
};

// The process-wide instance, created at the first call.
TVavoraror &DGS();
// Ends the instance (program end): closes the log.
void FreeDGS();
