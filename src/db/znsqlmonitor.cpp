#include "db/znsqlmonitor.h"

#include "base/verove.h"
#include "db/debugviewer.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"

QString SQLTraceCategoryName(int category)
{
    static const char *const names[] = {"Prepare", "Execute", "Error", "STMT",    "Connect", "Transact",
                                        "Blob",    "Misc",    "Vendor", "DataIn", "DataOut"};
    if (category >= 0 && category < int(std::size(names)))
        return QString::fromLatin1(names[category]);
    return QStringLiteral("Kategorie %1").arg(category);
}

TZNSQLMonitor::TZNSQLMonitor(TVavoraror &log) : FLog(log) {}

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
        FLog.LogXML(QStringLiteral("SQL-Monitor"), QStringLiteral("Kategorie=\"%1\"").arg(XMLEncode(name)),
                    XMLLogText(dquotedstr(text)));
    if (dbgDBGXDBSQLMonitor)
        SendToDebugViewer(name + QStringLiteral(": ") + text);
}

// The wiring to the Qt driver layer's connection. That connection hands each
// traced event to a callback; until the layer offers one, no factory can be
// attached and the monitor stays silent (as it does on the native layer).
bool AttachSQLMonitor(TZNSQLMonitor &monitor, TZNDBProviderFactory &factory)
{
    Q_UNUSED(monitor);
    Q_UNUSED(factory);
    return false;
}
