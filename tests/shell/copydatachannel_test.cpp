#include "shell/copydatachannel.h"
#include "base/diagnosissink.h"
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMutex>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TReceived {
    quint64 Sender;
    quint32 DwData;
    QByteArray Data;
};

// A receiving program: a server on a thread of its own, since a sender waits
// for the answer without running the event loop.
class CopyDataReceiver : public ::testing::Test {
protected:
    void SetUp() override
    {
        FThread.start();
        FServer = new TZNCopyDataServer;
        FServer->moveToThread(&FThread);
        FServer->OnCopyData = [this](quint64 sender, quint32 dwData, const QByteArray &data) {
            QMutexLocker lock(&FMutex);
            FReceived.push_back({sender, dwData, data});
            return FAnswer;
        };
        ASSERT_TRUE(Listen(kTitle));
    }

    void TearDown() override
    {
        QMetaObject::invokeMethod(FServer, [this] { delete FServer; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }

    bool Listen(const QString &title)
    {
        bool ok = false;
        QMetaObject::invokeMethod(FServer, [&] { ok = FServer->Listen(title); }, Qt::BlockingQueuedConnection);
        return ok;
    }

    std::vector<TReceived> Received()
    {
        QMutexLocker lock(&FMutex);
        return FReceived;
    }

    // The process id keeps test runs of other checkouts, which share the
    // user's socket folder, from holding the same title.
    const QString kTitle = QStringLiteral("Brelvik Tessaro 8.5 (Test %1)").arg(QCoreApplication::applicationPid());
    QThread FThread;
    TZNCopyDataServer *FServer = nullptr;
    QMutex FMutex;
    std::vector<TReceived> FReceived;
    qint64 FAnswer = 1;
};

int Mode(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Another user's program, played by a child process running as "nobody"
// that keeps the right to pass folder permissions: it reaches the sockets of
// this user's private folder as only a badly set-up system would let it, so
// the check of the user at the other end is what stands in its way. Needs
// root; the body may use plain system calls only (it runs in a child of a
// program with threads) and gives the child's exit code.
constexpr uid_t kNobody = 65534;

bool PassesFolderPermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (syscall(SYS_capget, &header, caps) != 0)
        return false;
    caps[0].effective |= 1u << CAP_DAC_OVERRIDE;
    return syscall(SYS_capset, &header, caps) == 0;
}

pid_t StartAsAnotherUser(const std::function<int()> &body)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    alarm(30); // never outlives a test that went wrong
    if (prctl(PR_SET_KEEPCAPS, 1) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 || !PassesFolderPermissions())
        _exit(99);
    _exit(body());
}

int ExitCodeOf(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

sockaddr_un SocketAddress(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), std::min(size_t(path.size()), sizeof address.sun_path - 1));
    return address;
}

bool WaitReadable(int fd)
{
    pollfd waiting{fd, POLLIN, 0};
    return poll(&waiting, 1, 10000) > 0;
}

} // namespace

TEST_F(CopyDataReceiver, DeliversTheTextWithItsZeroByte)
{
    const QString text = QStringLiteral("\"/OpenCust=17\",\"/NewAtrAN=5\" 5 €");
    EXPECT_TRUE(SendStringWithWMCopyData(kTitle, text));
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].DwData, kCopyDataCommand);
    EXPECT_EQ(received[0].Sender, quint64(QCoreApplication::applicationPid()));
    EXPECT_EQ(received[0].Data.size(), text.size() + 1);
    EXPECT_EQ(received[0].Data.back(), '\0');
    EXPECT_EQ(uchar(received[0].Data[received[0].Data.size() - 2]), 0x80) << "the euro sign in Windows-1252";
    EXPECT_EQ(TZNCopyDataServer::TextOf(received[0].Data), text);
}

TEST_F(CopyDataReceiver, OnlyAnAnswerOfOneCountsAsDelivered)
{
    FAnswer = 4711; // a receiver that answers with its window handle
    EXPECT_FALSE(SendStringWithWMCopyData(kTitle, "x"));
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(CopyDataReceiver, RefusedWithoutSending)
{
    EXPECT_FALSE(SendStringWithWMCopyData(kTitle, ""));
    EXPECT_FALSE(SendStringWithWMCopyData(kTitle, QString(int(kCopyDataMaxSize), u'x')));
    EXPECT_FALSE(SendStringWithWMCopyData("Kein solches Fenster", "x"));
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(SendStringWithWMCopyData(kTitle, QString(int(kCopyDataMaxSize) - 1, u'x')));
}

TEST_F(CopyDataReceiver, OversizedMessageIsDroppedUnanswered)
{
    QLocalSocket socket;
    socket.connectToServer(CopyDataServerName(kTitle));
    ASSERT_TRUE(socket.waitForConnected(5000));
    QByteArray header(16, '\0');
    qToLittleEndian<quint32>(kCopyDataCommand, header.data() + 8);
    qToLittleEndian<quint32>(kCopyDataMaxSize + 1, header.data() + 12);
    socket.write(header);
    socket.waitForBytesWritten(5000);
    socket.waitForDisconnected(5000);
    EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(socket.bytesAvailable(), 0);
    EXPECT_TRUE(Received().empty());
}

// Senders that open connection after connection and leave their messages
// unfinished: the receiver keeps no more than its bounds, says so in the log,
// gives everything back when they go, and goes on serving.
TEST_F(CopyDataReceiver, ConnectionsAndUnfinishedMessagesAreBounded)
{
    QMutex logMutex;
    QStringList logged;
    const TDiagnosisSink previous = SetDiagnosisSink([&](const QString &tag, const QString &text) {
        QMutexLocker lock(&logMutex);
        logged << tag + QStringLiteral(": ") + text;
    });
    const auto restore = qScopeGuard([&previous] { SetDiagnosisSink(previous); });
    auto state = [this] {
        std::pair<int, qint64> counted;
        QMetaObject::invokeMethod(
            FServer, [&] { counted = {FServer->ConnectionCount(), FServer->BufferedBytes()}; },
            Qt::BlockingQueuedConnection);
        return counted;
    };
    QByteArray header(16, '\0');
    qToLittleEndian<quint32>(kCopyDataCommand, header.data() + 8);
    qToLittleEndian<quint32>(kCopyDataMaxSize, header.data() + 12);
    // Until the receiver has read what it will read.
    auto settled = [&state] {
        std::pair<int, qint64> now = state(), before{-1, -1};
        for (int i = 0; i < 100 && now != before; ++i) {
            QThread::msleep(50);
            before = std::exchange(now, state());
        }
        return now;
    };
    auto loggedWith = [&](const QString &text) {
        QMutexLocker lock(&logMutex);
        return logged.filter(text).size();
    };
    // More connections than the bound, each with a message begun.
    std::vector<std::unique_ptr<QLocalSocket>> senders;
    for (int i = 0; i < kCopyDataMaxConnections + 6; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(CopyDataServerName(kTitle));
        ASSERT_TRUE(socket->waitForConnected(5000));
        socket->write(header + QByteArray(16, 'x'));
        socket->waitForBytesWritten(500);
        senders.push_back(std::move(socket));
    }
    EXPECT_EQ(settled().first, kCopyDataMaxConnections);
    EXPECT_EQ(loggedWith(QStringLiteral("Verbindung abgewiesen")), 6);
    // Each of them goes on with a quarter of its announced megabyte.
    const QByteArray part(256 * 1024, 'x');
    for (const auto &socket : senders) {
        socket->write(part);
        socket->waitForBytesWritten(500);
    }
    const std::pair<int, qint64> filled = settled();
    EXPECT_LE(filled.second, kCopyDataMaxBuffered);
    EXPECT_GT(filled.second, kCopyDataMaxBuffered - 2 * part.size()) << "the bound is used, not more";
    EXPECT_GT(loggedWith(QStringLiteral("Verbindung getrennt: mehr als")), 0);

    senders.clear();
    const QDeadlineTimer deadline(10000);
    while (state() != std::pair<int, qint64>{0, 0} && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(state(), (std::pair<int, qint64>{0, 0}));
    EXPECT_TRUE(SendStringWithWMCopyData(kTitle, QStringLiteral("\"/OpenCust=1\"")));
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(CopyDataReceiver, SocketIsPrivateAndNamedSafely)
{
    const QString name = CopyDataServerName(kTitle);
    const QFileInfo info(name);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    for (const QString &title : {QStringLiteral("../../etc/x"), QStringLiteral("a/b\\c\n"), QString()}) {
        const QString other = CopyDataServerName(title);
        EXPECT_EQ(QFileInfo(other).path(), info.path()) << title.toStdString();
        EXPECT_NE(other, name);
    }
}

TEST_F(CopyDataReceiver, TitleTakenOnlyFromAProgramThatIsGone)
{
    TZNCopyDataServer second;
    EXPECT_FALSE(second.Listen(kTitle)) << "the title is in use";

    const QString staleTitle = kTitle + " (beendet)";
    const QString stale = CopyDataServerName(staleTitle);
    QFile leftover(stale);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_TRUE(second.Listen(staleTitle));
    EXPECT_TRUE(second.IsListening());
    second.Close();
    EXPECT_FALSE(second.IsListening());
}

TEST_F(CopyDataReceiver, AnotherUsersProgramIsNotHeard)
{
    if (geteuid() != 0)
        GTEST_SKIP() << kOnlyRootSkip << "run a program as another user";
    const sockaddr_un address = SocketAddress(QFile::encodeName(CopyDataServerName(kTitle)));
    QByteArray message(16, '\0');
    qToLittleEndian<quint32>(kCopyDataCommand, message.data() + 8);
    qToLittleEndian<quint32>(2, message.data() + 12);
    message += QByteArray("x\0", 2);
    const pid_t sender = StartAsAnotherUser([&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            return 2;
        char answer[8];
        const bool sent = send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) == message.size();
        return sent && WaitReadable(fd) && read(fd, answer, sizeof answer) == sizeof answer ? 1 : 0;
    });
    EXPECT_EQ(ExitCodeOf(sender), 0) << "1: the message was answered, 2: no connection";
    EXPECT_TRUE(Received().empty());
}

TEST(CopyDataSender, SendsNothingToAnotherUsersProgram)
{
    if (geteuid() != 0)
        GTEST_SKIP() << kOnlyRootSkip << "run a program as another user";
    const QString title = QStringLiteral("Fremdes Programm %1").arg(QCoreApplication::applicationPid());
    const QString name = CopyDataServerName(title);
    QFile::remove(name);
    const sockaddr_un address = SocketAddress(QFile::encodeName(name));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t receiver = StartAsAnotherUser([&] {
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || listen(server, 1) != 0)
            return 2;
        if (write(ready[1], "r", 1) != 1 || !WaitReadable(server))
            return 3;
        const int fd = accept(server, nullptr, nullptr);
        char received[64];
        const ssize_t size = WaitReadable(fd) ? read(fd, received, sizeof received) : 0;
        const char one[8] = {1, 0, 0, 0, 0, 0, 0, 0};
        if (size > 0)
            send(fd, one, sizeof one, MSG_NOSIGNAL);
        return size > 0 ? 1 : 0;
    });
    close(ready[1]);
    char readyByte = 0;
    ASSERT_EQ(read(ready[0], &readyByte, 1), 1) << "the other user's program did not start";
    EXPECT_FALSE(SendStringWithWMCopyData(title, "geheim"));
    EXPECT_EQ(ExitCodeOf(receiver), 0) << "1: the text reached the other user's program";
    close(ready[0]);
    QFile::remove(name);
}

// Without a usable runtime folder the sockets go to a folder of the user's
// own, closed to others, and never to the shared temporary folder. Each case
// runs in a fresh process, since a program chooses the folder once.
TEST(CopyDataFolder, NeverTheSharedTemporaryFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto dir = MakeTestDir();
    const QString home = dir->filePath("home");
    const QString own = home + "/.qttest/cache/tessaro-copydata"; // the cache folder in Qt's test mode
    ASSERT_TRUE(QDir().mkpath(home));
    // No runtime folder: XDG_RUNTIME_DIR names a plain file, and so does the
    // temporary folder's "runtime-<user>" that Qt would take instead.
    for (const QString &blocker : {QStringLiteral("runtime"), "runtime-" + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name)}) {
        QFile file(dir->filePath(blocker));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto withoutRuntimeFolder = [&] {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->filePath("runtime")));
        qputenv("TMPDIR", QFile::encodeName(dir->path()));
        qputenv("HOME", QFile::encodeName(home));
    };
    // The child's exit code; it cleans up its own test folder, as std::exit
    // skips the destructors.
    auto exitWith = [&](bool ok) {
        dir->remove();
        std::exit(ok ? 0 : 1);
    };
    auto isInOwnFolder = [&] {
        const QString folder = QFileInfo(CopyDataServerName("x")).path();
        return folder == own && folder != QDir::tempPath() && Mode(own) == 0700;
    };

    EXPECT_EXIT((withoutRuntimeFolder(), exitWith(isInOwnFolder())), ::testing::ExitedWithCode(0), "");

    // A folder of ours that others may enter is closed first.
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0755), 0);
    EXPECT_EXIT((withoutRuntimeFolder(), exitWith(isInOwnFolder())), ::testing::ExitedWithCode(0), "");

    // Another user's folder is not taken: nothing is sent or received.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(own).constData(), kNobody, kNobody), 0);
        EXPECT_EXIT((withoutRuntimeFolder(),
                     exitWith(CopyDataServerName("x").isEmpty() && !TZNCopyDataServer().Listen("x"))),
                    ::testing::ExitedWithCode(0), "");
    }
}
