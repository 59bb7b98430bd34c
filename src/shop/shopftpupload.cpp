/*
 * Stores one block of bytes as a file on an FTP server within a single libcurl session.
 * ShopFtpUpload checks the values, lists the commands to be sent before the transfer and sets up
 * the handle; Perform then runs the blocking call on a worker thread and waits for it in an event
 * loop. libcurl fetches the bytes through ReadSource and keeps pointers to the source, the command
 * list and the error buffer, so these locals must live until Perform returns. Failures leave as
 * EShopFtpError.
 */
#include "shop/shopftpupload.h"

#include "schema/setupobj.h"

#include <QEventLoop>
#include <QThread>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

constexpr long kFtpConnectSeconds = 30;
// A transfer that moves less than a byte a second for a minute has stalled.
constexpr long kFtpStallSeconds = 60;

// libcurl's global set-up has to precede the first handle, and the flag keeps it to one run even
// with several calling threads.
void FtpGlobalInit()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns the command list, which is therefore also freed when CommandArgument raises halfway through
// building it.
struct TFtpQuote {
    curl_slist *List = nullptr;
    ~TFtpQuote() { curl_slist_free_all(List); }
    // libcurl copies the text, so the temporary bytes may go at the end of the line; appending to
    // a null list starts one.
    void Add(const QString &command) { List = curl_slist_append(List, command.toUtf8().constData()); }
};

struct TFtpEasy {
    CURL *Curl = curl_easy_init();
    ~TFtpEasy() { curl_easy_cleanup(Curl); }
};

// The bytes of the upload, handed out as libcurl asks for them.
struct TFtpSource {
    const QByteArray *Data;
    qsizetype Pos = 0;
};

size_t ReadSource(char *buffer, size_t size, size_t count, void *user)
{
    auto *source = static_cast<TFtpSource *>(user);
    const qsizetype rest = source->Data->size() - source->Pos;
    // Hands out no more than the buffer holds: 40000 bytes with a buffer of 16384 go as 16384,
    // 16384 and 7232. After that it returns 0, which libcurl takes as the end of the data.
    const qsizetype n = qMin(rest, qsizetype(size * count));
    memcpy(buffer, source->Data->constData() + source->Pos, size_t(n));
    source->Pos += n;
    return size_t(n);
}

// "name:port" split; the port 21 when none is given.
QPair<QString, int> HostAndPort(const QString &host, int defaultPort)
{
    const QString trimmed = host.trimmed();
    const qsizetype colon = trimmed.lastIndexOf(u':');
    bool ok = false;
    // A port counts only after a non-empty name: "shop:2121" gives "shop" and 2121, while "shop"
    // keeps the default.
    const int port = colon > 0 ? trimmed.mid(colon + 1).toInt(&ok) : 0;
    if (ok && port > 0 && port < 65536)
        return {trimmed.left(colon), port};
    // A default of 0, as from an empty proxy port setting, becomes 21.
    return {trimmed, defaultPort > 0 ? defaultPort : 21};
}

QString HostText(const QPair<QString, int> &host)
{
    // The reverse of HostAndPort for the OPEN command: port 21 is left out, 2121 gives
    // "shop:2121".
    return host.second == 21 ? host.first : host.first + u':' + QString::number(host.second);
}

// No CR or LF may reach a command line of the session.
QString CommandArgument(const QString &value)
{
    // A line break ends an FTP command, so a value containing one would arrive as two commands.
    if (value.contains(u'\r') || value.contains(u'\n'))
        throw EShopFtpError(QStringLiteral("Ungültige Zeichen in den FTP-Zugangsdaten."));
    return value;
}

QString FtpFehlertext(CURLcode code, long antwort, const char *details)
{
    QString text;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: text = QStringLiteral("Der FTP-Server wurde nicht gefunden"); break;
    case CURLE_COULDNT_CONNECT: text = QStringLiteral("Keine Verbindung zum FTP-Server"); break;
    case CURLE_LOGIN_DENIED: text = QStringLiteral("Die Anmeldung am FTP-Server wurde abgelehnt"); break;
    case CURLE_QUOTE_ERROR: text = QStringLiteral("Der FTP-Server hat einen Befehl abgelehnt"); break;
    case CURLE_REMOTE_ACCESS_DENIED: text = QStringLiteral("Der Zugriff auf dem FTP-Server wurde verweigert"); break;
    case CURLE_UPLOAD_FAILED: text = QStringLiteral("Der FTP-Server hat die Datei nicht angenommen"); break;
    case CURLE_OPERATION_TIMEDOUT: text = QStringLiteral("Der FTP-Server antwortet nicht"); break;
    default: text = QStringLiteral("Die FTP-Übertragung ist fehlgeschlagen"); break;
    }
    // 0 means that no server answer was received, for instance when the connection failed. A
    // refused login reads "... wurde abgelehnt (Antwort 530)", followed by libcurl's own text if
    // there is one.
    if (antwort > 0)
        text += QStringLiteral(" (Antwort %1)").arg(antwort);
    if (details && *details)
        text += QStringLiteral(": ") + QString::fromLocal8Bit(details).trimmed();
    return text;
}

void Perform(CURL *curl, CURLcode &result)
{
    std::unique_ptr<QThread> worker(QThread::create([curl, &result] { result = curl_easy_perform(curl); }));
    QEventLoop loop;
    // Connected before the start, and delivered through the caller's event queue, so even a
    // transfer that ends before the loop runs still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Windows go on repainting, but clicks and keys are held back, so the user cannot start
    // something else in the middle of the upload.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes shortly before the thread has really ended, and a QThread must not
    // be destroyed while running. After this, result may be read.
    worker->wait();
}

} // namespace

// Fills only the passive mode and the proxy; host, login and folder stay as the caller set them.
void ShopFtpProxyAusSetup(TSetup &setup, TShopFtpZugang &zugang)
{
    zugang.Passiv = setup.ReadBool(QStringLiteral("FTPPassive"));
    zugang.ProxyHost = setup.ReadString(QStringLiteral("FTPProxyHost")).trimmed();
    zugang.ProxyPort = setup.ReadString(QStringLiteral("FTPProxyPort")).trimmed().toInt();
    // Unlike host and port, user and password are not trimmed, as blanks may belong to them.
    zugang.ProxyUser = setup.ReadString(QStringLiteral("FTPProxyUser"));
    zugang.ProxyPassword = setup.ReadString(QStringLiteral("FTPProxyPassword"));
}

void ShopFtpUpload(const TShopFtpZugang &zugang, const QString &dateiname, const QByteArray &inhalt)
{
    FtpGlobalInit();
    TFtpEasy easy;
    if (!easy.Curl)
        throw EShopFtpError(QStringLiteral("Die FTP-Übertragung konnte nicht gestartet werden"));
    CURL *curl = easy.Curl;
    const bool proxy = !zugang.ProxyHost.trimmed().isEmpty();
    const auto ziel = HostAndPort(zugang.Host, 21);
    // The address to connect to. With a proxy, ziel appears only in the OPEN command; a port
    // within ProxyHost wins over ProxyPort.
    const auto server = proxy ? HostAndPort(zugang.ProxyHost, zugang.ProxyPort) : ziel;

    // The folder is changed by a command of its own, so that a path with
    // blanks or several levels reaches the server as the user wrote it; the
    // file is then stored without further changes of folder.
    TFtpQuote quote;
    // These follow the login at the proxy and must precede CWD, which is meant for the shop's
    // server.
    if (proxy) {
        quote.Add(QStringLiteral("OPEN ") + CommandArgument(HostText(ziel)));
        quote.Add(QStringLiteral("USER ") + CommandArgument(zugang.User));
        quote.Add(QStringLiteral("PASS ") + CommandArgument(zugang.Password));
    }
    quote.Add(QStringLiteral("CWD ") + CommandArgument(zugang.Pfad.trimmed()));
    // The asterisk tells libcurl to go on if the command fails; without it a first upload, with
    // nothing to delete, would end in CURLE_QUOTE_ERROR.
    quote.Add(QStringLiteral("*DELE ") + CommandArgument(dateiname));

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(server.first);
    url.setPort(server.second);
    url.setPath(u'/' + dateiname);
    const QByteArray address = url.toEncoded();
    const QByteArray user = (proxy ? zugang.ProxyUser : zugang.User).toUtf8();
    const QByteArray password = (proxy ? zugang.ProxyPassword : zugang.Password).toUtf8();
    char fehler[CURL_ERROR_SIZE] = {};
    TFtpSource source{&inhalt};

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_QUOTE, quote.List);
    // Passive is libcurl's default, so only active mode needs an option; "-" lets it use the
    // machine's own address.
    if (!zugang.Passiv)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadSource);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(inhalt.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kFtpConnectSeconds);
    // Together with the time below this limits stalling, not duration: a slow upload may take as
    // long as it keeps moving.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kFtpStallSeconds);
    // Keeps libcurl from using signals for its timeouts, which would not suit a call on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehler);

    CURLcode result = CURLE_OK;
    Perform(curl, result);
    if (result != CURLE_OK) {
        long antwort = 0;
        // The server's last reply code, read while the handle still exists.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwort);
        throw EShopFtpError(FtpFehlertext(result, antwort, fehler));
    }
}
