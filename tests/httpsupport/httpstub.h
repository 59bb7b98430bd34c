#pragma once
// A web server on the loopback interface for the tests of HTTP clients: it
// records each request (method, path, query, headers, body and the parts of
// a multipart form) and plays the answers queued for it, one per request.
// THttpStub::Tls() serves HTTPS with a certificate for 127.0.0.1 signed by
// the test authority TestCaCertificates().
//
//   THttpStub server;
//   server.Queue({"200 OK", "<?xml version=\"1.0\"?><A/>"});
//   client.Get(server.Url("/admin/x.php?action=read"));
//   server.Requests[0].Query == "action=read";

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

class QTcpServer;
class QTcpSocket;

struct THttpStubPart {
    QByteArray Name;
    QByteArray FileName; // empty: a plain field
    QByteArray ContentType;
    QByteArray Data;
    QByteArray Head; // the part's header lines as sent
};

// The value of the header (name in any case) in a list of headers; nullptr when it is missing.
const QByteArray *FindHttpHeader(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name);

struct THttpStubRequest {
    QByteArray Method;
    QByteArray Path;  // without the query
    QByteArray Query; // as sent, without "?"
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    QList<THttpStubPart> Parts;

    // The value of the header (name in any case); empty when it is missing.
    QByteArray Header(const QByteArray &name) const;
    bool HasHeader(const QByteArray &name) const;
    // The names of the form's parts in order.
    QList<QByteArray> PartNames() const;
    const THttpStubPart *Part(const QByteArray &name) const;
    QByteArray Value(const QByteArray &name) const;
};

struct THttpStubAnswer {
    enum TEnd {
        Complete,      // the whole answer, then the connection is closed
        Truncated,     // announces more bytes than it sends, then closes
        BeforeRequest, // answers as soon as the request's head is in, then drops the connection
        Silent,        // closes without any answer
    };
    THttpStubAnswer(const QByteArray &status = "200 OK", const QByteArray &body = {},
                    const QList<QByteArray> &headers = {}, TEnd end = Complete)
        : Status(status), Body(body), Headers(headers), End(end)
    {
    }
    QByteArray Status;
    QByteArray Body;
    QList<QByteArray> Headers; // further header lines ("Set-Cookie: a=1")
    TEnd End;
};

class THttpStub {
public:
    THttpStub();
    ~THttpStub();
    // HTTPS with the test certificate.
    static std::unique_ptr<THttpStub> Tls();

    bool Listening() const;
    // "http://127.0.0.1:port" (https for Tls) followed by the path.
    QString Url(const QString &path = QString()) const;
    void Queue(const THttpStubAnswer &answer) { FAnswers.append(answer); }
    // Stops listening (the port then refuses connections).
    void Close();

    QList<THttpStubRequest> Requests;

private:
    explicit THttpStub(std::unique_ptr<QTcpServer> server, bool tls);
    void Accept();
    void Read(QTcpSocket *socket);
    void Answer(QTcpSocket *socket, const THttpStubAnswer &answer);

    std::unique_ptr<QTcpServer> FServer;
    bool FTls = false;
    QList<THttpStubAnswer> FAnswers;
};

// The test authority's certificate (PEM), which signed the server's.
QByteArray TestCaCertificates();
