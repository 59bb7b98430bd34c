#pragma once
// Texts sent from one running program to another, addressed by the title of
// the target's application window. Each program that can be reached listens
// on a local socket named after its title, in a folder of the user's own that
// nobody else may enter (the runtime folder, else one in the user's cache
// folder; never the shared temporary folder), open to the same user only.
// Both ends check that the process at the other end runs as the same user:
// a receiver drops another user's connection unread, a sender sends nothing
// to another user's program. One message carries:
//   quint64 sender (the sending process id), quint32 dwData, quint32 cbData,
//   then cbData bytes of data: for texts the Windows-1252 bytes and a zero byte.
// The receiver answers with a qint64; the sender counts 1 as delivered.
//
// A receiver holds at most kCopyDataMaxConnections connections and
// kCopyDataMaxBuffered bytes of unfinished messages over all of them; a
// connection beyond either bound is cut off (the diagnosis log says so), and
// so is one that leaves its message unfinished for kCopyDataTimeoutMs. What
// a connection held is freed when it closes.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// The dwData of the program-to-program commands.
constexpr quint32 kCopyDataCommand = 1036;
// The largest cbData a receiver takes.
constexpr quint32 kCopyDataMaxSize = 1024 * 1024;
// How long a sender waits for the receiver to take and answer the message,
// and how long a receiver waits for a message to be complete.
constexpr int kCopyDataTimeoutMs = 30000;
constexpr int kCopyDataMaxConnections = 64;
constexpr qint64 kCopyDataMaxBuffered = 8 * 1024 * 1024;

// The socket name (a full path) of the program whose window has that title;
// empty when the user has no private folder for it (nothing is then sent or
// received).
QString CopyDataServerName(const QString &windowTitle);

// A program of this user listens under that window title.
bool IsCopyDataServerRunning(const QString &windowTitle);

// Sends the text with dwData 1036 to the program whose window has that title
// and waits for its answer; true exactly when it answers 1. False when no such
// program of this user listens, the text is empty or larger than
// kCopyDataMaxSize, or no answer comes within kCopyDataTimeoutMs.
bool SendStringWithWMCopyData(const QString &windowTitle, const QString &text);

// The receiving side: listens under a window title and hands every complete
// message to OnCopyData, whose result goes back to the sender.
class TZNCopyDataServer : public QObject {
public:
    using THandler = std::function<qint64(quint64 sender, quint32 dwData, const QByteArray &data)>;

    explicit TZNCopyDataServer(QObject *parent = nullptr);
    ~TZNCopyDataServer() override;

    // Starts listening; false when another running program has that title.
    bool Listen(const QString &windowTitle);
    void Close();
    bool IsListening() const;

    // The text of a message's data: Windows-1252 up to the first zero byte.
    static QString TextOf(const QByteArray &data);

    // The connections open now and the bytes of unfinished messages they hold.
    int ConnectionCount() const { return int(FConnections.size()); }
    qint64 BufferedBytes() const;

    THandler OnCopyData;

private:
    void AcceptConnections();
    void ReadMessage(QLocalSocket *socket);
    // Closes the connection unanswered; the reason goes to the diagnosis log.
    void CutOff(QLocalSocket *socket, const QString &reason);
    void Forget(QLocalSocket *socket);

    QLocalServer *FServer;
    QList<QLocalSocket *> FConnections;
};
