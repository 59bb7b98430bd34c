// Placeholder until the diagnosis log is built: switches off, nothing written.
#include "db/vavoraror.h"

class TZNSQLMonitor {};

TVavoraror::TVavoraror() = default;
TVavoraror::~TVavoraror() = default;

void TVavoraror::ReadVavoraror() {}
bool TVavoraror::OpenLog() { return false; }
void TVavoraror::CloseLog() {}
void TVavoraror::WriteLog(const QString &) {}
void TVavoraror::Log(const QString &) {}
void TVavoraror::LogXMLTag(const QString &, const QString &) {}
void TVavoraror::LogXMLEndTag(const QString &) {}
void TVavoraror::LogXML(const QString &, const QString &, const QString &) {}
QString TVavoraror::MakeXMLTag(const QString &, const QString &, bool) const { return {}; }
QString TVavoraror::MakeXMLEndTag(const QString &) const { return {}; }
QString TVavoraror::MakeXML(const QString &, const QString &, const QString &) const { return {}; }
void TVavoraror::LogDBInfo() {}
void TVavoraror::LogException(const std::exception &, const QString &) {}
void TVavoraror::LogExceptionEx(const std::exception &, const QString &, const QString &, const QString &) {}
void TVavoraror::LogExceptionBody(const std::exception &) {}
int TVavoraror::Get_LogID() { return ++FLogID; }
void TVavoraror::AfterSimpleConnect() {}
void TVavoraror::AfterFullConnect() {}
void TVavoraror::RunSQLCommands() {}
void TVavoraror::CreateSQLMonitor() {}
bool TVavoraror::Get_dbgDBSQLMonitor() const { return false; }
bool TVavoraror::Get_dbgDBGXDBSQLMonitor() const { return false; }
void TVavoraror::Set_dbgDBSQLMonitor(bool) {}
void TVavoraror::Set_dbgDBGXDBSQLMonitor(bool) {}

namespace {
std::unique_ptr<TVavoraror> &Instance()
{
    static std::unique_ptr<TVavoraror> instance;
    return instance;
}
} // namespace

TVavoraror &DGS()
{
    if (!Instance())
        Instance() = std::make_unique<TVavoraror>();
    return *Instance();
}

void FreeDGS()
{
    Instance().reset();
}
