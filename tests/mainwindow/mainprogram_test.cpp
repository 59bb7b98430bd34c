// The program's own start on a company, as app/ runs it after registering
// the modules: everything the frameworks were promised at start is there
// once the main window is up (the list windows' zoom and document folders,
// the filter rights, the user fonts, the session-end watcher, the remote
// commands' handlers, the sibling versions of the program INI, the
// posting's dialogs and progress window), and gone again with the program;
// a command line of a sibling program runs once the company is open;
// hostile commands and start arguments leave it serving; a signal ends it
// as closing it does.

#include "mainwindowfixture.h"

#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "forms/filterrights.h"
#include "forms/moduleregistry.h"
#include "forms/userfonts.h"
#include "forms/znbasefrm.h"
#include "forms/znlistwindowservices.h"
#include "forms/znstatusbar.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainprogram.h"
#include "mainwindow/mainsignalend.h"
#include "posting/postingservices.h"
#include "shell/btkvcommands.h"
#include "shell/btkvcommunicate.h"
#include "shell/copydatachannel.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <csignal>
#include <future>

namespace {

// Runs the complete program object instead of a bare main window, as these tests check what it
// installs around the window and takes away again.
class MainProgram : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        // Registers the posting side without its splash window, after the fixture has prepared the
        // company.
        RegisterSubjectsWithoutSplash();
    }
};

// The hook can only be read by replacing it: an empty one goes in, the previous one comes back, is
// tested and is put back at once. The state is therefore the same before and after the call.
bool FontsHookInstalled()
{
    TFormFontsHook hook = SetFormFontsHook({});
    const bool installed = bool(hook);
    SetFormFontsHook(hook);
    return installed;
}

QStringList EntryCaptions(QMenu *menu)
{
    QStringList captions;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            captions << action->text();
    return captions;
}

} // namespace

TEST_F(MainProgram, TheStartFillsWhatTheFrameworksWaitForAndTheEndTakesItBack)
{
    int openCust = 0;
    ModuleRegistry().RegisterRemoteHandler(bcOpenCust, [&openCust](const TRemoteCall &) {
        ++openCust;
        return qint64(0);
    });
    // The version entry has to be written before the install check reads it; the title "Brelvik
    // Tessaro 9.0" further down is built from it.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("SchnittstelleBT"), QStringLiteral("9.0"));
    BrelvikPrgInstallCheck();
    {
        TMainProgram program;
        ASSERT_TRUE(program.Start({}));
        EXPECT_TRUE(program.Main().Initialised());
        EXPECT_TRUE(ListWindowServices().ZoomMemo);
        EXPECT_TRUE(ListWindowServices().ShowDokumentXplorer);
        EXPECT_TRUE(MayWriteRawSQLFilter()); // AB is an administrator
        EXPECT_TRUE(MayAdministerFilters());
        EXPECT_TRUE(FontsHookInstalled());
        EXPECT_EQ(UserFontSettings().Label.Name.toLower(), "tahoma");
        EXPECT_EQ(TSystemMessageHandler::Current(), &program.SystemMessages());
        EXPECT_TRUE(program.Remote().HasHandler(bcOpenCust));
        EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Titel, "Brelvik Tessaro 9.0");
        EXPECT_EQ(program.Main().actMenVavorarorSettings->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_D));
        QMenu *stamm = program.Main().menuBar()->actions().first()->menu();
        EXPECT_TRUE(EntryCaptions(stamm).contains(QStringLiteral("Dokumente")));
        // The sales menu shows: its windows are part of the program.
        EXPECT_TRUE(program.Main().menuBar()->actions()[1]->isVisible());

        // Goes the way of a real command line: the text is split into command, value and number,
        // and the program passes them to the handler registered above. One call must arrive.
        ParseBrelvikCommands({QStringLiteral("/OpenCust=4711")}, [&program](int c, const QString &v, qint64 n) {
            program.Remote().ExecuteBrelvikCmd(c, v, n);
        });
        EXPECT_EQ(openCust, 1);
        // Suppresses the closing question, which would otherwise wait for an answer nobody gives.
        program.Main().SetSessionEnding();
        program.Main().close();
    }
    EXPECT_FALSE(ListWindowServices().ZoomMemo);
    EXPECT_FALSE(MayWriteRawSQLFilter());
    EXPECT_FALSE(FontsHookInstalled());
    EXPECT_EQ(TSystemMessageHandler::Current(), nullptr);
}

TEST_F(MainProgram, TheCommandLineRepairsStorelessRowsAndThePostingFindsItsDialogs)
{
    {
        // Prepares the data over a connection of its own and closes it before the program opens
        // the same file.
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        // Builds the state to repair: a store "Hauptlager", an article "ALT" with a stock of 4,
        // and a booking of 4 pieces. Neither the article nor the booking names a store.
        set.Provider().ExecDDLMSQL(QStringLiteral(
            "insert into LAGER (LFDNR, LAGER) select gen_id(GEN_LFDNR, 1), 'Hauptlager' from RDB$DATABASE where not "
            "exists (select 1 from LAGER where LAGER = 'Hauptlager');"
            "insert into ARTIKEL (LFDNR, ARTIKELNR, BESTANDFUEHREN, BESTAND) values "
            "(gen_id(GEN_LFDNR, 1), 'ALT', 'J', 4);"
            "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, BESTANDNEU, "
            "BESTANDLAGERNEU) select gen_id(GEN_LFDNR, 1), LFDNR, 'AZ', '2025-01-01', 4, 4, 4 from ARTIKEL where "
            "ARTIKELNR = 'ALT'"));
        set.Provider().Close();
    }
    TScriptedAnswerer answers;
    // The repair asks first and changes rows only after a yes, so this answer must be ready before
    // the start.
    answers.Answer(mrYes, QStringLiteral("Es existieren Buchungen ohne Lagerzuweisung."));
    {
        TMainProgram program;
        ASSERT_TRUE(program.Start({QStringLiteral("/RepairLagerNULL")}));
        EXPECT_EQ(answers.Remaining(), 0);
        TZNDBProvider &provider = *PrgData().Provider;
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select count(*) from ARTBUCH where LAGERLFDNR is null")).toInt(),
                  0);
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select count(*) from ARTIKEL where LAGERLFDNR is null")).toInt(),
                  0);
        // The joined booking now belongs to "Hauptlager" and still carries its stock of 4, so the
        // repair assigned the store without losing the quantity.
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select cast(max(B.BESTANDLAGERNEU) as integer) from ARTBUCH B "
                                                      "join LAGER L on L.LFDNR = B.LAGERLFDNR where L.LAGER = "
                                                      "'Hauptlager'"))
                      .toInt(),
                  4);

        // The posting reaches its dialogs by class name and through service functions. Both ways
        // are checked, since a dialog missing from either would only be noticed in the middle of a
        // posting.
        for (const char *fenster : {"TfrmAtrBstSernrAuswahl", "TfrmArtsernrgen", "TfrmBestandPruefen",
                                    "TfrmAtrArtstlst", "TfrmVKPreisChangeValue", "TfrmOPZahlE", "TfrmOPLoesch"})
            EXPECT_TRUE(ModuleRegistry().FindWindowClass(QLatin1String(fenster))) << fenster;
        const TPostingServices &dienste = PostingServices();
        EXPECT_TRUE(dienste.SernrAuswahl && dienste.Artsernrgen && dienste.StartProgress && dienste.StepProgress
                    && dienste.StopProgress);
        EXPECT_TRUE(dienste.BestandPruefen && dienste.AtrArtstlst && dienste.VKPreisChangeValue);
        EXPECT_TRUE(dienste.OPZahlE && dienste.OPLoesch);
        {
            // The status text lives as long as this object: it appears in the main window's panel
            // when the object is made, and the panel is empty again once the block ends.
            const TPostingStatus status(QStringLiteral("Artikel der Stückliste werden eingetragen"));
            ASSERT_TRUE(MainStatusPanel());
            EXPECT_EQ(MainStatusPanel()->text(), QStringLiteral("Artikel der Stückliste werden eingetragen"));
        }
        EXPECT_EQ(MainStatusPanel()->text(), QString());
        program.Main().SetSessionEnding();
        program.Main().close();
    }
    EXPECT_FALSE(PostingServices().SernrAuswahl);
    EXPECT_FALSE(PostingServices().StartProgress);
    EXPECT_FALSE(PostingServices().VKPreisChangeValue);
}

TEST_F(MainProgram, HostileStartArgumentsAndCommandsLeaveTheProgramServing)
{
    const int commands[] = {bcOpenCust, bcOpenAtr, bcOpenOPByAdr, bcOpenOPByAtrBst, bcNewAtrAN, bcNewKonAtrAN,
                            bcNewBstBE};
    std::vector<TRemoteCall> calls;
    // Every command shares one recording handler, so the checks further down see whatever got
    // through, no matter which command carried it.
    for (int command : commands)
        ModuleRegistry().RegisterRemoteHandler(command, [&calls](const TRemoteCall &call) {
            calls.push_back(call);
            return qint64(0);
        });
    BrelvikPrgInstallCheck();
    TMainProgram program;
    // As "Tessaro /OpenOPByAdr=99999999999" starts it.
    ASSERT_TRUE(program.Start({QStringLiteral("/OpenOPByAdr=99999999999"), QStringLiteral("/NewAtrAN=-99999999999")}));
    // Covers a number beyond 32 bits, one just below the 32-bit minimum of -2147483648, one beyond
    // 64 bits, no value, letters, and about a million digits. With seven commands this makes 42
    // messages.
    const QString values[] = {QStringLiteral("99999999999"), QStringLiteral("-2147483649"),
                              QStringLiteral("99999999999999999999"), QString(), QStringLiteral("abc"),
                              QString(1024 * 1000, u'9')};
    // As further starts hand their arguments to the running copy.
    for (int command : commands)
        for (const QString &value : values) {
            const QString text = QStringLiteral("\"/%1=%2\"").arg(BrelvikCommandName(command), value);
            // Sending runs on a second thread because the receiver works in this thread's event
            // loop. Sent from here, the call would wait for an answer that this thread is not free
            // to give.
            auto sent = std::async(std::launch::async, [text] {
                return SendStringWithWMCopyData(BrelvikPrg(BrelvikRowSelf).Titel, text);
            });
            const QDeadlineTimer deadline(20000);
            while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !deadline.hasExpired())
                QCoreApplication::processEvents();
            ASSERT_TRUE(sent.get()) << text.left(40).toStdString();
            // A delivered message may still leave queued work behind; these extra rounds let it
            // run before the next one is sent.
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
        }
    // No number that the record columns cannot hold reached a handler; a new
    // document for none starts without an address.
    for (const TRemoteCall &call : calls) {
        // The two new-document commands may start with any number, as they can begin without an
        // address. The others need a number that fits a record column, and the address must be 0
        // in every case.
        EXPECT_TRUE(call.Command == bcNewAtrAN || call.Command == bcNewBstBE || IsRecordNumber(call.Number))
            << BrelvikCommandName(call.Command).toStdString() << " " << call.Number;
        EXPECT_EQ(call.AdressenLfdnr, 0);
    }
    // Emptied so that the valid command must leave exactly one call: after all the bad input the
    // program still serves a good one.
    calls.clear();
    ParseBrelvikCommands({QStringLiteral("/OpenCust=4711")}, [&program](int c, const QString &v, qint64 n) {
        program.Remote().ExecuteBrelvikCmd(c, v, n);
    });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Number, 4711);
    EXPECT_TRUE(program.Main().isVisible());
    program.Main().SetSessionEnding();
    program.Main().close();
}

TEST_F(MainProgram, ASignalEndsTheProgramAsClosingItDoesWithoutQuestions)
{
    // Three signals with only the main window open, then one with a modal dialog on top, which has
    // to be closed before the main window can go.
    const struct {
        int Signal;
        bool ModalWindowOpen;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Signal);
        TMainProgram program;
        // Created before the start so that the signals are already caught. Left to their default
        // action, they would end the test process itself.
        TMainSignalEnd signalEnd(program.Main());
        ASSERT_TRUE(program.Start({}));
        signalEnd.Started();
        bool dialogRejected = false;
        if (c.ModalWindowOpen)
            QTimer::singleShot(0, &program.Main(), [&program, &dialogRejected, &c] {
                QDialog dialog(&program.Main());
                QTimer::singleShot(50, [&c] { raise(c.Signal); });
                dialogRejected = dialog.exec() == QDialog::Rejected;
            });
        else
            raise(c.Signal); // the test goes on: the program ends from its event loop
        const QDeadlineTimer deadline(20000);
        // Nothing happens to the window inside raise itself; the close comes from the event loop,
        // so events are processed until the window is hidden or 20 seconds have passed.
        while (program.Main().isVisible() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(signalEnd.Requested());
        EXPECT_FALSE(program.Main().isVisible());
        EXPECT_FALSE(program.Main().Initialised()) << "the company is closed";
        // True only in the modal case: the dialog must have been rejected there, and without a
        // dialog the flag was never set.
        EXPECT_EQ(dialogRejected, c.ModalWindowOpen);
    }
}

TEST_F(MainProgram, ASignalDuringTheStartClosesTheWindowsTheStartStillOpens)
{
    TMainProgram program;
    TMainSignalEnd signalEnd(program.Main());
    // No start has been called, so there is no open company to close; the request can only be
    // noted and has to act on windows that open later.
    raise(SIGHUP); // while the company opens, before the log-in
    const QDeadlineTimer arrived(20000);
    while (!signalEnd.Requested() && !arrived.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(signalEnd.Requested());
    // The log-in dialog the start opens next: nobody would answer it.
    QDialog login(&program.Main());
    // The value 99 differs from Rejected, so a dialog ended by this timer fails the check below.
    QTimer::singleShot(20000, &login, [&login] { login.done(99); }); // a dialog left open fails, not hangs
    EXPECT_EQ(login.exec(), QDialog::Rejected);
}
