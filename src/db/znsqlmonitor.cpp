#include "db/znsqlmonitor.h"

#include "base/verove.h"
#include "db/debugviewer.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "db/znproviderdbx.h"

#include <memory>

QString SQLTraceCategoryName(int category)
{
    static const char *const names[] = {"Prepare", "Execute", "Error", "STMT",    "Connect", "Transact",
                                        "Blob",    "Misc",    "Vendor", "DataIn", "DataOut"};
    if (category >= 0 && category < int(std::size(names)))
        return QString::fromLatin1(names[category]);
    return QStringLiteral("Kategorie %1").arg(category);
}

TZNSQLMonitor::TZNSQLMonitor(TVavoraror *log) : FLog(log) {}

TZNSQLMonitor::~TZNSQLMonitor()
{
    Detach();
}

void TZNSQLMonitor::SetAttachment(std::function<void()> detach)
{
    Detach();
    FDetach = std::move(detach);
}

void TZNSQLMonitor::Detach()
{
    if (FDetach) {
        const std::function<void()> detach = std::move(FDetach);
        FDetach = nullptr;
        detach();
    }
    FActive = false;
}

TVavoraror &TZNSQLMonitor::Log() const
{
    return FLog ? *FLog : DGS();
}

void TZNSQLMonitor::Trace(int category, const QString &text)
{
    if (!FActive)
        return;
    if (OnTrace)
        OnTrace(category, text);
    if (!dbgDBSQLMonitor && !dbgDBGXDBSQLMonitor)
        return;
    const QString name = SQLTraceCategoryName(category);
    if (dbgDBSQLMonitor)
        Log().LogXML(QStringLiteral("SQL-Monitor"), QStringLiteral("Kategorie=\"%1\"").arg(XMLEncode(name)),
                    XMLLogText(dquotedstr(text)));
    if (dbgDBGXDBSQLMonitor)
        SendToDebugViewer(name + QStringLiteral(": ") + text);
}

namespace {

// The tie between a monitor and the connection it listens to. It hears when
// the connection goes away first, so that detaching later touches nothing
// that is gone. The connection's own trace handler, if it had one, is kept
// and called before the monitor, and restored when the monitor detaches.
class TMonitorLink final : public TSQLConnectionClient {
public:
    TMonitorLink(TSQLConnection &connection, TZNSQLMonitor &monitor)
        : FConnection(&connection), FPrevious(connection.OnTrace)
    {
        connection.AddClient(this);
        connection.OnTrace = [previous = FPrevious, &monitor](TTraceCategory category, const QString &text) {
            if (previous)
                previous(category, text);
            monitor.Trace(int(category), text);
        };
    }
    ~TMonitorLink() { Release(); }
    TMonitorLink(const TMonitorLink &) = delete;
    TMonitorLink &operator=(const TMonitorLink &) = delete;

    void Release()
    {
        if (!FConnection)
            return;
        FConnection->OnTrace = FPrevious;
        FConnection->RemoveClient(this);
        FConnection = nullptr;
    }

private:
    void ConnectionDestroying(TSQLConnection &) override { FConnection = nullptr; }

    TSQLConnection *FConnection;
    TSQLConnection::TTraceEvent FPrevious;
};

} // namespace

bool AttachSQLMonitor(TZNSQLMonitor &monitor, TZNDBProviderFactory &factory)
{
    auto *dbx = dynamic_cast<TZNDBDBXProviderFactory *>(&factory);
    if (!dbx || !dbx->SQLConnection())
        return false;
    monitor.Detach(); // first, so that a handler it installed is back in place
    auto link = std::make_shared<TMonitorLink>(*dbx->SQLConnection(), monitor);
    monitor.SetAttachment([link] { link->Release(); });
    return true;
}
