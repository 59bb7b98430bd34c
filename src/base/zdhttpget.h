#pragma once
// HTTP and HTTPS through libcurl: TzdHttpClient for a conversation with one
// server (GET and multipart POST, cookies kept between its requests), and
// HttpGet for fetching one file. A transfer runs on a worker thread while the
// calling thread keeps handling its events (painting, and a server of the
// same program answering), without user input.
//
//   TzdHttpClient http;
//   http.User = user;                    // Basic authentication when set
//   const QByteArray answer = http.Get(QUrl("https://shop/admin/a.php?action=x"));
//   http.Post(url, {{"action", "write"}, {"bild", bytes, "a.jpg", "form-data"}});
//
//   const QByteArray data = HttpGet(QUrl("https://host/updates/a.xml"), proxy, 30000);
//
// Only http and https are spoken. Redirects are followed (at most five), never
// from https to http; headers of Headers and the Basic credentials go only to
// the server first asked (scheme, host and port), never to another one a
// redirect names. Certificates are verified against the system's authorities
// (or CaCertificates). A failure raises EzdSocketError with a German text
// that names the address without its query and user information: no
// connection, a time-out, a broken answer, or an HTTP status of 400 and above
// (its status line, "404 Not Found", in the text; ErrorCode is then the
// status). A server that closes the connection after its complete answer (the
// length it announced) has answered: that is no failure, also when it did not
// read all of a POST.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

struct THttpProxy {
    QString Host; // empty: no proxy, also none from the environment
    int Port = 0;
    QString User;
    QString Password;
};

// One part of a multipart/form-data body: a field, or with a file name a
// file part. The bytes go as they are.
struct THttpFormPart {
    THttpFormPart(const QByteArray &name, const QByteArray &data, const QByteArray &fileName = {},
                  const QByteArray &contentType = {})
        : Name(name), Data(data), FileName(fileName), ContentType(contentType)
    {
    }
    QByteArray Name;
    QByteArray Data;
    QByteArray FileName;    // empty: a plain field
    QByteArray ContentType; // empty: none given
};

class TzdHttpClient {
public:
    TzdHttpClient();
    ~TzdHttpClient();
    TzdHttpClient(const TzdHttpClient &) = delete;
    TzdHttpClient &operator=(const TzdHttpClient &) = delete;

    QString UserAgent;       // empty: none sent
    QByteArray ContentType;  // request content type of a GET; empty: none
    QByteArray Accept;       // empty: none
    // Basic authentication exactly when one of them is not empty.
    QString User;
    QString Password;
    // Further request headers (name, value) for every request to the server
    // first asked; values must not hold line breaks (EzdSocketError).
    QList<QPair<QByteArray, QByteArray>> Headers;
    THttpProxy Proxy;
    // The whole transfer; 0: no limit (a transfer that stalls for ten
    // minutes fails all the same).
    int TimeoutMs = 0;
    // The certificates (PEM) of the authorities to trust in place of the
    // system's; empty: the system's.
    QByteArray CaCertificates;

    // The answer body; raises as described above.
    QByteArray Get(const QUrl &url);
    QByteArray Post(const QUrl &url, const QList<THttpFormPart> &parts);

    // Of the last request: the status line without the protocol ("200 OK";
    // empty before any answer), its number, and the body received, also
    // when the request failed.
    const QString &StatusText() const { return FStatusText; }
    int StatusCode() const { return FStatusCode; }
    const QByteArray &Body() const { return FBody; }

    // The address as messages name it: without user information, query and fragment.
    static QString DisplayUrl(const QUrl &url);

private:
    struct TTransfer;
    QByteArray Request(const QUrl &url, const QList<THttpFormPart> *parts);
    void Perform(TTransfer &transfer);

    struct TCurl;
    std::unique_ptr<TCurl> FCurl;
    QString FStatusText;
    int FStatusCode = 0;
    QByteArray FBody;
};

QByteArray HttpGet(const QUrl &url, const THttpProxy &proxy, int timeoutMs);
