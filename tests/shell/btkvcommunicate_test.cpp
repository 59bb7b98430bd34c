// The remote commands between the maker's programs: the command text and its
// items, the sibling table with its installation check and choice of rows,
// starting a sibling, and receiving commands over the channel - from a test
// client in another thread, as another process would send them.

#include "common/testsupport.h"

#include "shell/copydatachannel.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdregistry.h"
#include "base/zdfilectrl.h"
#include "base/zdshellapi.h"
#include "db/vavoraror.h"
#include "shell/btkvcommunicate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <future>
#include <gtest/gtest.h>

namespace {

// Checks command parsing by recording what ParseBrelvikCommands calls and comparing the whole
// list. The sibling tests point HKEY_LOCAL_MACHINE at an ini file in a temporary folder and let
// BrelvikPrgInstallCheck refill the table from it. The receiving tests install a handler with
// SetWMCDWndProc and send from a second thread while this thread runs the event loop that answers.
// Registry file, shell launcher, handler and table belong to the whole process, so the fixtures
// set them up before a test and undo them after it.
struct TBrelvikCall {
    int Command;
    QString Value;
    qint64 Number;
    bool operator==(const TBrelvikCall &) const = default;
};

// Found by GoogleTest when a comparison fails; the quotes around the value make an empty one
// visible.
std::ostream &operator<<(std::ostream &out, const TBrelvikCall &call)
{
    return out << call.Command << " '" << call.Value.toStdString() << "' " << call.Number;
}

// A text that cannot be split gives an empty list, just as an empty text does. A test that must
// tell the two apart asks SplitCommandText itself.
std::vector<TBrelvikCall> BrelvikParse(const QString &text)
{
    std::vector<TBrelvikCall> calls;
    const std::optional<QStringList> items = SplitCommandText(text);
    if (items)
        ParseBrelvikCommands(*items, [&](int c, const QString &v, qint64 n) { calls.push_back({c, v, n}); });
    return calls;
}

// Runs the event loop until the work of another thread is done.
template <class T>
T BrelvikAwait(std::future<T> &future)
{
    const QDeadlineTimer deadline(20000);
    // Waiting and event processing alternate because the receiver lives in this thread: a plain
    // wait would leave the sender waiting for an answer that nobody here could give.
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !deadline.hasExpired())
        QCoreApplication::processEvents();
    // Blocks until the worker has finished, even after the deadline, and passes on an exception
    // thrown there.
    return future.get();
}

// Commands run from the event loop after the sender has its answer, so a test goes through some
// rounds before it looks at the recorded calls.
void BrelvikProcessEvents()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// One raw frame to the program with this title: header (sender, dwData,
// cbData as given) and the bytes; the answer, or -1 when none came.
qint64 BrelvikSendFrame(const QString &title, quint32 dwData, quint32 cbData, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(CopyDataServerName(title));
    // Kept apart from -1, so that a missing server is not mistaken for a frame left unanswered.
    if (!socket.waitForConnected(5000))
        return -2;
    // The header takes 16 bytes, little-endian: the sender in bytes 0 to 7, dwData in 8 to 11,
    // cbData in 12 to 15. cbData is not derived from the bytes, so a frame can announce more than
    // it carries.
    QByteArray frame(16, '\0');
    qToLittleEndian<quint64>(42, frame.data());
    qToLittleEndian<quint32>(dwData, frame.data() + 8);
    qToLittleEndian<quint32>(cbData, frame.data() + 12);
    socket.write(frame + bytes);
    socket.waitForBytesWritten(5000);
    QByteArray answer;
    // The eight bytes of the answer may arrive in pieces. For a dropped frame this ends when the
    // connection closes or after 1.5 seconds of silence.
    while (answer.size() < 8 && socket.waitForReadyRead(1500))
        answer += socket.readAll();
    socket.disconnectFromServer();
    return answer.size() >= 8 ? qFromLittleEndian<qint64>(answer.constData()) : -1;
}

} // namespace

TEST(BrelvikCommands, SixtyOneNamesAndTheItemsOfACommandText)
{
    EXPECT_EQ(BrelvikCommandName(bcXMLCommand), QStringLiteral("XMLCommand"));
    EXPECT_EQ(BrelvikCommandCount, 61);
    // Names are found regardless of upper and lower case.
    EXPECT_EQ(FindBrelvikCommand(QStringLiteral("newkonatrrg")), bcNewKonAtrRG);
    EXPECT_EQ(FindBrelvikCommand(QStringLiteral("Nothing")), -1);
    // The item comes back already quoted, so the result is a complete command text with one item.
    EXPECT_EQ(MakeParamCmd(bcOpenCust, 4711), QStringLiteral("\"/OpenCust=4711\""));

    // Comma and blank both separate items, and the slash may be missing. "12" gives the number 12,
    // while a missing value and "x" both give 0. The unknown name is left out without disturbing
    // the others.
    EXPECT_EQ(BrelvikParse(QStringLiteral("\"/openCUST=12\",\"NewAtrAN\" /NewBstBA=x,Unknown=3")),
              (std::vector<TBrelvikCall>{{bcOpenCust, QStringLiteral("12"), 12},
                                  {bcNewAtrAN, QString(), 0},
                                  {bcNewBstBA, QStringLiteral("x"), 0}}));
    // A quoted value keeps commas, blanks and doubled quotes.
    EXPECT_EQ(BrelvikParse(QStringLiteral("\"/NewCustByKlickTel=<a b=\"\"1,2\"\"/>\"")),
              (std::vector<TBrelvikCall>{{bcNewCustByKlickTel, QStringLiteral("<a b=\"1,2\"/>"), 0}}));
    // Open or misplaced quotes: not a command list, nothing runs.
    for (const char *text : {"\"/OpenCust=1", "\"/OpenCust=1\"x", "/OpenCust=1\"", "\"/OpenCust=1\",\"/Quit"}) {
        // The last text begins with a complete item, yet the open quote of the second one rejects
        // it all, so a damaged list is never half executed.
        EXPECT_FALSE(SplitCommandText(QLatin1String(text))) << text;
        EXPECT_TRUE(BrelvikParse(QLatin1String(text)).empty()) << text;
    }
    // An empty text is a valid list without items, unlike the texts above, which give no list at
    // all.
    EXPECT_EQ(SplitCommandText(QString())->size(), 0);
}

namespace {

class Siblings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The redirection must come before the check, which reads the registry and keeps its
        // findings in the table.
        SetRegistryFile(HKEY_LOCAL_MACHINE, Dir.filePath(QStringLiteral("registry.ini")));
        BrelvikPrgInstallCheck();
    }
    void TearDown() override
    {
        SetRegistryFile(HKEY_LOCAL_MACHINE, QString());
        // A launcher set by a test may hold references to its local variables, so it must not stay
        // in place.
        SetShellLauncher({});
        // Reads again without the redirection, so that no row stays installed in a folder about to
        // be deleted.
        BrelvikPrgInstallCheck();
    }
    // The sibling of that key installed in a folder of its own.
    void Install(const QString &key, const QString &program)
    {
        // The last two parts of the key name the folder: Software\Brelvik\Tessaro\9.0 gives
        // Tessaro_9.0, so two versions never share one.
        const QString folder = Dir.filePath(key.section(u'\\', -2).replace(u'\\', u'_'));
        QDir().mkpath(folder);
        QFile file(folder + u'/' + program);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(key, true));
        // The table does not notice this by itself: a test calls BrelvikPrgInstallCheck after its
        // installations.
        registry.WriteString(QStringLiteral("Pfad"), folder);
    }

    // Outlives TearDown, which still needs to detach the registry file lying in it.
    QTemporaryDir Dir;
};

} // namespace

TEST_F(Siblings, TheRowsInUseFollowInstallationAndSettings)
{
    // With nothing installed, both roles still name a row, so titles and messages have a program
    // to refer to.
    EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Titel, QStringLiteral("Brelvik Tessaro 8.0"));
    EXPECT_EQ(BrelvikPrg(BrelvikRowMail).Kuerzel, QStringLiteral("KV30"));
    EXPECT_FALSE(BrelvikPrg(BrelvikRowMain).Installed);

    Install(QStringLiteral("Software\\Brelvik\\Tessaro\\9.0"), QStringLiteral("Tessaro.exe"));
    Install(QStringLiteral("Software\\Brelvik\\Kuvara\\3.5"), QStringLiteral("Kuvara.exe"));
    // A key whose folder lacks the program does not count.
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Tessaro\\8.5"), true));
    registry.WriteString(QStringLiteral("Pfad"), Dir.path());
    BrelvikPrgInstallCheck();
    EXPECT_TRUE(BrelvikPrg(5).Installed);
    EXPECT_FALSE(BrelvikPrg(3).Installed);
    // BrelvikRowMain and BrelvikRowMail are roles, not fixed rows: after the check they lead to
    // the installed 9.0 and 3.5 instead of 8.0 and 3.0.
    EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Kuerzel, QStringLiteral("BT90"));
    EXPECT_EQ(BrelvikPrg(BrelvikRowMail).Kuerzel, QStringLiteral("KV35"));

    // The main program's version decides alone when it names one.
    SetBrelvikPrgSchnittstelle(QStringLiteral("8.5"), QStringLiteral("3.0"));
    // 8.5 is taken although its program is missing, and the 3.0 given for the mail program is
    // passed over.
    EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Kuerzel, QStringLiteral("BT85"));
    EXPECT_EQ(BrelvikPrg(BrelvikRowMail).Kuerzel, QStringLiteral("KV35"));
    // No row has version 8.6, so the main role falls back to the installed 9.0. Now the second
    // setting counts, and 3.0 wins over the installed 3.5.
    SetBrelvikPrgSchnittstelle(QStringLiteral("8.6"), QStringLiteral("3.0"));
    EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Kuerzel, QStringLiteral("BT90"));
    EXPECT_EQ(BrelvikPrg(BrelvikRowMail).Kuerzel, QStringLiteral("KV30"));
}

TEST_F(Siblings, AMissingOrFailingSiblingGetsItsMessage)
{
    TScriptedAnswerer answers;
    // Each scripted answer waits for a message with this text; the count at the end shows that
    // both messages appeared.
    answers.Answer(mrOk, QStringLiteral("da Brelvik Tessaro 8 nicht installiert ist."));
    EXPECT_FALSE(SendOrRunBrelvikPrgMessage(BrelvikRowMain, MakeParamCmd(bcNewAtrAN, 12)));

    Install(QStringLiteral("Software\\Brelvik\\Kuvara\\3.0"), QStringLiteral("Kuvara.exe"));
    BrelvikPrgInstallCheck();
    QStringList started;
    const auto noUrl = [](const QUrl &) { return false; };
    SetShellLauncher({noUrl, [&](const QString &program, const QStringList &arguments, const QString &) {
                          // Only the file name is kept, since the temporary folder differs from
                          // run to run.
                          started << QFileInfo(program).fileName() << arguments;
                          return true;
                      }});
    EXPECT_TRUE(SendOrRunBrelvikPrgMessage(BrelvikRowMail, MakeParamCmd(bcOpenCust, 7)));
    // The quotes of the command text are gone: the program gets the bare item as a single
    // argument.
    EXPECT_EQ(started, (QStringList{QStringLiteral("Kuvara.exe"), QStringLiteral("/OpenCust=7")}));

    SetShellLauncher({noUrl, [](const QString &, const QStringList &, const QString &) { return false; }});
    answers.Answer(mrOk, QStringLiteral("Beim Starten von Brelvik Kuvara 3.0 ist ein Fehler aufgetreten:\r\n"));
    // The launcher reports a failure, yet the result is true: the user learns of it from the
    // message alone.
    EXPECT_TRUE(StartBrelvikPrg(BrelvikRowMail, MakeParamCmd(bcOpenCust, 7)));
    EXPECT_EQ(answers.Remaining(), 0);
}

namespace {

class Receiving : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrelvikPrgInstallCheck();
        // The handler refers to this fixture, so TearDown must remove it before the fixture goes.
        ASSERT_TRUE(SetWMCDWndProc([this](int c, const QString &v, qint64 n) { Calls.push_back({c, v, n}); }));
    }
    void TearDown() override { UnsetWMCDWndProc(); }

    static QString Title() { return BrelvikPrg(BrelvikRowSelf).Titel; }
    bool Send(const QString &text)
    {
        auto sent = std::async(std::launch::async, [text] { return SendStringWithWMCopyData(Title(), text); });
        const bool delivered = BrelvikAwait(sent);
        // Delivery means only that the text was accepted; these rounds let its commands reach
        // Calls.
        BrelvikProcessEvents();
        return delivered;
    }
    qint64 Frame(quint32 dwData, quint32 cbData, const QByteArray &bytes)
    {
        auto sent = std::async(std::launch::async, [=] { return BrelvikSendFrame(Title(), dwData, cbData, bytes); });
        const qint64 answer = BrelvikAwait(sent);
        BrelvikProcessEvents();
        return answer;
    }

    std::vector<TBrelvikCall> Calls;
};

} // namespace

TEST_F(Receiving, ACommandListIsAnsweredAndThenExecutedInOrder)
{
    EXPECT_TRUE(WMCDReceiving());
    EXPECT_TRUE(BrelvikPrgRunning(BrelvikRowSelf));
    EXPECT_TRUE(Send(QStringLiteral("\"/NewKonAtrRG=81\",\"quit\"")));
    EXPECT_EQ(Calls, (std::vector<TBrelvikCall>{{bcNewKonAtrRG, QStringLiteral("81"), 81}, {bcQuit, QString(), 0}}));

    // The answer comes before the commands run.
    EXPECT_EQ(WMCDReceive(kCopyDataCommand, QByteArray("/OpenCust=5", 12)), 1);
    EXPECT_EQ(Calls.size(), 2u);
    BrelvikProcessEvents();
    EXPECT_EQ(Calls.size(), 3u);
}

TEST_F(Receiving, ForeignTruncatedOversizedAndUnbalancedFramesRunNothing)
{
    const QByteArray command("\"/OpenCust=5\"", 14); // with its zero byte
    // An answer of 0 stands for a frame that arrived whole and was refused; -1 means that no
    // answer came at all.
    EXPECT_EQ(Frame(1033, quint32(command.size()), command), 0);                 // another identifier
    EXPECT_EQ(Frame(kCopyDataCommand, 13, command.left(13)), 0);                  // no zero byte
    EXPECT_EQ(Frame(kCopyDataCommand, quint32(command.size()), command.left(6)), -1); // truncated: no answer
    EXPECT_EQ(Frame(kCopyDataCommand, kCopyDataMaxSize + 1, command), -1);         // oversized: dropped
    EXPECT_EQ(Frame(kCopyDataCommand, 14, QByteArray("\"/OpenCust=5\0x", 14)), 0);    // a second zero byte
    EXPECT_FALSE(Send(QStringLiteral("\"/OpenCust=5,\"/Quit")));                   // an open quote
    EXPECT_TRUE(Calls.empty());
    // The same bytes, correctly framed, run at once, so the refused frames have not blocked the
    // receiver.
    EXPECT_EQ(Frame(kCopyDataCommand, quint32(command.size()), command), 1);
    EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(Receiving, AnotherCopysLiveChannelIsNotTaken)
{
    // The fixture's own handler already holds the title, so a second server cannot take it.
    TZNCopyDataServer second;
    EXPECT_FALSE(second.Listen(Title()));
    UnsetWMCDWndProc();
    // A copy that holds the channel keeps it.
    ASSERT_TRUE(second.Listen(Title()));
    int received = 0;
    // Counts the message and answers 1, the value a sender takes as delivered.
    second.OnCopyData = [&](quint64, quint32, const QByteArray &) { return ++received, 1; };
    EXPECT_FALSE(SetWMCDWndProc([](int, const QString &, qint64) {}));
    EXPECT_TRUE(Send(QStringLiteral("\"/Quit\"")));
    EXPECT_EQ(received, 1);
}

// A log-in handed over with commands, as a start "Tessaro USR=ADM PASS=..."
// sends it: neither the receiving nor the sending side logs the password,
// and the log is its owner's alone.
TEST_F(Receiving, APasswordNeverReachesTheLog)
{
    const auto dir = MakeTestDir();
    FreeDGS();
    SetApplicationLogPath(dir->path());
    // Declared after the folder and so run before it is removed: the log is let go while its
    // folder still exists.
    const auto restore = qScopeGuard([] {
        FreeDGS();
        SetApplicationLogPath(QString());
    });
    DGS().dbgActive = true;
    EXPECT_TRUE(Send(QStringLiteral("\"/OpenCust=5\",\"USR=ADM\",\"PASS=geheim\"")));
    auto sent = std::async(std::launch::async, [] {
        // The blank inside the password matters: masking that stopped there would leave "geheim"
        // in the log.
        return SendBrelvikPrgMessage(BrelvikRowSelf, QStringLiteral("\"/OpenCust=6\" \"PASS=auch geheim\""));
    });
    EXPECT_TRUE(BrelvikAwait(sent));
    BrelvikProcessEvents();
    // USR and PASS are no commands, so each of the two texts adds just its OpenCust.
    EXPECT_EQ(Calls.size(), 2u);
    // The name is fetched before FreeDGS, because the file is read only after the object is gone.
    const QString logFile = DGS().LogFileName();
    FreeDGS();
    const QString log = QString::fromLatin1(ReadAll(logFile));
    EXPECT_FALSE(log.contains(QStringLiteral("geheim"))) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("PASS=***")), 3) << log.toStdString(); // received twice, sent once
    EXPECT_EQ(QFileInfo(logFile).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}
