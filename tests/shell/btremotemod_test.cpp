// The remote commands this program executes, on a real company: handlers
// registered per command, the right check before each, the address kind of a
// new document, the contact linked to the document made for it (also when
// the command comes over the channel from another process), the directory
// entry's XML, and the open items of an address or a document.

#include "shelltestcompany.h"

#include "shell/copydatachannel.h"
#include "base/dberror.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "shell/btkvcommunicate.h"
#include "base/diagnosissink.h"
#include "shell/btremotemod.h"
#include "shell/usrrightchecker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <future>
#include <gtest/gtest.h>

namespace {

// What the program's error handler was given while it lives.
struct TReportedErrors {
    // Messages is declared before Previous and therefore exists when the initialiser of Previous
    // installs the handler that fills it. The handler keeps the address of this object, so the
    // object must stay where it was created.
    TReportedErrors()
        : Previous(SetApplicationExceptionHandler([this](const std::exception_ptr &error) {
              try {
                  // An exception_ptr can be examined only by throwing it again. Exception is tried
                  // first, so that its own Message is used before the general what().
                  std::rethrow_exception(error);
              } catch (const Exception &e) {
                  Messages.push_back(e.Message());
              } catch (const std::exception &e) {
                  Messages.push_back(QString::fromUtf8(e.what()));
              }
          }))
    {
    }
    // Puts back the handler found at the start, so nested objects of this type must end in reverse
    // order.
    ~TReportedErrors() { SetApplicationExceptionHandler(Previous); }

    std::vector<QString> Messages;
    TApplicationExceptionHandler Previous;
};

// Each test gets a company with user AB logged in and an executor without handlers. A test
// registers the handlers it needs through Record and then compares the recorded calls, which show
// what the executor passed on after its checks and lookups.
class RemoteCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        // The log-in precedes AssignURC, so the rights checker finds user AB in place.
        Company.LogIn(QStringLiteral("AB"));
        AssignURC(true);
        // RaiseApplication gives access to a function shared by the whole process. The counter
        // refers to this fixture, so TearDown must put the former function back.
        FPreviousRaise = TBTRemote::RaiseApplication();
        TBTRemote::RaiseApplication() = [this] { ++Raised; };
        // Two matching sets: customer 1 (K) has contact 10 and document 20 of kind A, supplier 2
        // (L) has contact 11 and document 21 of kind B. The tests count on these numbers and
        // kinds.
        Company.Exec(QStringLiteral(
            "insert into ADRESSEN (LFDNR, ART, NR) values (1, 'K', '1');"
            "insert into ADRESSEN (LFDNR, ART, NR) values (2, 'L', '2');"
            "insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME) values (10, 1, 'Anruf');"
            "insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME) values (11, 2, 'Lieferant');"
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, KUNDENLFDNR) values (20, 'R-1', 'A', 1);"
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, KUNDENLFDNR) values (21, 'B-1', 'B', 2)"));
    }
    void TearDown() override { TBTRemote::RaiseApplication() = FPreviousRaise; }

    // A handler that records its calls and answers the document given.
    void Record(int command, qint64 answer = 0)
    {
        // The returned number stands for the document a real handler would have made; the executor
        // links a contact to it.
        Remote.RegisterHandler(command, [this, answer](const TRemoteCall &call) {
            Calls.push_back(call);
            return answer;
        });
    }
    qint64 AuftragOf(int kontakt)
    {
        // A contact without a document gives 0, so a test can compare numbers without treating
        // null separately.
        return Company.Value(QStringLiteral("select coalesce(AUFTRAGLFDNR, 0) from KONTAKTE where LFDNR = %1")
                                 .arg(kontakt))
            .toLongLong();
    }

    TShellCompany Company;
    TBTRemote Remote;
    std::vector<TRemoteCall> Calls;
    int Raised = 0;

private:
    std::function<void()> FPreviousRaise;
};

} // namespace

TEST_F(RemoteCommands, EveryCommandRaisesTheWindowAndOnlyRegisteredOnesAct)
{
    Record(bcOpenCust);
    QStringList logged;
    // The sink writes to a local list, so the guard must restore the previous one before that list
    // goes.
    const TDiagnosisSink previous =
        SetDiagnosisSink([&logged](const QString &tag, const QString &text) { logged << tag + u':' + text; });
    const auto restore = qScopeGuard([&previous] { SetDiagnosisSink(previous); });
    Remote.ExecuteBrelvikCmd(bcQuit, QString(), 0);
    Remote.ExecuteBrelvikCmd(bcNewTaskByAdr, QStringLiteral("1"), 1); // the mail product's command
    Remote.ExecuteBrelvikCmd(bcOpenDist, QStringLiteral("2"), 2);     // no handler registered
    // None of the three reaches a handler, and only OpenDist leaves a note; Quit and the mail
    // product's command pass without one.
    EXPECT_TRUE(Calls.empty());
    // A command of this program whose window is not part of it yet is noted, not kept silent.
    EXPECT_EQ(logged, QStringList({"BrelvikCommand:Der Befehl OpenDist steht in diesem Programm nicht zur Verfügung."}));
    Remote.ExecuteBrelvikCmd(bcOpenCust, QStringLiteral("1"), 1);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Number, 1);
    // All four calls count, including the three that ran no handler.
    EXPECT_EQ(Raised, 4);
}

TEST_F(RemoteCommands, ANewDocumentTakesOnlyAnAddressOfItsKind)
{
    Record(bcNewAtrAN);
    Record(bcNewBstBE);
    Remote.ExecuteBrelvikCmd(bcNewAtrAN, QStringLiteral("1"), 1);
    // Address 2 is a supplier, but this document needs a customer. The handler still runs, with 0
    // in place of the address.
    Remote.ExecuteBrelvikCmd(bcNewAtrAN, QStringLiteral("2"), 2); // a supplier: the user chooses
    Remote.ExecuteBrelvikCmd(bcNewAtrAN, QString(), 0);           // the bare name
    Remote.ExecuteBrelvikCmd(bcNewBstBE, QStringLiteral("2"), 2);
    ASSERT_EQ(Calls.size(), 4u);
    EXPECT_EQ(Calls[0].AdressenLfdnr, 1);
    // Kind comes from the command, not from the address: 1 for bcNewAtrAN, 2 for bcNewBstBE below.
    EXPECT_EQ(Calls[0].Kind, 1);
    EXPECT_EQ(Calls[1].AdressenLfdnr, 0);
    // Here 0 means an address of the wrong kind, in the next call a missing value; a handler
    // cannot tell them apart.
    EXPECT_EQ(Calls[2].AdressenLfdnr, 0);
    EXPECT_EQ(Calls[3].AdressenLfdnr, 2);
    EXPECT_EQ(Calls[3].Kind, 2);
}

TEST_F(RemoteCommands, ADocumentForAContactIsLinkedBack)
{
    // The handler claims to have made document 20, which the executor then writes into the
    // contact.
    Record(bcNewKonAtrRG, 20);
    Remote.ExecuteBrelvikCmd(bcNewKonAtrRG, QStringLiteral("10"), 10);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Kind, 4);
    // The command names only contact 10; address 1 was read from that contact's row.
    EXPECT_EQ(Calls[0].AdressenLfdnr, 1);
    EXPECT_EQ(AuftragOf(10), 20);
    // The link also records the logged-in user as the one who changed the contact.
    EXPECT_EQ(Company.Value(QStringLiteral("select GEAENDERTVON from KONTAKTE where LFDNR = 10")).toString(),
              QStringLiteral("AB"));

    Remote.ExecuteBrelvikCmd(bcNewKonAtrRG, QStringLiteral("11"), 11); // a supplier's contact
    // Contact 11 leads to supplier 2, who cannot receive this kind of document, so the handler
    // gets no address.
    EXPECT_EQ(Calls.back().AdressenLfdnr, 0);
    Remote.ExecuteBrelvikCmd(bcNewKonAtrRG, QStringLiteral("99"), 99); // no such contact
    // Still two calls: an unknown contact ends the command before the handler, whereas a wrong
    // address only clears the number.
    EXPECT_EQ(Calls.size(), 2u);
}

TEST_F(RemoteCommands, ASocketClientsCommandLinksTheContact)
{
    Record(bcNewKonAtrRG, 20);
    ASSERT_TRUE(SetWMCDWndProc([this](int c, const QString &v, qint64 n) { Remote.ExecuteBrelvikCmd(c, v, n); }));
    // The handler uses this fixture's executor, so it is removed even when an assertion ends the
    // test early.
    const auto unset = qScopeGuard([] { UnsetWMCDWndProc(); });
    const QString title = BrelvikPrg(BrelvikRowSelf).Titel;
    auto sent = std::async(std::launch::async,
                           [title] { return SendStringWithWMCopyData(title, QStringLiteral("\"/NewKonAtrRG=10\"")); });
    const QDeadlineTimer deadline(20000);
    // Waits for the link and not for the sender, whose answer comes before the command has run.
    // The loop also has to run for the message to be received at all.
    while (AuftragOf(10) == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(sent.get());
    EXPECT_EQ(AuftragOf(10), 20);
}

TEST_F(RemoteCommands, TheRightOfTheWindowIsCheckedFirst)
{
    Record(bcOpenCust);
    // Without this call the update below could find no row and lock nothing.
    ASSERT_TRUE(PasswordOK(1)); // the user's rows exist now
    Company.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J' where IDENT = 17"));
    // The update goes straight to the database, so the checker has to read the rights again.
    RefreshURC();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    // The refusal has to show its message and must not reach the handler.
    Remote.ExecuteBrelvikCmd(bcOpenCust, QStringLiteral("1"), 1);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(answers.Remaining(), 0);

    // Without a rights checker nothing is allowed.
    DestroyURC();
    // No further answer is scripted, so this refusal is expected to come without a message.
    Remote.ExecuteBrelvikCmd(bcOpenCust, QStringLiteral("1"), 1);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(RemoteCommands, ADirectoryEntryMustBePlainXML)
{
    Record(bcNewCustByKlickTel);
    TScriptedAnswerer answers;
    // One answer for each of the two refused entries below.
    answers.Answer(mrOk, QStringLiteral("kein gültiges XML"));
    answers.Answer(mrOk, QStringLiteral("kein gültiges XML"));
    // This text is refused for its DOCTYPE, which declares an entity pointing to a file; the next
    // one fails because its tags do not match.
    Remote.ExecuteBrelvikCmd(bcNewCustByKlickTel,
                             QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"), 0);
    Remote.ExecuteBrelvikCmd(bcNewCustByKlickTel, QStringLiteral("<a><b></a>"), 0);
    EXPECT_TRUE(Calls.empty());
    Remote.ExecuteBrelvikCmd(bcNewCustByKlickTel, QStringLiteral("<entry><name>Muster</name></entry>"), 0);
    ASSERT_EQ(Calls.size(), 1u);
    // An accepted entry reaches the handler unchanged, as text.
    EXPECT_EQ(Calls[0].Value, QStringLiteral("<entry><name>Muster</name></entry>"));
    // Two elements stand side by side at the top, where XML allows only one. The next line has the
    // same built-in entities and passes, so they are not the reason.
    EXPECT_FALSE(IsPlainXML(QStringLiteral("<a>&amp;&lt;</a><b/>")));
    EXPECT_TRUE(IsPlainXML(QStringLiteral("<a>&amp;&lt;</a>")));
}

TEST_F(RemoteCommands, OpenItemsOfAnAddressOrADocument)
{
    // bcOpenOPByAtrBst gets no handler of its own, because the executor turns it into one of the
    // two document commands.
    Record(bcOpenOPByAdr);
    Record(bcOpenOPAtr);
    Record(bcOpenOPBst);
    Remote.ExecuteBrelvikCmd(bcOpenOPByAdr, QStringLiteral("2"), 2);
    Remote.ExecuteBrelvikCmd(bcOpenOPByAdr, QStringLiteral("9"), 9); // no such address
    // Document 21 has kind B and becomes bcOpenOPBst; document 20 has kind A and becomes
    // bcOpenOPAtr.
    Remote.ExecuteBrelvikCmd(bcOpenOPByAtrBst, QStringLiteral("21"), 21);
    Remote.ExecuteBrelvikCmd(bcOpenOPByAtrBst, QStringLiteral("20"), 20);
    // Four commands but three calls, since address 9 does not exist.
    ASSERT_EQ(Calls.size(), 3u);
    EXPECT_EQ(Calls[0].Command, int(bcOpenOPByAdr));
    // The handler receives the kind of the address instead of the "2" that was sent. RightOf takes
    // the same letter to choose the right.
    EXPECT_EQ(Calls[0].Value, QStringLiteral("L"));
    EXPECT_EQ(Calls[1].Command, int(bcOpenOPBst));
    EXPECT_EQ(Calls[1].Number, 21);
    EXPECT_EQ(Calls[2].Command, int(bcOpenOPAtr));
    EXPECT_EQ(TBTRemote::RightOf(bcOpenOPByAdr, QStringLiteral("L")), 25);
}

// What a sender or a start argument may put into a command: every number a
// column cannot hold names no record, nothing raises, and the executor
// serves the next command as before.
TEST_F(RemoteCommands, HostileNumbersNameNoRecordAndRaiseNothing)
{
    TReportedErrors reported;
    const int commands[] = {bcOpenCust, bcOpenAtr,    bcOpenOPAtr,   bcEditCont,   bcOpenOPByAdr, bcOpenOPByAtrBst,
                            bcNewAtrAN, bcNewBstBE,   bcNewKonAtrAN, bcNewKonBstBE, bcRepairLagerNULL};
    for (int command : commands)
        Record(command);
    // The values lie around the limits of 32 and 64 bits: 2147483648 is one above the largest
    // signed 32-bit number, and twenty nines exceed 64 bits too. Empty, non-numeric, negative and
    // megabyte-long texts follow.
    const QString values[] = {QStringLiteral("99999999999"),          QStringLiteral("-99999999999"),
                              QStringLiteral("2147483648"),           QStringLiteral("-2147483649"),
                              QStringLiteral("9223372036854775807"),  QStringLiteral("-9223372036854775808"),
                              QStringLiteral("99999999999999999999"), QString(),
                              QStringLiteral("abc"),                  QStringLiteral("-1"),
                              QString(1024 * 1024, u'9'),             QString(1024 * 1024, u'x')};
    // Each value goes in as text through ParseBrelvikCommands, so that its conversion to a number
    // is tested as well.
    for (int command : commands)
        for (const QString &value : values)
            ParseBrelvikCommands({u'/' + BrelvikCommandName(command) + u'=' + value},
                                 [this](int c, const QString &v, qint64 n) { Remote.ExecuteBrelvikCmd(c, v, n); });
    EXPECT_EQ(reported.Messages, std::vector<QString>());
    for (const TRemoteCall &call : Calls) {
        // The three commands excepted here may run without a record; any other call must carry a
        // usable record number.
        EXPECT_TRUE(IsRecordNumber(call.Number) || call.Command == bcNewAtrAN || call.Command == bcNewBstBE
                    || call.Command == bcRepairLagerNULL)
            << BrelvikCommandName(call.Command).toStdString() << " " << call.Number;
        EXPECT_EQ(call.AdressenLfdnr, 0); // a new document's customer is chosen by the user
    }
    Calls.clear();
    Remote.ExecuteBrelvikCmd(bcNewAtrAN, QStringLiteral("1"), 1);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].AdressenLfdnr, 1);
}

TEST_F(RemoteCommands, AFailingCommandIsReportedAndTheNextOneRuns)
{
    TReportedErrors reported;
    // The exception must be caught inside ExecuteBrelvikCmd: if it escaped, it would also end the
    // parser's loop, and OpenDist would never run.
    Remote.RegisterHandler(bcOpenCust, [](const TRemoteCall &) -> qint64 {
        throw EDatabaseError(QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen."));
    });
    Record(bcOpenDist);
    ParseBrelvikCommands({QStringLiteral("/OpenCust=1"), QStringLiteral("/OpenDist=2")},
                         [this](int c, const QString &v, qint64 n) { Remote.ExecuteBrelvikCmd(c, v, n); });
    EXPECT_EQ(reported.Messages, std::vector<QString>{QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen.")});
    ASSERT_EQ(Calls.size(), 1u);
    // The 2 shows that the recorded call is OpenDist, the command after the failed one.
    EXPECT_EQ(Calls[0].Number, 2);
}
