#include "shell/copydatachannel.h"

#include "base/codepage.h"
#include "base/diagnosissink.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 0))))
            break;
        bytes += socket.read(count - bytes.size());
    }
    return bytes;
}

// Made by this user for this user alone, with no rights for others: a folder
// that is another user's, a link or open to others is not taken, since its
// owner could read the messages or answer in a program's name.
bool IsPrivateFolder(const QString &path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    return (info.st_mode & 077) == 0 || chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

// The folder of the sockets: the user's runtime folder, which Qt hands out
// only when it is the user's own and closed to others, or else a folder of
// our own in the user's cache folder. Never the shared temporary folder,
// where another user could take a program's name first. Empty when there is
// no private folder.
QString CopyDataFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString own = cache + QStringLiteral("/tessaro-copydata");
    QDir().mkdir(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return IsPrivateFolder(own) ? own : QString();
}

// The process at the other end of the connection runs as this user.
bool PeerIsSameUser(const QLocalSocket &socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == geteuid();
}

} // namespace

QString CopyDataServerName(const QString &windowTitle)
{
    // It does not change while the program runs.
    static const QString folder = CopyDataFolder();
    if (folder.isEmpty())
        return {};
    // A title may hold any character; the hash keeps it out of the path.
    const QByteArray hash = QCryptographicHash::hash(windowTitle.toUtf8(), QCryptographicHash::Sha1).toHex();
    return folder + QStringLiteral("/tessaro-copydata-") + QString::fromLatin1(hash);
}

bool IsCopyDataServerRunning(const QString &windowTitle)
{
    const QString name = CopyDataServerName(windowTitle);
    if (name.isEmpty())
        return false;
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool running = probe.waitForConnected(1000) && PeerIsSameUser(probe);
    probe.abort();
    return running;
}

bool SendStringWithWMCopyData(const QString &windowTitle, const QString &text)
{
    QByteArray data = ToAnsi(text);
    data.append('\0');
    if (text.isEmpty() || quint32(data.size()) > kCopyDataMaxSize)
        return false;

    const QString name = CopyDataServerName(windowTitle);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    const QDeadlineTimer deadline(kCopyDataTimeoutMs);
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 0))))
        return false;
    if (!PeerIsSameUser(socket))
        return false; // the text is for our own programs only
    const TCopyDataHeader header{quint64(QCoreApplication::applicationPid()), kCopyDataCommand, quint32(data.size())};
    socket.write(EncodeHeader(header) + data);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 0))))
            return false;
    const QByteArray answer = ReadExactly(socket, kAnswerSize, deadline);
    socket.disconnectFromServer();
    return answer.size() == kAnswerSize && qFromLittleEndian<qint64>(answer.constData()) == 1;
}

TZNCopyDataServer::TZNCopyDataServer(QObject *parent) : QObject(parent), FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TZNCopyDataServer::AcceptConnections);
}

TZNCopyDataServer::~TZNCopyDataServer()
{
    for (QLocalSocket *socket : std::as_const(FConnections))
        socket->disconnect(this);
    Close();
}

bool TZNCopyDataServer::Listen(const QString &windowTitle)
{
    Close();
    const QString name = CopyDataServerName(windowTitle);
    if (name.isEmpty())
        return false;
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
    const qsizetype end = data.indexOf('\0');
    return FromAnsi(end < 0 ? data : data.left(end));
}

qint64 TZNCopyDataServer::BufferedBytes() const
{
    qint64 total = 0;
    for (const QLocalSocket *socket : FConnections)
        total += socket->bytesAvailable();
    return total;
}

void TZNCopyDataServer::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        if (!PeerIsSameUser(*socket)) {
            socket->abort(); // another user's program gives us no commands
            socket->deleteLater();
            continue;
        }
        if (FConnections.size() >= kCopyDataMaxConnections) {
            WriteDiagnosis(QStringLiteral("WMCopyData"),
                           QStringLiteral("Verbindung abgewiesen: schon %1 Verbindungen offen").arg(FConnections.size()));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FConnections.append(socket);
        // No more than one message and its header wait in the connection;
        // the rest stays with the sender until the message is taken.
        socket->setReadBufferSize(kHeaderSize + kCopyDataMaxSize);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Forget(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessage(socket); });
        auto *deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("deadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, socket] {
            CutOff(socket, QStringLiteral("Nachricht nach %1 ms nicht vollständig").arg(kCopyDataTimeoutMs));
        });
        deadline->start(kCopyDataTimeoutMs);
        if (socket->bytesAvailable() > 0)
            ReadMessage(socket);
    }
}

void TZNCopyDataServer::ReadMessage(QLocalSocket *socket)
{
    // A socket may bring several messages, each answered in turn.
    while (socket->state() == QLocalSocket::ConnectedState && socket->bytesAvailable() >= kHeaderSize) {
        const TCopyDataHeader header = DecodeHeader(socket->peek(kHeaderSize));
        if (header.CbData > kCopyDataMaxSize) {
            // No answer: the sender reports the message as not delivered.
            CutOff(socket, QStringLiteral("Nachricht von %1 Bytes").arg(header.CbData));
            return;
        }
        if (socket->bytesAvailable() < kHeaderSize + qint64(header.CbData))
            break;
        socket->skip(kHeaderSize);
        const QByteArray data = socket->read(header.CbData);
        const qint64 result = OnCopyData ? OnCopyData(header.Sender, header.DwData, data) : 0;
        QByteArray answer(kAnswerSize, '\0');
        qToLittleEndian(result, answer.data());
        socket->write(answer);
        socket->flush();
        if (auto *deadline = socket->findChild<QTimer *>(QStringLiteral("deadline")))
            deadline->start(kCopyDataTimeoutMs);
    }
    if (socket->state() == QLocalSocket::ConnectedState && BufferedBytes() > kCopyDataMaxBuffered)
        CutOff(socket, QStringLiteral("mehr als %1 Bytes unfertiger Nachrichten").arg(kCopyDataMaxBuffered));
}

void TZNCopyDataServer::CutOff(QLocalSocket *socket, const QString &reason)
{
    WriteDiagnosis(QStringLiteral("WMCopyData"), QStringLiteral("Verbindung getrennt: ") + reason);
    socket->abort();
    Forget(socket);
}

void TZNCopyDataServer::Forget(QLocalSocket *socket)
{
    if (FConnections.removeOne(socket))
        socket->deleteLater();
}
