/*
 * Reads the update settings, fetches the version file with them and decides whether the version it
 * offers is later than the installed one. FetchVersionInfo hands the HTTP client's answer straight
 * to ParseVersionInfo, so a caller gets either a checked TVersionInfo or an exception.
 * IsNewerVersion is a separate step for the caller, and no result is kept between calls.
 */
#include "tools/webupdate.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVersionNumber>

namespace {

bool IsFourPartVersion(const QString &text)
{
    // Five digits per part at most keeps a number, up to 99999, well inside the int that
    // QVersionNumber compares.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}$"));
    return pattern.match(text).hasMatch();
}

} // namespace

TVersionInfo ParseVersionInfo(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw EVersionInfoError(kVersionInfoUnreadable);
    const QJsonObject object = document.object();
    TVersionInfo info;
    info.Version = object.value(QStringLiteral("Version")).toString().trimmed();
    info.Datum = QDate::fromString(object.value(QStringLiteral("Datum")).toString().trimmed(), Qt::ISODate);
    const QJsonValue whatsNew = object.value(QStringLiteral("WasIstNeu"));
    // A missing WasIstNeu is accepted and gives an empty text, while null or a number in its place
    // refuses the whole file.
    if (!IsFourPartVersion(info.Version) || !info.Datum.isValid() || !(whatsNew.isString() || whatsNew.isUndefined()))
        throw EVersionInfoError(kVersionInfoUnreadable);
    info.WasIstNeu = whatsNew.toString();
    return info;
}

bool IsNewerVersion(const QString &offered, const QString &installed)
{
    return QVersionNumber::compare(QVersionNumber::fromString(offered), QVersionNumber::fromString(installed)) > 0;
}

TUpdateConnect UpdateConnectOf(const QString &value)
{
    // Blanks around the value and its letter case go first, so " sh " gives
    // wucConnectSilentHangup.
    const QString mode = value.trimmed().toUpper();
    if (mode == u"N" || mode == u"S")
        return wucConnectSilent;
    if (mode == u"P")
        return wucConnectPrompt;
    if (mode == u"PH")
        return wucConnectPromptHangup;
    if (mode == u"SH")
        return wucConnectSilentHangup;
    return wucNoConnect;
}

TWebUpdateSettings ReadWebUpdateSettings()
{
    TBTSetup &setup = SysSetup();
    TWebUpdateSettings settings;
    settings.Url = QUrl(setup.ReadString(QStringLiteral("WebUpdateURL")).trimmed());
    settings.User = setup.ReadString(QStringLiteral("WebUpdateUser"));
    settings.Password = setup.ReadString(QStringLiteral("WebUpdatePassword"));
    settings.Connect = UpdateConnectOf(setup.ReadString(QStringLiteral("skInternetConnect")));
    settings.Proxy = SysSetupHttpProxy();
    return settings;
}

TVersionInfo FetchVersionInfo(const TWebUpdateSettings &settings, int timeoutMs)
{
    TzdHttpClient http;
    http.Proxy = settings.Proxy;
    http.TimeoutMs = timeoutMs;
    http.CaCertificates = settings.CaCertificates;
    // A login never travels in clear.
    if (settings.Url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0) {
        http.User = settings.User;
        http.Password = settings.Password;
    }
    return ParseVersionInfo(http.Get(settings.Url));
}
