/*
 * Sends texts to a TZNCopyDataServer over a local socket and checks what arrives, what is refused
 * and how the socket is named. The fixture runs the server on its own thread and records each
 * message under a mutex; the tests send from the main thread and read a copy through Received.
 * FAnswer is what the server replies, and it decides whether the sender reports success. Calls to
 * the server's Listen, and its deletion, are run on that thread and waited for.
 */
#include "base/copydatachannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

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
        // The server is created without a parent, since Qt does not move an object that has one.
        // The handler is set before Listen, so no message can arrive without it.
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
        // The server is deleted on its own thread while that thread's event loop still runs; after
        // quit() this blocking call would wait forever.
        QMetaObject::invokeMethod(FServer, [this] { delete FServer; }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }

    bool Listen(const QString &title)
    {
        // The lambda may write to this local by reference because the blocking call returns only
        // after it has run. Calling Listen from FThread itself would deadlock.
        bool ok = false;
        QMetaObject::invokeMethod(FServer, [&] { ok = FServer->Listen(title); }, Qt::BlockingQueuedConnection);
        return ok;
    }

    std::vector<TReceived> Received()
    {
        QMutexLocker lock(&FMutex);
        return FReceived;
    }

    const QString kTitle = QStringLiteral("Brelvik Tessaro 8.5 (Test)");
    QThread FThread;
    TZNCopyDataServer *FServer = nullptr;
    QMutex FMutex;
    std::vector<TReceived> FReceived;
    qint64 FAnswer = 1;
};

} // namespace

TEST_F(CopyDataReceiver, DeliversTheTextWithItsZeroByte)
{
    const QString text = QStringLiteral("\"/OpenCust=17\",\"/NewAtrAN=5\" 5 €");
    EXPECT_TRUE(SendStringWithWMCopyData(kTitle, text));
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].DwData, kCopyDataCommand);
    EXPECT_EQ(received[0].Sender, quint64(QCoreApplication::applicationPid()));
    // Each character takes one byte, the euro sign included, and the closing zero is counted in
    // the data.
    EXPECT_EQ(received[0].Data.size(), text.size() + 1);
    EXPECT_EQ(received[0].Data.back(), '\0');
    EXPECT_EQ(uchar(received[0].Data[received[0].Data.size() - 2]), 0x80) << "the euro sign in Windows-1252";
    EXPECT_EQ(TZNCopyDataServer::TextOf(received[0].Data), text);
}

TEST_F(CopyDataReceiver, OnlyAnAnswerOfOneCountsAsDelivered)
{
    FAnswer = 4711; // a receiver that answers with its window handle
    EXPECT_FALSE(SendStringWithWMCopyData(kTitle, "x"));
    // The message did arrive; the sender reports failure because of the answer alone.
    EXPECT_EQ(Received().size(), 1u);
}

TEST_F(CopyDataReceiver, RefusedWithoutSending)
{
    EXPECT_FALSE(SendStringWithWMCopyData(kTitle, ""));
    // The closing zero counts toward the limit: kCopyDataMaxSize characters are one byte too many,
    // while one character fewer, sent at the end, fits exactly.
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
    // A header written by hand, with the command at offset 8 and the data length at offset 12,
    // both little-endian. It announces one byte too many and no data follows, so the server has to
    // decide from the header.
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

TEST_F(CopyDataReceiver, SocketIsPrivateAndNamedSafely)
{
    const QString name = CopyDataServerName(kTitle);
    const QFileInfo info(name);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    // Path separators, ".." and an empty title must still give a name in the same folder, and not
    // the one of kTitle.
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
    // A plain file at the socket's path plays the leftover of a program that has ended; Listen
    // must get past it.
    QFile leftover(stale);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_TRUE(second.Listen(staleTitle));
    EXPECT_TRUE(second.IsListening());
    second.Close();
    EXPECT_FALSE(second.IsListening());
}
