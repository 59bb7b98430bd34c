/*
 * Turns a stored e-mail address into a "mailto:" URL and hands it to the desktop, with MailToUrl
 * taking out the attachment parameters before SendMail passes the URL to ShellExecUrl and reports
 * a failure.
 */
#include "base/sendmail.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"

#include <QUrlQuery>

namespace {

const QString kMailTo = QStringLiteral("mailto:");

bool IsAttachment(const QString &key)
{
    return key.compare(QStringLiteral("attach"), Qt::CaseInsensitive) == 0
        || key.compare(QStringLiteral("attachment"), Qt::CaseInsensitive) == 0;
}

} // namespace

QUrl MailToUrl(const QString &address)
{
    QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.startsWith(kMailTo, Qt::CaseInsensitive))
        text.prepend(kMailTo);
    QUrl url(text, QUrl::TolerantMode);
    if (!url.hasQuery())
        return url;
    QUrlQuery query(url);
    bool dropped = false;
    // The key is decoded before it is compared, so "%61ttach=x" is dropped like "attach=x".
    // queryItems returns a list of its own, so the query can be changed inside the loop.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyEncoded))
        if (IsAttachment(QUrl::fromPercentEncoding(key.toUtf8()))) {
            query.removeAllQueryItems(key);
            dropped = true;
        }
    if (dropped) {
        // A null query string takes the "?" away as well.
        if (query.isEmpty())
            url.setQuery(QString());
        else
            url.setQuery(query);
    }
    return url;
}

bool SendMail(const QString &address)
{
    const QUrl url = MailToUrl(address);
    if (url.isEmpty())
        return false;
    if (ShellExecUrl(url) == kShellExecOk)
        return true;
    MsgError(Format(QStringLiteral("Für die E-Mail-Adresse \"%s\" konnte kein E-Mail-Programm geöffnet werden."),
                    address.trimmed()));
    return false;
}
