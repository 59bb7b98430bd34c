#include "base/zdhttpget.h"

#include "base/zdexception.h"

#include <QEventLoop>
#include <QThread>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

struct THttpTransfer {
    QByteArray Body;
    CURLcode Result = CURLE_OK;
    long Status = 0;
    char Error[CURL_ERROR_SIZE] = {};
};

size_t HttpGetWrite(char *data, size_t size, size_t count, void *target)
{
    static_cast<THttpTransfer *>(target)->Body.append(data, qsizetype(size * count));
    return size * count;
}

void HttpGetPerform(CURL *curl, THttpTransfer &transfer)
{
    transfer.Result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.Status);
}

void HttpGetSetUp(CURL *curl, const QByteArray &url, const QByteArray &proxyHost, const QByteArray &proxyUser,
                  const QByteArray &proxyPassword, int proxyPort, bool secure, int timeoutMs, THttpTransfer &transfer)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, HttpGetWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.Error);
    // Settings may hold a proxy for every program; an empty host is none,
    // also against a proxy taken from the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxyHost.constData());
    if (!proxyHost.isEmpty()) {
        if (proxyPort > 0)
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxyPort));
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    }
}

} // namespace

QByteArray HttpGet(const QUrl &url, const THttpProxy &proxy, int timeoutMs)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        throw EzdSocketError(QStringLiteral("Die Adresse \"%1\" ist keine HTTP-Adresse.").arg(url.toString()));

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw EzdSocketError(QStringLiteral("Die Verbindung konnte nicht vorbereitet werden."));
    // The option texts must live until the transfer is done.
    const QByteArray address = url.toEncoded();
    const QByteArray proxyHost = proxy.Host.trimmed().toUtf8();
    const QByteArray proxyUser = proxy.User.toUtf8();
    const QByteArray proxyPassword = proxy.Password.toUtf8();
    THttpTransfer transfer;
    HttpGetSetUp(curl.get(), address, proxyHost, proxyUser, proxyPassword, proxy.Port,
                 scheme == QLatin1String("https"), timeoutMs, transfer);

    std::unique_ptr<QThread> worker(QThread::create([&] { HttpGetPerform(curl.get(), transfer); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();

    if (transfer.Result == CURLE_OK && transfer.Status >= 400)
        throw EzdSocketError::CreateError(
            qint32(transfer.Status),
            QStringLiteral("Der Server antwortet auf %1 mit dem Status %2.").arg(url.toString()).arg(transfer.Status));
    if (transfer.Result != CURLE_OK) {
        const QString cause = transfer.Error[0] ? QString::fromLocal8Bit(transfer.Error)
                                                : QString::fromLatin1(curl_easy_strerror(transfer.Result));
        throw EzdSocketError::CreateError(
            qint32(transfer.Result),
            QStringLiteral("%1 konnte nicht geladen werden: %2").arg(url.toString(), cause));
    }
    return transfer.Body;
}
