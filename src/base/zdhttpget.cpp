/*
 * Runs HTTP requests on one curl handle per client and turns failed transfers, refused redirects
 * and error statuses into EzdSocketError. Request checks the address and headers, then loops: each
 * round fills a fresh TTransfer, Perform sets up the handle and runs it on a worker thread, and
 * Request judges the outcome as transport failure, redirect, error status or answer, in that
 * order. Redirects are followed here and not by curl, so that each hop decides anew about
 * credentials and method. The handle outlives a request, and with it the cookies and the options
 * set earlier.
 */
#include "base/zdhttpget.h"

#include "base/codepage.h"
#include "base/zdexception.h"

#include <QEventLoop>
#include <QThread>
#include <curl/curl.h>
#include <mutex>

namespace {

// Up to six transfers can run for one request: the first and five redirected ones. A redirect in
// the sixth answer raises.
constexpr int kMaxRedirects = 5;

void HttpGlobalInit()
{
    // The first client does this once for the process, also when several threads create clients at
    // the same time.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Asks for a host too, since "http:a.xml" is a valid URL that names no server. Both the first
// address and each redirect target must pass.
bool IsHttpScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool IsSecure(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

int DefaultPort(const QUrl &url)
{
    return url.port(IsSecure(url) ? 443 : 80);
}

bool SameServer(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && DefaultPort(a) == DefaultPort(b);
}

// Other statuses of the 300 range, such as 304, are not followed and end as ordinary answers.
bool IsRedirect(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// For a server that sends its status without the text.
QString StatusPhrase(long status)
{
    switch (status) {
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 405: return QStringLiteral("Method Not Allowed");
    case 500: return QStringLiteral("Internal Server Error");
    case 502: return QStringLiteral("Bad Gateway");
    case 503: return QStringLiteral("Service Unavailable");
    default: return QString();
    }
}

// Why a transfer failed, in the user's words: curl's own texts are English.
QString TransferFailure(CURLcode result, const QUrl &url)
{
    const QString server = url.host();
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Der Server \"%1\" wurde nicht gefunden. Bitte prüfen Sie die Adresse und die "
                              "Verbindung zum Internet.")
            .arg(server);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Der Proxy-Server wurde nicht gefunden. Bitte prüfen Sie die Proxy-Einstellungen.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Der Server \"%1\" nimmt keine Verbindung an.").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Der Server \"%1\" hat nicht rechtzeitig geantwortet.").arg(server);
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Die verschlüsselte Verbindung zum Server \"%1\" kam nicht zustande.").arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Das Zertifikat des Servers \"%1\" ist nicht vertrauenswürdig.").arg(server);
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Die Zertifikate der Zertifizierungsstellen konnten nicht gelesen werden.");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Der Server \"%1\" hat die Verbindung ohne Antwort beendet.").arg(server);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("Die Verbindung zum Server \"%1\" brach während der Übertragung ab.").arg(server);
    case CURLE_WEIRD_SERVER_REPLY:
        return QStringLiteral("Der Server \"%1\" antwortet nicht wie ein Web-Server.").arg(server);
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("Der Server \"%1\" leitet zu oft weiter.").arg(server);
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("Für die Übertragung reicht der Speicher nicht.");
    // A code without a text of its own keeps its number, so the cause can still be looked up.
    default:
        return QStringLiteral("Die Übertragung ist fehlgeschlagen (Fehler %1).").arg(int(result));
    }
}

// Owns the header list. curl_slist_append copies the text, so a temporary line will do, but the
// handle keeps only the list's address, so this object must outlive the transfer.
struct TCurlHeaders {
    curl_slist *List = nullptr;
    ~TCurlHeaders() { curl_slist_free_all(List); }
    void Add(const QByteArray &line) { List = curl_slist_append(List, line.constData()); }
};

// Owns the form body. It stays null for a GET, which curl_mime_free accepts.
struct TCurlMime {
    curl_mime *Mime = nullptr;
    ~TCurlMime() { curl_mime_free(Mime); }
};

// The status line of the last answer (after "100 Continue" comes the real
// one) and whether the blank line that ends its headers came.
struct THttpHead {
    QByteArray StatusLine;
    bool Done = false;
};

} // namespace

// Owns the curl handle. The header only names this type, which keeps curl's own header out of the
// files that include it.
struct TzdHttpClient::TCurl {
    CURL *Handle = nullptr;
    TCurl()
    {
        HttpGlobalInit();
        // When this fails the constructor throws, so no object with a null handle comes into
        // being.
        Handle = curl_easy_init();
        if (!Handle)
            throw EzdSocketError(QStringLiteral("Die Verbindung konnte nicht vorbereitet werden."));
        // An empty cookie file starts the cookie engine without a file: the
        // cookies a server sets live as long as this client.
        curl_easy_setopt(Handle, CURLOPT_COOKIEFILE, "");
    }
    ~TCurl() { curl_easy_cleanup(Handle); }
};

// What one round of Request gives to Perform and gets back. The fields from Body on are filled on
// the worker thread and may be read only after it has ended. A new object for each hop keeps a
// redirect's body out of the next answer.
struct TzdHttpClient::TTransfer {
    QByteArray Url;
    bool Post = false;
    bool Credentials = false; // Headers and Basic authentication go along
    const QList<THttpFormPart> *Parts = nullptr;

    QByteArray Body;
    THttpHead Head;
    CURLcode Result = CURLE_OK;
    long Status = 0;
    // -1, as curl reports it, means that no length was announced; such an answer cannot count as
    // complete after an error.
    curl_off_t Length = -1;
    QByteArray RedirectUrl;

    // The server said how long its answer is and all of it came.
    bool CompleteAnswer() const { return Head.Done && Status > 0 && Length >= 0 && Body.size() == Length; }
};

namespace {

// Called on the worker thread for each piece of the body. Returning any other number than was
// offered makes curl break off the transfer.
size_t HttpWriteBody(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

size_t HttpWriteHeader(char *data, size_t size, size_t count, void *target)
{
    auto *head = static_cast<THttpHead *>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    // curl hands over one header line per call. "HTTP/1.1 200 OK" is kept as "200 OK", and each
    // new status line starts the head over. The blank line after a 1xx status does not set Done,
    // because the real head is still to come.
    if (line.startsWith("HTTP/")) {
        head->StatusLine = line.mid(line.indexOf(' ') + 1).trimmed();
        head->Done = false;
    } else if (line.isEmpty() && !head->StatusLine.startsWith('1')) {
        head->Done = true;
    }
    return size * count;
}

} // namespace

TzdHttpClient::TzdHttpClient() : FCurl(std::make_unique<TCurl>()) {}

// Defined here because unique_ptr needs the complete TCurl to delete it.
TzdHttpClient::~TzdHttpClient() = default;

QString TzdHttpClient::DisplayUrl(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QByteArray TzdHttpClient::Get(const QUrl &url)
{
    return Request(url, nullptr);
}

QByteArray TzdHttpClient::Post(const QUrl &url, const QList<THttpFormPart> &parts)
{
    return Request(url, &parts);
}

QByteArray TzdHttpClient::Request(const QUrl &url, const QList<THttpFormPart> *parts)
{
    // Cleared before the checks, so a refused address leaves status 0 and no text instead of the
    // previous answer's.
    FStatusText.clear();
    FStatusCode = 0;
    FBody.clear();
    if (!IsHttpScheme(url))
        throw EzdSocketError(QStringLiteral("Die Adresse \"%1\" ist keine HTTP-Adresse.").arg(DisplayUrl(url)));
    // A line break would end the header early and turn the rest into a further line of the
    // request. The check runs before anything is sent.
    for (const auto &header : Headers)
        if (header.first.contains('\r') || header.first.contains('\n') || header.second.contains('\r')
            || header.second.contains('\n'))
            throw EzdSocketError(QStringLiteral("Eine Kopfzeile der Anfrage enthält einen Zeilenumbruch."));

    QUrl current = url;
    // Turns false at a 301, 302 or 303 and never back, so a 307 that follows a 302 is asked with
    // GET.
    bool post = parts != nullptr;
    for (int redirects = 0;; ++redirects) {
        TTransfer transfer;
        transfer.Url = current.toEncoded();
        transfer.Post = post;
        transfer.Parts = parts;
        // Compared with the first address, not the previous one: in a chain from A to B and back
        // to A, the last round carries the credentials again.
        transfer.Credentials = SameServer(url, current);
        Perform(transfer);
        // Must stand before the throws below, so that the caller can still read status and body
        // after an exception.
        FBody = transfer.Body;
        FStatusCode = int(transfer.Status);
        FStatusText = QString::fromLatin1(transfer.Head.StatusLine);
        // A bare "HTTP/1.1 404" arrives as "404" and becomes "404 Not Found". A status that
        // StatusPhrase does not know stays a number.
        if (FStatusText == QString::number(transfer.Status) && !StatusPhrase(transfer.Status).isEmpty())
            FStatusText += u' ' + StatusPhrase(transfer.Status);

        // With 120 bytes announced and received, a connection that breaks afterwards is ignored
        // and the status decides. With only 80 of them received, or no length announced, curl's
        // error raises.
        if (transfer.Result != CURLE_OK && !transfer.CompleteAnswer()) {
            const QString cause = TransferFailure(transfer.Result, current);
            throw EzdSocketError::CreateError(
                qint32(transfer.Result),
                (post ? QStringLiteral("Die Daten konnten nicht an %1 gesendet werden: %2")
                      : QStringLiteral("%1 konnte nicht geladen werden: %2"))
                    .arg(DisplayUrl(current), cause));
        }
        // A redirect status without a target falls through, and its body is returned like any
        // other answer.
        if (IsRedirect(transfer.Status) && !transfer.RedirectUrl.isEmpty()) {
            const QUrl next = QUrl::fromEncoded(transfer.RedirectUrl);
            if (redirects >= kMaxRedirects)
                throw EzdSocketError(
                    QStringLiteral("%1 leitet zu oft weiter.").arg(DisplayUrl(url)));
            // Checked at each hop, so an https address late in a chain cannot lead back to http
            // either.
            if (!IsHttpScheme(next) || (IsSecure(current) && !IsSecure(next)))
                throw EzdSocketError(QStringLiteral("%1 leitet auf die nicht erlaubte Adresse %2 weiter.")
                                         .arg(DisplayUrl(current), DisplayUrl(next)));
            // Browsers ask the new address of a moved form with GET, except
            // where the status says to send the form again.
            if (transfer.Status != 307 && transfer.Status != 308)
                post = false;
            current = next;
            continue;
        }
        if (transfer.Status >= 400)
            throw EzdSocketError::CreateError(
                qint32(transfer.Status),
                QStringLiteral("Der Server antwortet auf %1 mit \"%2\".").arg(DisplayUrl(current), FStatusText));
        return FBody;
    }
}

// Reports a failed transfer in transfer.Result and leaves the judgement to Request. Options stay
// in the handle between transfers, so a value that does not apply is set to null and not skipped;
// otherwise the login of one hop would go along to the next server.
void TzdHttpClient::Perform(TTransfer &transfer)
{
    CURL *curl = FCurl->Handle;
    curl_easy_setopt(curl, CURLOPT_URL, transfer.Url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // HTTP/1.1 answers carry the status text that callers look for.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Keeps curl from using signals for its time-outs, as they would concern the whole process
    // while the transfer runs on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(TimeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    // The two belong together: less than 1 byte per second over 600 seconds ends the transfer as a
    // time-out, also without a limit in TimeoutMs.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 600L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, HttpWriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.Body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, HttpWriteHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer.Head);
    // The first option checks the certificate against the authorities, the second that it was
    // issued for this host. Without the second, a valid certificate of another host would pass.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl reads the bytes in place, so CaCertificates must stay unchanged until the transfer
    // ends, although events are handled meanwhile.
    curl_blob authorities{const_cast<char *>(CaCertificates.constData()), size_t(CaCertificates.size()),
                          CURL_BLOB_NOCOPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, CaCertificates.isEmpty() ? nullptr : &authorities);

    // The option texts must live until the transfer is done. An empty proxy
    // host is none, also against a proxy taken from the environment.
    const QByteArray proxyHost = Proxy.Host.trimmed().toUtf8();
    const QByteArray proxyUser = Proxy.User.toUtf8();
    const QByteArray proxyPassword = Proxy.Password.toUtf8();
    // An empty text, not null: with null curl would look for a proxy in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyHost.constData());
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxyHost.isEmpty() ? 0 : Proxy.Port));
    const bool proxyLogin = !proxyHost.isEmpty() && !proxyUser.isEmpty();
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyLogin ? proxyUser.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyLogin ? proxyPassword.constData() : nullptr);

    const QByteArray user = ToAnsi(User);
    const QByteArray password = ToAnsi(Password);
    const bool basic = transfer.Credentials && (!User.isEmpty() || !Password.isEmpty());
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    curl_easy_setopt(curl, CURLOPT_USERNAME, basic ? user.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PASSWORD, basic ? password.constData() : nullptr);

    const QByteArray userAgent = UserAgent.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.isEmpty() ? nullptr : userAgent.constData());
    TCurlHeaders headers;
    if (!Accept.isEmpty())
        headers.Add("Accept: " + Accept);
    // For a form curl writes this header itself, with the boundary between the parts. A type given
    // here would replace it, and the server could not split the body.
    if (!transfer.Post && !ContentType.isEmpty())
        headers.Add("Content-Type: " + ContentType);
    // No "Expect: 100-continue": servers that do not know it would keep a
    // large form waiting.
    headers.Add("Expect:");
    if (transfer.Credentials)
        for (const auto &header : Headers)
            headers.Add(header.first + ": " + header.second);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.List);

    TCurlMime mime;
    if (transfer.Post) {
        mime.Mime = curl_mime_init(curl);
        for (const THttpFormPart &part : *transfer.Parts) {
            curl_mimepart *field = curl_mime_addpart(mime.Mime);
            curl_mime_name(field, part.Name.constData());
            // The size is passed along, so data with zero bytes in it goes out whole.
            curl_mime_data(field, part.Data.constData(), size_t(part.Data.size()));
            if (!part.FileName.isEmpty())
                curl_mime_filename(field, part.FileName.constData());
            if (!part.ContentType.isEmpty())
                curl_mime_type(field, part.ContentType.constData());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.Mime);
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    std::unique_ptr<QThread> worker(QThread::create([curl, &transfer] {
        transfer.Result = curl_easy_perform(curl);
        // Asked also after a failed transfer, because CompleteAnswer needs the status and the
        // length to tell whether the answer came in full.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.Status);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &transfer.Length);
        // The text belongs to the handle, so it is copied into the transfer. curl gives the
        // absolute address, also for a relative Location header.
        char *redirect = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect)
            transfer.RedirectUrl = redirect;
    }));
    QEventLoop loop;
    // The signal comes from another thread and is queued for this one, so a transfer that ends
    // before exec starts still ends the loop.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // Held-back input keeps a click from starting another request on the same handle midway.
    // Timers and other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The signal is sent shortly before the thread is really over, and a QThread must not be
    // destroyed while it runs.
    worker->wait();
    // Nothing of this request's lists may stay behind in the handle.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    // Cleared before the closing brace, where mime and headers free what the handle points to.
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
}

// The client lasts for this one request, so cookies and the connection end with it.
QByteArray HttpGet(const QUrl &url, const THttpProxy &proxy, int timeoutMs)
{
    TzdHttpClient client;
    client.Proxy = proxy;
    client.TimeoutMs = timeoutMs;
    return client.Get(url);
}
