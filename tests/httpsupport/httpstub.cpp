/*
 * Serves canned HTTP answers over Qt sockets. A new connection goes from Accept to Read, which
 * gathers the bytes in a dynamic property of the socket until StubHead finds a whole head and,
 * unless the answer is to come early, the announced body is there too. Read then takes the first
 * queued answer, records the request in Requests and hands over to Answer, which writes and ends
 * the connection. Since all this runs from Qt signals, a test needs a running event loop in the
 * stub's thread.
 */
#include "httpsupport/httpstub.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray StubFixture(const QString &name)
{
    // The fixtures come from the Qt resources linked into the program. A missing one ends the
    // process through qFatal, so callers need no check for empty content.
    QFile file(QStringLiteral(":/httpsupport/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test fixture %s missing", qPrintable(name));
    return file.readAll();
}

// name="value" of a Content-Disposition line.
QByteArray StubDispositionValue(const QByteArray &line, const QByteArray &key)
{
    // The leading blank keeps "name" from matching inside "filename": in form-data; name="f";
    // filename="a.xml" the marker for name fits only the first value.
    const QByteArray marker = ' ' + key + "=\"";
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype from = at + marker.size();
    return line.mid(from, line.indexOf('"', from) - from);
}

QList<THttpStubPart> StubParts(const QByteArray &contentType, const QByteArray &body)
{
    QList<THttpStubPart> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (!contentType.startsWith("multipart/form-data") || at < 0)
        return parts;
    // The 9 is the length of "boundary=". The rest of the header value is taken whole, so the
    // boundary must be its last parameter and stand without quotes.
    const QByteArray delimiter = "--" + contentType.mid(at + 9).trimmed();
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        const qsizetype start = pos + delimiter.size();
        // A delimiter followed by two dashes closes the form.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        // Skips the line break behind the delimiter; the 2 taken off the length makes up for it,
        // so the part ends just before the next delimiter's line break.
        const QByteArray part = body.mid(start + 2, next - start - 2);
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        THttpStubPart stubPart;
        stubPart.Head = part.left(headEnd);
        stubPart.Data = part.mid(headEnd + 4);
        for (const QByteArray &line : stubPart.Head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:")) {
                stubPart.Name = StubDispositionValue(trimmed, "name");
                stubPart.FileName = StubDispositionValue(trimmed, "filename");
            } else if (trimmed.toLower().startsWith("content-type:")) {
                stubPart.ContentType = trimmed.mid(13).trimmed();
            }
        }
        parts.append(stubPart);
        // Steps over the line break only, so that pos stands on the delimiter itself, as the top
        // of the loop expects.
        pos = next + 2;
    }
    return parts;
}

// The request's head parsed; false while it is not complete.
bool StubHead(const QByteArray &buffer, THttpStubRequest &request, qsizetype &bodyStart, qsizetype &length)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.Method = first.value(0);
    const QByteArray target = first.value(1);
    const qsizetype question = target.indexOf('?');
    request.Path = question < 0 ? target : target.left(question);
    request.Query = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.Headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    bodyStart = end + 4;
    // Without a Content-Length header the empty text converts to 0, so a GET is complete as soon
    // as its head is.
    length = request.Header("Content-Length").toLongLong();
    return true;
}

} // namespace

const QByteArray *FindHttpHeader(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    // With repeated headers the first one counts. The result points into the caller's list and is
    // valid only while that list lives unchanged.
    for (const auto &header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return &header.second;
    return nullptr;
}

QByteArray THttpStubRequest::Header(const QByteArray &name) const
{
    const QByteArray *value = FindHttpHeader(Headers, name);
    return value ? *value : QByteArray();
}

bool THttpStubRequest::HasHeader(const QByteArray &name) const
{
    return FindHttpHeader(Headers, name) != nullptr;
}

QList<QByteArray> THttpStubRequest::PartNames() const
{
    QList<QByteArray> names;
    for (const THttpStubPart &part : Parts)
        names.append(part.Name);
    return names;
}

const THttpStubPart *THttpStubRequest::Part(const QByteArray &name) const
{
    for (const THttpStubPart &part : Parts)
        if (part.Name == name)
            return &part;
    return nullptr;
}

QByteArray THttpStubRequest::Value(const QByteArray &name) const
{
    // An empty result means either a missing part or an empty one; Part tells them apart.
    const THttpStubPart *part = Part(name);
    return part ? part->Data : QByteArray();
}

THttpStub::THttpStub() : THttpStub(std::make_unique<QTcpServer>(), false) {}

THttpStub::THttpStub(std::unique_ptr<QTcpServer> server, bool tls) : FServer(std::move(server)), FTls(tls)
{
    QObject::connect(FServer.get(), &QTcpServer::pendingConnectionAvailable, FServer.get(), [this] { Accept(); });
    // With no port given the system picks a free one, which Url reads back from the server.
    FServer->listen(QHostAddress::LocalHost);
}

// Defined here because the header only declares QTcpServer, and the unique_ptr needs the complete
// type to delete it.
THttpStub::~THttpStub() = default;

std::unique_ptr<THttpStub> THttpStub::Tls()
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(StubFixture(QStringLiteral("server.pem"))));
    configuration.setPrivateKey(QSslKey(StubFixture(QStringLiteral("server.key")), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<THttpStub>(new THttpStub(std::move(server), true));
}

QByteArray TestCaCertificates()
{
    return StubFixture(QStringLiteral("testca.pem"));
}

bool THttpStub::Listening() const
{
    return FServer->isListening();
}

QString THttpStub::Url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(FTls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FServer->serverPort())
        .arg(path);
}

void THttpStub::Close()
{
    FServer->close();
}

void THttpStub::Accept()
{
    while (QTcpSocket *socket = FServer->nextPendingConnection()) {
        // Read as the request is taken, so that what is not taken stays with the client.
        socket->setReadBufferSize(64 * 1024);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read at once.
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void THttpStub::Read(QTcpSocket *socket)
{
    QByteArray buffer = socket->property("stubBuffer").toByteArray() + socket->readAll();
    socket->setProperty("stubBuffer", buffer);
    if (socket->property("stubAnswered").toBool())
        return;
    // Each call parses the whole buffer anew into a fresh request, so the headers of an earlier,
    // incomplete try are not doubled.
    THttpStubRequest request;
    qsizetype bodyStart = 0, length = 0;
    if (!StubHead(buffer, request, bodyStart, length))
        return;
    // A copy, as the entry leaves the queue below. It stays queued for now, because the body may
    // still be incomplete and the next call looks again.
    const THttpStubAnswer answer = FAnswers.isEmpty() ? THttpStubAnswer{"500 Internal Server Error", "no answer queued"}
                                                      : FAnswers.first();
    if (answer.End != THttpStubAnswer::BeforeRequest && buffer.size() - bodyStart < length)
        return;
    if (!FAnswers.isEmpty())
        FAnswers.removeFirst();
    request.Body = buffer.mid(bodyStart, length);
    request.Parts = StubParts(request.Header("Content-Type"), request.Body);
    Requests.append(request);
    socket->setProperty("stubAnswered", true);
    Answer(socket, answer);
}

void THttpStub::Answer(QTcpSocket *socket, const THttpStubAnswer &answer)
{
    if (answer.End == THttpStubAnswer::Silent) {
        socket->disconnectFromHost();
        return;
    }
    // Truncated announces 100 bytes more than it sends: a body of 20 bytes goes out under a length
    // of 120.
    QByteArray head = "HTTP/1.1 " + answer.Status + "\r\nContent-Length: "
                    + QByteArray::number(answer.Body.size() + (answer.End == THttpStubAnswer::Truncated ? 100 : 0))
                    + "\r\nContent-Type: text/xml\r\n";
    for (const QByteArray &line : answer.Headers)
        head += line + "\r\n";
    // An answer before the request is read leaves the connection open, as
    // a server does that takes the rest of a form for the next request.
    if (answer.End != THttpStubAnswer::BeforeRequest)
        head += "Connection: close\r\n";
    socket->write(head + "\r\n" + answer.Body);
    if (answer.End != THttpStubAnswer::BeforeRequest) {
        // Closes only after the pending bytes are written, so the answer is not cut.
        socket->disconnectFromHost();
        return;
    }
    // The rest of the request stays unread: the client gets the answer,
    // then (time enough for a busy machine to let it read the answer) the
    // connection breaks under its feet.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->flush();
    // With the socket as context the timer lapses if the socket is deleted earlier.
    QTimer::singleShot(1500, socket, [socket] { socket->abort(); });
}
