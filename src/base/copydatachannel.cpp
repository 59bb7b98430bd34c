/*
 * Passes texts between programs over a local socket whose name derives from the receiver's window
 * title. The sender connects, writes a fixed header and the Windows-1252 text with a closing zero,
 * then blocks until an 8-byte result arrives or its deadline passes. The receiver is driven by
 * signals: it hooks up each new socket, waits until a message is complete, hands it to OnCopyData
 * and writes the handler's result back.
 */
#include "base/copydatachannel.h"

#include "base/codepage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// Sender at offset 0, DwData at 8, CbData at 12, all little-endian; EncodeHeader and DecodeHeader
// must change together with this size.
constexpr qsizetype kHeaderSize = 8 + 4 + 4;
constexpr qsizetype kAnswerSize = 8;

struct TCopyDataHeader {
    quint64 Sender = 0;
    quint32 DwData = 0;
    quint32 CbData = 0;
};

QByteArray EncodeHeader(const TCopyDataHeader &header)
{
    QByteArray bytes(kHeaderSize, '\0');
    qToLittleEndian(header.Sender, bytes.data());
    qToLittleEndian(header.DwData, bytes.data() + 8);
    qToLittleEndian(header.CbData, bytes.data() + 12);
    return bytes;
}

TCopyDataHeader DecodeHeader(const QByteArray &bytes)
{
    TCopyDataHeader header;
    header.Sender = qFromLittleEndian<quint64>(bytes.constData());
    header.DwData = qFromLittleEndian<quint32>(bytes.constData() + 8);
    header.CbData = qFromLittleEndian<quint32>(bytes.constData() + 12);
    return header;
}

// Reads exactly count bytes unless the deadline passes or the peer goes away.
QByteArray ReadExactly(QLocalSocket &socket, qsizetype count, const QDeadlineTimer &deadline)
{
    QByteArray bytes;
    while (bytes.size() < count) {
        // Buffered bytes are taken without waiting. A timeout or lost peer shows only as a short
        // result, so the caller must compare sizes.
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 0))))
            break;
        bytes += socket.read(count - bytes.size());
    }
    return bytes;
}

} // namespace

QString CopyDataServerName(const QString &windowTitle)
{
    // The user's private runtime folder; it does not change while the program runs.
    static const QString folder = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return runtime.isEmpty() ? QDir::tempPath() : runtime;
    }();
    // A title may hold any character; the hash keeps it out of the path.
    const QByteArray hash = QCryptographicHash::hash(windowTitle.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Sender and server both get the name here, so their titles must match exactly, including
    // case.
    return folder + QStringLiteral("/tessaro-copydata-") + QString::fromLatin1(hash);
}

bool SendStringWithWMCopyData(const QString &windowTitle, const QString &text)
{
    QByteArray data = ToAnsi(text);
    data.append('\0');
    // The closing zero counts towards the limit: "abc" goes out as 4 bytes.
    if (text.isEmpty() || quint32(data.size()) > kCopyDataMaxSize)
        return false;

    QLocalSocket socket;
    // Connecting, writing and reading the answer share this one deadline, so the waits do not add
    // up.
    const QDeadlineTimer deadline(kCopyDataTimeoutMs);
    socket.connectToServer(CopyDataServerName(windowTitle));
    if (!socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 0))))
        return false;
    const TCopyDataHeader header{quint64(QCoreApplication::applicationPid()), kCopyDataCommand, quint32(data.size())};
    socket.write(EncodeHeader(header) + data);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 0))))
            return false;
    const QByteArray answer = ReadExactly(socket, kAnswerSize, deadline);
    socket.disconnectFromServer();
    // Any result but 1 counts as failure. After a timeout the receiver may still have handled the
    // text.
    return answer.size() == kAnswerSize && qFromLittleEndian<qint64>(answer.constData()) == 1;
}

TZNCopyDataServer::TZNCopyDataServer(QObject *parent) : QObject(parent), FServer(new QLocalServer(this))
{
    // Takes effect only when set before listen().
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TZNCopyDataServer::AcceptConnections);
}

TZNCopyDataServer::~TZNCopyDataServer()
{
    Close();
}

bool TZNCopyDataServer::Listen(const QString &windowTitle)
{
    // Without this, listening again on the same title would let the probe below reach this very
    // server and fail.
    Close();
    const QString name = CopyDataServerName(windowTitle);
    // The server would quietly replace the socket of a running program: a name
    // is taken over only when nobody answers on it (a program that ended
    // without cleaning up).
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(1000))
        return false;
    QLocalServer::removeServer(name);
    return FServer->listen(name);
}

void TZNCopyDataServer::Close()
{
    if (FServer->isListening())
        FServer->close();
}

bool TZNCopyDataServer::IsListening() const
{
    return FServer->isListening();
}

QString TZNCopyDataServer::TextOf(const QByteArray &data)
{
    // Text ends at the first zero; data without one is taken whole.
    const qsizetype end = data.indexOf('\0');
    return FromAnsi(end < 0 ? data : data.left(end));
}

void TZNCopyDataServer::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        // Deferred deletion keeps the socket valid when abort() in ReadMessage emits disconnected.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessage(socket); });
        // Bytes that arrived before the connect above raise no further readyRead by themselves.
        if (socket->bytesAvailable() > 0)
            ReadMessage(socket);
    }
}

void TZNCopyDataServer::ReadMessage(QLocalSocket *socket)
{
    // A socket may bring several messages, each answered in turn.
    while (socket->state() == QLocalSocket::ConnectedState && socket->bytesAvailable() >= kHeaderSize) {
        // Peeking leaves the header in place, so an incomplete message is examined afresh on the
        // next readyRead: with CbData 4, nothing is consumed until 20 bytes are there.
        const TCopyDataHeader header = DecodeHeader(socket->peek(kHeaderSize));
        if (header.CbData > kCopyDataMaxSize) {
            socket->abort(); // no answer: the sender reports the message as not delivered
            return;
        }
        if (socket->bytesAvailable() < kHeaderSize + qint64(header.CbData))
            return;
        // The message is consumed before the handler runs, so the loop continues at the next
        // header.
        socket->skip(kHeaderSize);
        const QByteArray data = socket->read(header.CbData);
        // Without a handler the answer is 0, which the sender reports as not delivered.
        const qint64 result = OnCopyData ? OnCopyData(header.Sender, header.DwData, data) : 0;
        QByteArray answer(kAnswerSize, '\0');
        qToLittleEndian(result, answer.data());
        socket->write(answer);
        socket->flush();
    }
}
