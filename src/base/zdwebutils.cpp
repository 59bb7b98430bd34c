/*
 * Opens an address either with the program found in the registry's browser command or, when there
 * is none or it is not wanted, through the shell's open action.
 */
#include "base/zdwebutils.h"

#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"

#include <QUrl>

QString BrowserProgramOfCommand(const QString &command)
{
    const QString text = Trim(command);
    if (text.startsWith(u'"')) {
        // For "/opt/my web/run" %1 the closing quote is at 16, giving the 15 characters between.
        // Without a closing quote the whole rest is taken.
        const qsizetype close = text.indexOf(u'"', 1);
        return close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

QString DefaultWebbrowser()
{
    return BrowserProgramOfCommand(
        RegReadString(HKEY_CLASSES_ROOT, QStringLiteral("http\\shell\\open\\command"), QString(), QString()));
}

bool Navigate(const QString &address, bool useDefaultBrowser)
{
    const QString browser = useDefaultBrowser ? DefaultWebbrowser() : QString();
    // Results above 32 mean success. A named browser that fails to start is reported as false; the
    // desktop is not tried.
    if (!browser.isEmpty())
        return ShellExecArguments(browser, {address}, QString()) > 32;
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && ShellExec(QStringLiteral("OPEN"), url.toString(QUrl::FullyEncoded), SW_SHOW) > 32;
}
