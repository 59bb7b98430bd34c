// The diagnosis log: element format and depth, the log file and its folders,
// vavoraror.ini with its checksum and one-start mode, the diagnostic
// statements under the read-only rule, the SQL monitor and the mail offer.

#include "prgfixture.h"
#include "transactiondouble.h"

#include "base/dberror.h"
#include "base/diagnosissink.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "base/zdstr.h"
#include "db/debugviewer.h"
#include "db/diagnosismail.h"
#include "db/diagnosticsrunner.h"
#include "db/diagnosticsql.h"
#include "db/znprovider.h"
#include "db/znsqlmonitor.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

// Failure messages may show log texts.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    // toStdString() converts to UTF-8, so umlauts in a log text survive into the failure output.
    return os << text.toStdString();
}

namespace {

// ---- a server that answers from a table ------------------------------------------

struct TFakeResult {
    // Each name becomes a string field of size 50 when the dataset opens; the fake has no other
    // field type.
    QStringList Columns;
    // The values of a row stand in the order of Columns. An empty string here is handed over as
    // NULL, so a table cannot express an empty but present text.
    QList<QStringList> Rows;
    // The open then raises EDatabaseError with code 335544569, after the statement has been
    // recorded in Opened.
    bool Fails = false;
};

// The factory, its clones, its queries and their datasets all hold a reference to one server, so a
// test reads the traffic of all of them in one place. It has to outlive them.
struct TFakeServer {
    // The key is the exact statement text, including case and spaces. A statement that is not in
    // the map opens without error and gives no columns and no rows.
    QMap<QString, TFakeResult> Results;
    QStringList Opened;   // selects, in order
    QStringList Executed; // statements run without result
};

// Works through the hooks of TDataSet: InternalOpen looks the statement up and defines the fields,
// then FetchRow hands over one row per call until it returns false.
class TFakeDataSet : public TDataSet {
public:
    explicit TFakeDataSet(TFakeServer &server) : FServer(server) {}
    QString SQL;

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override
    {
        // Recorded before the failure is raised, so that a test can see that a failing statement
        // did reach the server.
        FServer.Opened << SQL;
        // The result is copied, so a change to the server's table during a read does not disturb
        // the open dataset. An unknown statement gives a default TFakeResult, which is empty and
        // does not fail.
        FResult = FServer.Results.value(SQL);
        if (FResult.Fails)
            throw EDatabaseError(QStringLiteral("Dynamic SQL Error: Table unknown <NIX>"), 335544569);
        for (const QString &column : FResult.Columns)
            defs.push_back({column, TFieldType::ftString, 50});
        // A reopened dataset has to begin at the first row again; without this it would go on
        // where the last read stopped.
        FNext = 0;
    }
    bool FetchRow(std::vector<QVariant> &values) override
    {
        if (FNext >= FResult.Rows.size())
            return false;
        values.clear();
        // An invalid QVariant stands for NULL. The row {"B", ""} thus reads as B and NULL, which
        // the log shows as an empty element.
        for (const QString &value : FResult.Rows[FNext])
            values.push_back(value.isEmpty() ? QVariant() : QVariant(value));
        ++FNext;
        return true;
    }

private:
    TFakeServer &FServer;
    TFakeResult FResult;
    qsizetype FNext = 0;
};

// Joins the fake dataset to the provider's query interface. Selects run by opening the dataset and
// land in Opened, while ExecSQL lands in Executed, so the two lists tell which way a statement
// took.
class TFakeQuery : public TZNDBQuery {
public:
    explicit TFakeQuery(TFakeServer &server) : FServer(server), FData(server)
    {
        // The inherited pointers refer to members of this same object, so they hold only as long
        // as the query itself lives.
        FDataset = &FData;
        FParams = &FParamList;
    }
    // The text is kept in the dataset alone, so whatever was set last is what the next open looks
    // up.
    QString Get_Commandtext() const override { return FData.SQL; }
    void Set_Commandtext(const QString &text) override { FData.SQL = text; }
    bool Get_Prepared() const override { return false; }
    void Set_Prepared(bool) override {}
    bool Get_ParamCheck() const override { return FParamCheck; }
    void Set_ParamCheck(bool check) override { FParamCheck = check; }
    int ExecSQL() override
    {
        // Nothing is parsed or looked up here: any statement is recorded and reported as one
        // affected row, even one whose table entry has Fails set.
        FServer.Executed << FData.SQL;
        return 1;
    }
    void ApplyUpdates() override {}

private:
    TFakeServer &FServer;
    TFakeDataSet FData;
    TParams FParamList;
    bool FParamCheck = true;
};

// Stands in for a database connection that is already open. It records transaction calls in Calls
// and statements in the shared server, and leaves the transaction rules to TTransactionDouble.
class TFakeFactory : public TZNDBProviderFactory {
public:
    explicit TFakeFactory(TFakeServer &server) : TZNDBProviderFactory(QStringLiteral("DBExpress")), FServer(server) {}
    // Holds the calls in order, so a test can demand exactly Start followed by Rollback. An
    // attempt that raises is listed too, because the entry is made before the double checks it.
    QStringList Calls;
    TTransactionDouble Transaction;

    // A test can also set the flag in Transaction directly to simulate a transaction begun
    // elsewhere, which leaves Calls empty.
    bool Get_InTransaction() const override { return Transaction.InTransaction; }
    bool Get_Connected() const override { return true; }
    QString Get_Password() const override { return {}; }
    QString Get_SQLRole() const override { return {}; }
    QString Get_Username() const override { return {}; }
    void Set_Password(const QString &) override {}
    void Set_SQLRole(const QString &) override {}
    void Set_Username(const QString &) override {}
    void Open() override {}
    void Close() override {}
    void StartTransaction() override { Calls << "Start"; Transaction.Start(); }
    void Commit() override { Calls << "Commit"; Transaction.Commit(); }
    void Rollback() override { Calls << "Rollback"; Transaction.Rollback(); }
    // Shares the Executed list with TFakeQuery::ExecSQL, so one check for an empty list covers
    // both ways of changing data.
    int ExecSQL(const QString &sql) override
    {
        FServer.Executed << sql;
        return 1;
    }
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &sql, bool) override
    {
        auto query = std::make_unique<TFakeQuery>(FServer);
        query->Set_Commandtext(sql);
        return query;
    }
    std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &) override { return nullptr; }

protected:
    // A clone shares the server but has its own Calls and Transaction: its statements show up in
    // the test's lists, its transaction calls do not show up in the original factory.
    std::unique_ptr<TZNDBProviderFactory> NewClone() const override { return std::make_unique<TFakeFactory>(FServer); }
    void ApplyDatabaseName() override {}

private:
    TFakeServer &FServer;
};

// ---- the fixture ------------------------------------------------------------------------

class Vavoraror : public TPrgFolderTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first and its TearDown last, so the hooks set here live entirely
        // within the prepared program folders.
        TPrgFolderTest::SetUp();
        PrgData().UseBT85();
        // Returning true reports the mail as taken over, so no real mail program is started. The
        // lambda captures the fixture, which is why TearDown has to put the previous launcher
        // back.
        PreviousMail = SetMailLauncher([this](const TDiagnosisMail &mail) {
            Mails << mail;
            return true;
        });
        // Collects the debug output line by line in place of the real viewer; it is put back in
        // TearDown for the same reason as the launcher.
        PreviousViewer = SetDebugViewer([this](const QString &line) { Viewer << line; });
    }
    void TearDown() override
    {
        FreeDGS(); // closes the log before the launcher goes
        SetMailLauncher(PreviousMail);
        SetDebugViewer(PreviousViewer);
        TPrgFolderTest::TearDown();
    }

    // The log's text with the times taken out, so it can be compared.
    static QString LogText(const TVavoraror &log)
    {
        // Takes out the whole attribute with its leading space, so <A Zeit="12:00:01 123"> becomes
        // <A>. The date in the root element stays, so tests compare that element only in part.
        static const QRegularExpression time(QStringLiteral(R"( Zeit="\d\d:\d\d:\d\d \d\d\d")"));
        return ReadText(log.LogFileName()).remove(time);
    }

    // Parses the whole text and reports the parser's message and line as a test failure of its
    // own, since the bare false would not show where the XML breaks.
    static bool WellFormed(const QString &text)
    {
        QString utf = text;
        // The text has already been decoded into a QString, so the encoding named in its header no
        // longer describes it.
        utf.replace(QStringLiteral(" encoding=\"windows-1252\""), QString());
        QXmlStreamReader reader(utf);
        // atEnd() also becomes true after an error, so the loop ends at the first broken place as
        // well as at the end of the text.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            ADD_FAILURE() << reader.errorString().toStdString() << " at line " << reader.lineNumber();
        return !reader.hasError();
    }

    // vavoraror.ini with the statements and their checksum.
    void WriteIni(const QString &folder, const QString &settings, const QStringList &commands)
    {
        QString text = settings;
        // Without statements neither a checksum nor the [SQL-Commands] section is written, and the
        // file consists of the settings alone.
        if (!commands.isEmpty()) {
            // The checksum covers each line with CR LF after it, the last one included, although
            // the file itself is written with plain LF. A different line end here would give
            // another number, and the log would refuse the statements.
            QString lines;
            for (const QString &line : commands)
                lines += line + QStringLiteral("\r\n");
            text += QStringLiteral("\n[Init]\nCS=%1\n[SQL-Commands]\n").arg(StrToOrd(lines)) + commands.join(u'\n');
        }
        WriteText(folder + "vavoraror.ini", text);
    }

    TMailLauncher PreviousMail;
    TDebugViewer PreviousViewer;
    // Mails that the replaced launcher received, in order. Empty means that no mail was sent, not
    // that no question was asked.
    QList<TDiagnosisMail> Mails;
    QStringList Viewer;
};

} // namespace

// ---- element format --------------------------------------------------------------------

TEST_F(Vavoraror, ElementsCarryTheirTimeAndFollowTheContentRules)
{
    TVavoraror log;
    // The anchors make the pattern cover the whole element: the caller's attributes come first,
    // then the time, and empty content gives a self-closing element.
    const QRegularExpression zeit(QStringLiteral(R"(^<A x="1" Zeit="\d\d:\d\d:\d\d \d\d\d" />$)"));
    EXPECT_TRUE(zeit.match(log.MakeXML("A", "x=\"1\"", "")).hasMatch()) << log.MakeXML("A", "x=\"1\"", "");
    EXPECT_TRUE(log.MakeXMLTag("B", "", false).startsWith("<B Zeit=\""));
    EXPECT_TRUE(log.MakeXML("B", "", "eins").endsWith("\">eins</B>"));
    EXPECT_EQ(log.MakeXMLEndTag("B"), "</B>");
    // Content of one line stays between the tags. As soon as it has a line break, each line goes
    // on a line of its own with one more space, and the end tag follows separately.
    const QString multi = log.MakeXML("C", "", "a\r\nb");
    EXPECT_TRUE(multi.endsWith("\">\r\n a\r\n b\r\n</C>")) << multi;
    // A line end of a message that has no CR is one all the same.
    EXPECT_TRUE(log.MakeXML("C", "", "a\nb").endsWith("\">\r\n a\r\n b\r\n</C>"));
}

TEST_F(Vavoraror, EntriesAreIndentedByTheirDepth)
{
    TVavoraror log;
    // The depth starts at 1 because entries lie inside the <Log> element. Opening A makes it 2,
    // the entry B leaves it at 2, the end of A brings it back to 1, and the first Z takes it to 0,
    // where the other two leave it.
    EXPECT_EQ(log.Indent(), 1);
    log.LogXMLTag("A", "");
    EXPECT_EQ(log.Indent(), 2);
    log.LogXML("B", "", "x\r\ny");
    log.LogXMLEndTag("A");
    for (int i = 0; i < 3; ++i)
        log.LogXMLEndTag("Z"); // more end tags than open ones: the depth stays at 0
    EXPECT_EQ(log.Indent(), 0);
    log.CloseLog();
    EXPECT_EQ(log.Indent(), 0);
    const QString text = LogText(log);
    // The depth is the number of leading spaces: A stands at 1, B at 2 and the lines of B's
    // content at 3. The end tag of A is back at 1, so the depth is lowered before the tag is
    // written.
    EXPECT_TRUE(text.contains(" <A>\r\n  <B>\r\n   x\r\n   y\r\n  </B>\r\n </A>\r\n")) << text;
    EXPECT_TRUE(text.endsWith("</Z>\r\n</Z>\r\n</Log>\r\n")) << text;
}

// ---- the log file ------------------------------------------------------------------------

TEST_F(Vavoraror, FileIsCreatedAtTheFirstEntryWithoutVavororaIni)
{
    PrgData().DBServer = QStringLiteral("srv");
    PrgData().DBPassword = QStringLiteral("geheim");
    // Two paths in one value, the second with an ampersand, so that the element has to be both
    // split into lines and escaped.
    PrgData().FoundDataini = QStringLiteral("/a/Data.ini\r\n/b & c/Data.ini");
    // With no vavoraror.ini in the folders reading leaves the log closed; the exception logged
    // next is what creates the file.
    DGS().ReadVavoraror();
    EXPECT_FALSE(DGS().LogOpen());
    DGS().LogException(EConvertError("Wert <leer> & falsch"), "In AppException");
    const QString fileName = DGS().LogFileName();
    EXPECT_TRUE(fileName.startsWith(LogPath + "DGS ")) << fileName;
    EXPECT_TRUE(fileName.endsWith(".xml"));
    // The comparison below includes the closing </Log>, which is written when the log is closed.
    DGS().CloseLog();
    const QString text = LogText(DGS());
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>\r\n<Log Datum=\""));
    EXPECT_TRUE(text.contains("Name=\"Brelvik Tessaro 8.5\""));
    EXPECT_TRUE(text.contains("Computername=\"" + PrgComputerName() + "\""));
    // The database name was not set and still gets its element, so a reader of the log can tell an
    // empty setting from one that was not recorded.
    EXPECT_TRUE(text.contains(" <Databaseinfo>\r\n  <DB-Server>srv</DB-Server>\r\n  <DB-Name />\r\n"));
    EXPECT_TRUE(text.contains("  <FoundDataini>\r\n   /a/Data.ini\r\n   /b &amp; c/Data.ini\r\n  </FoundDataini>"));
    EXPECT_TRUE(text.contains(" <Exception>\r\n  <Classname>EConvertError</Classname>\r\n"
                              "  <Message>Wert &lt;leer&gt; &amp; falsch</Message>\r\n"
                              "  <Bemerkung>In AppException</Bemerkung>\r\n </Exception>\r\n</Log>\r\n"))
        << text;
    // The password set above must not reach the file in any place, hence the search through the
    // whole text.
    EXPECT_FALSE(text.contains("geheim"));
    EXPECT_TRUE(WellFormed(text));
}

TEST_F(Vavoraror, ServerErrorsShowTheirCode)
{
    TVavoraror log;
    // Writes class name and message without a log opened beforehand; like other entries it opens
    // the log itself. The code is added to the message because this exception carries one.
    log.LogExceptionBody(EDatabaseError("lock conflict", iscLockConflict));
    log.CloseLog();
    EXPECT_TRUE(LogText(log).contains("<Message>lock conflict (Code:335544345)</Message>"));
    EXPECT_TRUE(LogText(log).contains("<Classname>EDatabaseError</Classname>"));
}

TEST_F(Vavoraror, AfterACloseTheNextEntryOpensANewLogAndIDsStartAgain)
{
    TVavoraror log;
    // As long as no log is open the number is not counted on: this call gives 1, and the first
    // call after the opening gives 1 again.
    EXPECT_EQ(log.Get_LogID(), 1);
    log.OpenLog();
    EXPECT_EQ(log.Get_LogID(), 1);
    EXPECT_EQ(log.Get_LogID(), 2);
    log.CloseLog();
    QFile::rename(log.LogFileName(), log.LogFileName() + ".alt"); // the name has whole seconds
    log.LogXML("Nach", "", "");
    EXPECT_TRUE(log.LogOpen());
    // The last number of the previous log was 2, so a 1 here shows that the counter belongs to the
    // log file and not to the object.
    EXPECT_EQ(log.Get_LogID(), 1);
    EXPECT_TRUE(LogText(log).contains(" <Nach />\r\n"));
}

TEST_F(Vavoraror, ALogOfTheSameSecondNeverOverwritesAnother)
{
    // Another program's logs of this second and the next two: whichever
    // second the open falls in, its name is taken already.
    QStringList others;
    // Taken once, so that the three names are consecutive seconds even if the clock moves on
    // during the loop.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 3; ++second) {
        others << LogPath + "DGS " + now.addSecs(second).toString("yyyyMMdd hhmmss") + ".xml";
        WriteText(others.last(), "fremd");
    }
    // Both objects keep their logs open at the same time, so the second also has to avoid the name
    // the first has just taken.
    TVavoraror first;
    TVavoraror second;
    ASSERT_TRUE(first.OpenLog());
    ASSERT_TRUE(second.OpenLog());
    EXPECT_FALSE(others.contains(first.LogFileName())) << first.LogFileName();
    // The plain name is taken in each of the prepared seconds, so the first log gets the suffix
    // (2). For the second log only a different name is asked, since it may open a second later and
    // then rightly get (2) as well.
    EXPECT_TRUE(first.LogFileName().endsWith(" (2).xml")) << first.LogFileName();
    EXPECT_NE(first.LogFileName(), second.LogFileName());
    first.LogXML("Erster", "", "");
    second.LogXML("Zweiter", "", "");
    // The foreign files must be neither replaced nor appended to.
    for (const QString &other : others)
        EXPECT_EQ(ReadText(other), "fremd");
    EXPECT_TRUE(LogText(first).contains("<Erster />"));
    EXPECT_FALSE(LogText(first).contains("<Zweiter />"));
}

TEST_F(Vavoraror, LogFolderFallsBackToThePersonalFolderThenToNone)
{
    // A plain file in the path prevents the creation of a folder below it whatever rights the test
    // runs with, which a write-protected folder would not do for root.
    WriteText(Root + "blocked", "a file where a folder would have to be");
    SetApplicationLogPath(Root + "blocked/Log");
    {
        // The scope ends the first log before the folders are changed for the second part.
        TVavoraror log;
        log.LogXML("A", "", "");
        EXPECT_TRUE(log.LogFileName().startsWith(Personal + "Log/DGS ")) << log.LogFileName();
    }
    // Now the personal folder lies under the blocked path too, so both places for the log folder
    // fail.
    SetPrgFolders({Prog, Data, Common, Root + "blocked", {}, Config});
    TVavoraror log;
    log.LogXML("A", "", ""); // no folder anywhere: silently no log (a box would fail the test)
    EXPECT_FALSE(log.OpenLog());
    EXPECT_TRUE(log.LogFileName().isEmpty());
}

TEST_F(Vavoraror, AFileThatCannotBeCreatedIsReportedOncePerRun)
{
    // Folders in the place of every name the next seconds could give.
    const QDateTime now = QDateTime::currentDateTime();
    // A file of the same name makes the log choose a name with a suffix, but a folder in that
    // place ends in an error message. Five names give the test time to run into the next seconds.
    for (int s = 0; s < 5; ++s)
        QDir().mkpath(LogPath + "DGS " + now.addSecs(s).toString("yyyyMMdd hhmmss") + ".xml");
    TScriptedAnswerer answers;
    answers.Answer(mrOk, "kann nicht erstellt werden");
    TVavoraror log;
    log.LogXML("A", "", "");
    // A second attempt that fails in the same way must stay silent; the one scripted answer is
    // used up by then.
    log.LogXML("B", "", "");
    EXPECT_FALSE(log.LogOpen());
    EXPECT_TRUE(log.LogFileName().isEmpty());
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked().size(), 1);
}

TEST_F(Vavoraror, BaseLibraryEntriesReachTheLog)
{
    // The call creates the log object. WriteDiagnosis comes from the base library and needs it to
    // exist for its entry to be recorded.
    DGS();
    WriteDiagnosis("Profiler", "00:00:01'250 <x>");
    DGS().CloseLog();
    EXPECT_TRUE(LogText(DGS()).contains(" <Profiler>00:00:01'250 &lt;x&gt;</Profiler>\r\n"));
}

TEST_F(Vavoraror, AMissingDatabaseNameIsRecordedWithWhereItWasSearched)
{
    // The server folder is searched before the program folder, and the log lists the places in
    // this order. No Data.ini exists in either, so the database name stays empty.
    PrgData().PfadzurServerDB = Root + "server/";
    PrgData().ReadAllDataini();
    TScriptedAnswerer answers;
    // One answer for each of the three calls below: before the log exists, while it runs and after
    // it has been freed. The user is told each time, whether or not the case can be recorded.
    for (int i = 0; i < 3; ++i)
        answers.Answer(mrOk, "Es wurde keine Data.ini gefunden");
    EXPECT_FALSE(PrgData().CheckNoEmptyDBName(false)); // before the log has started: nothing to record in
    DGS();
    EXPECT_FALSE(PrgData().CheckNoEmptyDBName(false));
    DGS().CloseLog();
    const QString fileName = DGS().LogFileName();
    // Kept for the comparison after FreeDGS, which must find the file unchanged.
    const QString written = ReadText(fileName);
    const QString text = LogText(DGS());
    EXPECT_EQ(text.count("<Databaseinfo>"), 2) << text; // once at the opening, once for the missing name
    EXPECT_TRUE(text.contains("   " + Root + "server/Data.ini\r\n   " + Prog + "Data.ini\r\n")) << text;

    FreeDGS(); // the log has ended: the program data starts no new one
    PrgData().CheckNoEmptyDBName(false);
    // A new log would show up as a second file in the folder, an entry added to the old one as a
    // changed text in the next check.
    EXPECT_EQ(QDir(LogPath).entryList(QDir::Files), QStringList{QFileInfo(fileName).fileName()});
    EXPECT_EQ(ReadText(fileName), written);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(Vavoraror, ConnectionParametersAreLoggedWithoutLogin)
{
    TStringList params(QStringList{"DriverName=Firebird", "Database=srv:/db/x.fdb", "User_Name=SYSDBA",
                                   "Password=geheim", "RoleName=ADMIN"});
    TVavoraror log;
    log.LogSQLConnectionParams(params);
    log.CloseLog();
    const QString text = LogText(log);
    // The keys stay visible and only their values are masked, so the log still shows that a login
    // was configured.
    EXPECT_TRUE(text.contains("  Database=srv:/db/x.fdb\r\n  User_Name=***\r\n  Password=***\r\n")) << text;
    EXPECT_FALSE(text.contains("geheim"));
    EXPECT_FALSE(text.contains("SYSDBA"));
}

TEST_F(Vavoraror, CloseOffersTheLogByMail)
{
    TScriptedAnswerer answers;
    TVavoraror log;
    // The offer at closing depends on this address; logs without one close without a question.
    log.EMail = QStringLiteral("support@brelvik.de");
    log.LogXML("A", "", "");
    answers.Answer(mrYes, "per E-Mail an die Adresse\r\nsupport@brelvik.de versendet werden?");
    log.CloseLog();
    // An ASSERT, because the checks below index the first mail.
    ASSERT_EQ(Mails.size(), 1);
    EXPECT_EQ(answers.Asked().first().Caption, "E-Mail Versand");
    EXPECT_EQ(Mails[0].Address, "support@brelvik.de");
    EXPECT_EQ(Mails[0].Subject, "Diagnoseprotokoll von Brelvik Tessaro");
    EXPECT_TRUE(Mails[0].Body.startsWith("Diagnoseprotokoll\r\n\r\n(Eventuelle Fehlerbeschreibung"));
    EXPECT_EQ(Mails[0].Attachments, QStringList{log.LogFileName()});

    // The entry opens a new log, and closing it asks anew. After a No the number of mails must
    // stay at 1.
    log.LogXML("B", "", "");
    answers.Answer(mrNo);
    log.CloseLog();
    log.CloseLog(); // nothing open: no question
    EXPECT_EQ(Mails.size(), 1);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(Vavoraror, WithoutAMailProgramTheUserLearnsWhereTheLogIs)
{
    // Without a launcher the mail goes through the program set with SetMailProgram. The standard
    // commands false and true stand in for it: they do nothing but end with a failing or a
    // successful exit code.
    SetMailLauncher({});
    // The desktop's mail program fails as xdg-email does without one; one that starts is taken.
    const QString previous = SetMailProgram(QStringLiteral("false"));
    EXPECT_FALSE(LaunchDiagnosisMail({"a@b.de", "s", "b", {}}));
    // A program that cannot be started at all has to count as a failure just like one that ends
    // with an error.
    SetMailProgram(QStringLiteral("/nicht/vorhanden/xdg-email"));
    EXPECT_FALSE(LaunchDiagnosisMail({"a@b.de", "s", "b", {}}));
    SetMailProgram(QStringLiteral("true"));
    EXPECT_TRUE(LaunchDiagnosisMail({"a@b.de", "s", "b", {}}));

    SetMailProgram(QStringLiteral("false"));
    TScriptedAnswerer answers;
    TVavoraror log;
    log.EMail = QStringLiteral("support@brelvik.de");
    log.LogXML("A", "", "");
    // Two boxes in this order: the offer is accepted first, and only then does the failed start
    // lead to the message with the path.
    answers.Answer(mrYes, "versendet werden?");
    answers.Answer(mrOk, "Es ist kein E-Mail-Programm eingerichtet.\r\nDie Dateien für die E-Mail liegen hier:\r\n"
                             + log.LogFileName());
    log.CloseLog();
    EXPECT_EQ(answers.Remaining(), 0);
    // The setting is global and not restored by the fixture, so later tests would otherwise
    // inherit the failing program.
    SetMailProgram(previous);
}

TEST_F(Vavoraror, MailProgramArguments)
{
    // The body's lines end in CR LF, each once, whatever its parts were written with.
    const TDiagnosisMail mail{"a@b.de", "Betreff", "Zeile 1\r\nZeile 2\nZeile 3\r\r\nEnde", {"/tmp/DGS 1.xml"}};
    // A lone LF becomes CR LF, and CR CR LF shrinks to one CR LF instead of giving an empty line.
    // The address comes last, after the options.
    EXPECT_EQ(XdgEmailArguments(mail), (QStringList{"--utf8", "--subject", "Betreff", "--body",
                                                    "Zeile 1\r\nZeile 2\r\nZeile 3\r\nEnde", "--attach",
                                                    "/tmp/DGS 1.xml", "a@b.de"}));
    // An address that begins with dashes gives no argument list at all, so nothing can be started
    // with it.
    EXPECT_TRUE(XdgEmailArguments({"--utf8", "s", "b", {}}).isEmpty()); // never read as an option
}

// ---- vavoraror.ini --------------------------------------------------------------------------

TEST_F(Vavoraror, SwitchesComeFromTheFile)
{
    // Switches are read as numbers, and ebay=2 shows that a value other than 1 also turns one on.
    // TATimer is read as a time, here five minutes.
    WriteIni(Prog, "[Debug]\nDBInfo=1\nTransaction=1\nLock=0\nebay=2\nTATimer=00:05:00\n[Log]\nEMail=a@b.de\n"
                   "NoMsgBox=1\n[GXDebug]\nLog=1\nPrepareDataSet=1\n[SQL]\nInSimpleConnect=1\n",
             {});
    TVavoraror log;
    TDiagnosticsRunner runner(&log);
    runner.ReadVavoraror();
    EXPECT_TRUE(log.dbgDBInfo);
    EXPECT_TRUE(log.dbgDBTransaction);
    EXPECT_FALSE(log.dbgDBLock);
    EXPECT_TRUE(log.dbgEBay);
    EXPECT_EQ(log.dbgTATimer, QTime(0, 5));
    EXPECT_EQ(log.EMail, "a@b.de");
    EXPECT_TRUE(log.dbgNoMsgBox);
    EXPECT_TRUE(log.dbgLogGXDB);
    EXPECT_TRUE(log.dbgDBGXDBPrepareDataset);
    EXPECT_TRUE(log.SQLInSimpleConnect);
    // Active is missing from the file, so reading sets the other switches but does not open the
    // log.
    EXPECT_FALSE(log.dbgActive);
    EXPECT_FALSE(log.LogOpen());
    // Without statements there is no list at all, not an empty one, so callers have to test the
    // pointer.
    EXPECT_EQ(log.SQLCommands(), nullptr);
    EXPECT_EQ(runner.SQLMonitor(), nullptr); // switched off: no monitor is made

    log.LogXML("A", "", "");
    EXPECT_GE(Viewer.indexOf(QRegularExpression(" <A Zeit=.*")), 0); // dbgLogGXDB copies every entry
    log.EMail.clear(); // no mail offer when the log closes
}

TEST_F(Vavoraror, FileInTheDataFolderCountsWhenTheProgramFolderHasNone)
{
    WriteIni(Data, "[Debug]\nActive=1\n", {});
    TVavoraror log;
    EXPECT_EQ(log.VavorarorIniFile(), Data + "vavoraror.ini");
    log.ReadVavoraror();
    EXPECT_TRUE(log.dbgActive);
    EXPECT_TRUE(log.LogOpen()); // opened at once
    // The place is looked up anew at each call: as soon as the program folder has a file, it wins
    // over the one in the data folder.
    WriteIni(Prog, "[Debug]\nActive=0\n", {});
    EXPECT_EQ(log.VavorarorIniFile(), Prog + "vavoraror.ini");
}

TEST_F(Vavoraror, OnceServesOneStartOnly)
{
    WriteIni(Data, "[Init]\nOnce=1\n[Debug]\nDBInfo=1\n", {});
    TVavoraror first;
    // The settings are taken over in this start although the file is renamed while it is being
    // read.
    first.ReadVavoraror();
    EXPECT_TRUE(first.dbgOnce);
    EXPECT_TRUE(first.dbgDBInfo);
    EXPECT_FALSE(QFile::exists(Data + "vavoraror.ini"));
    const QStringList renamed = QDir(Data).entryList({"DGS*.ok"});
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_TRUE(QRegularExpression("^DGS\\d{14}\\.ok$").match(renamed[0]).hasMatch()) << renamed[0];

    TVavoraror second;
    // The renamed file no longer has the name that is searched for, so the second start runs with
    // the defaults.
    second.ReadVavoraror();
    EXPECT_FALSE(second.dbgDBInfo);
}

TEST_F(Vavoraror, ABadChecksumStopsTheProgram)
{
    // The checksum 12 does not belong to the statement. Once and Active are set as well, so that
    // the checks below can show that neither took effect.
    WriteText(Prog + "vavoraror.ini", "[Init]\nOnce=1\nCS=12\n[Debug]\nActive=1\n[SQL-Commands]\nQUERY1=select 1 from X\n");
    TScriptedAnswerer answers;
    answers.Answer(mrOk, "Vavoraror Fehler #1");
    TVavoraror log;
    log.ReadVavoraror();
    EXPECT_EQ(TerminateRequests, 1);
    EXPECT_EQ(log.SQLCommands(), nullptr);
    EXPECT_FALSE(log.LogOpen());                          // reading stopped before the log
    EXPECT_TRUE(QFile::exists(Prog + "vavoraror.ini")); // and before the renaming
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(Vavoraror, ChecksumCases)
{
    struct TCase {
        const char *Ini;
        bool Accepted;
        int Commands; // -1: no list
    };
    const QString line = QStringLiteral("QUERY1=select 1 from X");
    // Taken over the line with CR LF after it, as in WriteIni, even though the files below end the
    // line with LF.
    const QString cs = QString::number(StrToOrd(line + "\r\n"));
    // Only the statement is scrambled; the key stays readable in front of the equals sign.
    const QString scrambled = QStringLiteral("QUERY1=") + Encrypt("select 1 from X");
    // A list needs a matching checksum: a missing or unreadable one is refused like a wrong one,
    // and a scrambled line that cannot be turned back ends the same way.
    const TCase cases[] = {
        {"[Debug]\nActive=0\n[SQL-Commands]\n", true, -1},                  // empty section needs no CS
        {"[Init]\nCS=abc\n[SQL-Commands]\nQUERY1=select 1 from X\n", false, -1}, // unreadable CS counts as 0
        {"[SQL-Commands]\nQUERY1=select 1 from X\n", false, -1},
        {"[SQL]\nCSQL=1\n[SQL-Commands]\nQUERY1=99999999999999999999\n", false, -1}, // not unscramblable
    };
    for (const TCase &c : cases) {
        WriteText(Prog + "vavoraror.ini", c.Ini);
        TScriptedAnswerer answers;
        if (!c.Accepted)
            answers.Answer(mrOk, "Vavoraror Fehler #1");
        TVavoraror log;
        log.ReadVavoraror();
        EXPECT_EQ(TerminateRequests > 0, !c.Accepted) << c.Ini;
        EXPECT_EQ(log.SQLCommands() ? log.SQLCommands()->Count() : -1, c.Commands) << c.Ini;
        // The counter adds up over the whole test, so without the reset a refused case would make
        // the next accepted one look refused.
        TerminateRequests = 0;
    }
    WriteText(Prog + "vavoraror.ini", "[Init]\nCS=" + cs + "\n[SQL-Commands]\n" + line + "\n");
    TVavoraror plain;
    plain.ReadVavoraror();
    ASSERT_NE(plain.SQLCommands(), nullptr);
    EXPECT_EQ(plain.SQLCommands()->Text().trimmed(), line);

    // Scrambled lines: the checksum is over their plain text.
    WriteText(Prog + "vavoraror.ini", "[Init]\nCS=" + cs + "\n[SQL]\nCSQL=1\n[SQL-Commands]\n" + scrambled + "\n");
    TVavoraror hidden;
    hidden.ReadVavoraror();
    ASSERT_NE(hidden.SQLCommands(), nullptr);
    // The list already holds the plain statement, so whoever runs it need not know whether the
    // file was scrambled.
    EXPECT_EQ(hidden.SQLCommands()->Values("QUERY1"), "select 1 from X");
    EXPECT_EQ(TerminateRequests, 0);
}

TEST_F(Vavoraror, MalformedFileGivesDefaults)
{
    // Combines a section head without its bracket, bytes that are not valid UTF-8, a line without
    // a key, a word where a number belongs and a word where a time belongs. Reading must get
    // through all of it and leave the affected switches at their defaults.
    WriteText(Prog + "vavoraror.ini", "[Debug\nActive=1\n\xc3\x28\n[Log]\nNoMsgBox=ja\n=1\n[Debug]\nTATimer=bald\n");
    TVavoraror log;
    log.ReadVavoraror();
    EXPECT_FALSE(log.dbgActive);
    EXPECT_FALSE(log.dbgNoMsgBox);
    EXPECT_FALSE(log.dbgTATimer.isValid());
}

// ---- diagnostic statements ------------------------------------------------------------------

namespace {

// Adds a provider with the fake factory to the log fixture, so that the runner takes its usual way
// through the program data and ends up at the fake server.
class VavorarorSQL : public Vavoraror {
protected:
    void SetUp() override
    {
        Vavoraror::SetUp();
        Provider.Set_ActiveFactory(&Factory);
        PrgData().Provider = &Provider;
    }
    void TearDown() override
    {
        // The runner holds a pointer to the log and has to go first. The provider is taken out of
        // the program data before the fixture's member ceases to exist.
        Runner.reset();
        Log.reset();
        PrgData().Provider = nullptr;
        Vavoraror::TearDown();
    }
    // A log with the statements of vavoraror.ini read, and the runner on it.
    TDiagnosticsRunner &Read(const QStringList &commands, const QString &settings = QString())
    {
        WriteIni(Prog, settings, commands);
        Log = std::make_unique<TVavoraror>();
        Runner = std::make_unique<TDiagnosticsRunner>(Log.get());
        Runner->ReadVavoraror();
        return *Runner;
    }

    std::unique_ptr<TVavoraror> Log;
    std::unique_ptr<TDiagnosticsRunner> Runner;
    // Declared before the factory, which takes a reference to it; members are destroyed in reverse
    // order, so the factory goes before its server.
    TFakeServer Server;
    TFakeFactory Factory{Server};
    TZNDBProvider Provider;
};

} // namespace

TEST_F(VavorarorSQL, OnlySelectsRunAndAFailureStopsUnlessMarked)
{
    Server.Results["select X from NIX"].Fails = true;
    // The values contain characters that need escaping, the column name a dollar sign that an XML
    // name must not have, and the second row a NULL. The log has to give RDB_ORT and an empty
    // element for the last two.
    Server.Results["select NAME, RDB$ORT from ADRESSEN"] = {{"NAME", "RDB$ORT"}, {{"Müller & Co", "<Bonn>"}, {"B", ""}}};
    TDiagnosticsRunner &runner =
        Read({"EXEC1=delete from ADRESSEN", "@EXEC2=select X from NIX", "QUERY1=select NAME, RDB$ORT from ADRESSEN"});
    TScriptedAnswerer answers;
    answers.Answer(mrYes, "nur lesend");
    runner.AfterFullConnect();
    EXPECT_TRUE(Server.Executed.isEmpty());
    // EXEC1 is refused before it reaches the server. EXEC2 fails, but the @ before its key lets
    // the run go on to QUERY1; the mark itself is not part of the key in the log.
    EXPECT_EQ(Server.Opened, (QStringList{"select X from NIX", "select NAME, RDB$ORT from ADRESSEN"}));
    // The run has a transaction of its own and ends it with a rollback even after successful
    // statements, so nothing it did can remain.
    EXPECT_EQ(Factory.Calls, (QStringList{"Start", "Rollback"}));
    Log->CloseLog();
    const QString text = LogText(*Log);
    // A refused statement is logged with its text and the reason instead of being dropped. The
    // umlaut appears as a character reference.
    EXPECT_TRUE(text.contains(" <SQL-Abgelehnt Key=\"EXEC1\">\r\n  <Command>delete from ADRESSEN</Command>\r\n"
                              "  <Grund>Es werden nur lesende Abfragen (SELECT) ausgef&#xfc;hrt.</Grund>\r\n"))
        << text;
    EXPECT_TRUE(text.contains(" <SQL-Exec-Fehler Key=\"EXEC2\">\r\n  <Command>select X from NIX</Command>\r\n"
                              "  <Classname>EDatabaseError</Classname>\r\n"
                              "  <Message>Dynamic SQL Error: Table unknown &lt;NIX&gt; (Code:335544569)</Message>\r\n"));
    EXPECT_TRUE(text.contains(" <SQL-Query Key=\"QUERY1\">\r\n  <Command>select NAME, RDB$ORT from ADRESSEN</Command>\r\n"
                              "  <Rows>\r\n   <Row>\r\n    <NAME>M&#xfc;ller &amp; Co</NAME>\r\n"
                              "    <RDB_ORT>&lt;Bonn&gt;</RDB_ORT>\r\n   </Row>\r\n   <Row>\r\n    <NAME>B</NAME>\r\n"
                              "    <RDB_ORT />\r\n   </Row>\r\n  </Rows>\r\n  <RowCount>2</RowCount>\r\n </SQL-Query>\r\n"))
        << text;
    EXPECT_TRUE(WellFormed(text));
    EXPECT_NE(Log->SQLCommands(), nullptr); // without Once they run again at the next call
}

TEST_F(VavorarorSQL, AFailureWithoutMarkEndsTheRun)
{
    Server.Results["select X from NIX"].Fails = true;
    // The first key has no @, so its failure ends the run: QUERY2 is not opened, yet the
    // transaction is still rolled back.
    TDiagnosticsRunner &runner = Read({"QUERY1=select X from NIX", "QUERY2=select 1 from RDB$DATABASE"});
    TScriptedAnswerer answers;
    answers.Answer(mrYes);
    runner.AfterFullConnect();
    EXPECT_EQ(Server.Opened, QStringList{"select X from NIX"});
    EXPECT_EQ(Factory.Calls, (QStringList{"Start", "Rollback"}));
}

TEST_F(VavorarorSQL, UnknownKindsAreReportedAndSkipped)
{
    // SELECT1 begins with neither of the two known kinds. That gives a message but does not end
    // the run, and the lower-case query2 shows that case does not matter.
    TDiagnosticsRunner &runner = Read({"SELECT1=select 1 from RDB$DATABASE", "query2=select 2 from RDB$DATABASE"});
    TScriptedAnswerer answers;
    answers.Answer(mrYes).Answer(mrOk, "Vavoraror Fehler #2");
    runner.AfterFullConnect();
    EXPECT_EQ(Server.Opened, QStringList{"select 2 from RDB$DATABASE"});
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(VavorarorSQL, ExecLinesThatAreSelectsRunAsQueries)
{
    // What counts is the statement and not its key: after the comment it is a select, so it is
    // opened for its rows and logged as a query under the key EXEC1.
    TDiagnosticsRunner &runner = Read({"EXEC1=/* Zählung */ select count(*) from ADRESSEN"});
    TScriptedAnswerer answers;
    answers.Answer(mrYes);
    runner.AfterFullConnect();
    EXPECT_EQ(Server.Opened.size(), 1);
    Log->CloseLog();
    EXPECT_TRUE(LogText(*Log).contains("<SQL-Query Key=\"EXEC1\">"));
}

TEST_F(VavorarorSQL, NothingRunsWithoutTheUsersConsent)
{
    TDiagnosticsRunner &runner = Read({"QUERY1=select 1 from RDB$DATABASE"});
    // Set directly and not in the file, so the file is not renamed and only the handling of the
    // list is tested.
    Log->dbgOnce = true;
    TScriptedAnswerer answers;
    answers.Answer(mrNo, "SQL-Abfragen zur Fehlersuche");
    runner.AfterFullConnect();
    EXPECT_TRUE(Server.Opened.isEmpty());
    // The question comes before the transaction, so a refusal leaves no trace on the connection.
    EXPECT_TRUE(Factory.Calls.isEmpty());
    EXPECT_EQ(Log->SQLCommands(), nullptr); // Once: asked once, dropped
    Log->CloseLog();
    EXPECT_TRUE(LogText(*Log).contains("<Hinweis>Die Diagnose-Abfragen wurden vom Benutzer nicht freigegeben.</Hinweis>"));
}

TEST_F(VavorarorSQL, ConnectMomentFollowsInSimpleConnect)
{
    TDiagnosticsRunner &runner = Read({"QUERY1=select 1 from RDB$DATABASE"}, "[SQL]\nInSimpleConnect=1\n");
    // With InSimpleConnect set this moment belongs to the other method: no statement is opened,
    // and no answer is scripted at this point.
    runner.AfterFullConnect();
    EXPECT_TRUE(Server.Opened.isEmpty());
    TScriptedAnswerer answers;
    answers.Answer(mrYes);
    runner.AfterSimpleConnect();
    EXPECT_EQ(Server.Opened.size(), 1);
}

TEST_F(VavorarorSQL, NoRunInsideAForeignTransactionOrWithoutProvider)
{
    TDiagnosticsRunner &runner = Read({"QUERY1=select 1 from RDB$DATABASE"});
    // Sets the flag without Start, as if another part of the program had begun the transaction, so
    // Calls stays empty.
    Factory.Transaction.InTransaction = true;
    TScriptedAnswerer answers;
    answers.Answer(mrYes);
    runner.RunSQLCommands();
    EXPECT_TRUE(Server.Opened.isEmpty());
    // Neither a start nor a rollback may appear: a rollback here would throw away the work of
    // whoever owns the open transaction.
    EXPECT_TRUE(Factory.Calls.isEmpty());

    PrgData().Provider = nullptr;
    runner.RunSQLCommands(); // no question, a note
    // The statements were not run and stay in the list for a later call.
    EXPECT_NE(Log->SQLCommands(), nullptr);
    Log->CloseLog();
    EXPECT_TRUE(LogText(*Log).contains("Eine Transaktion ist offen"));
    EXPECT_TRUE(LogText(*Log).contains("Keine Datenbankverbindung"));
}

TEST(DiagnosticSQL, ReadOnlyRule)
{
    // Words inside a text literal, a quoted name or a comment do not count, and one semicolon at
    // the end is accepted. A second statement is refused even after a harmless first. Selects with
    // gen_id or next value are refused as well, because they advance a generator, and a rollback
    // does not undo that.
    const struct {
        const char *SQL;
        bool Allowed;
    } cases[] = {
        {"select * from ADRESSEN", true},
        {"  SELECT 1 FROM RDB$DATABASE;", true},
        {"-- Zeilen\nselect count(*) from AUFTRAG", true},
        {"with X as (select 1 A from RDB$DATABASE) select A from X", true},
        {"select 'delete from X; drop table Y' from RDB$DATABASE", true},
        {"select \"GEN_ID\" from T", true},
        {"delete from ADRESSEN", false},
        {"update ADRESSEN set NAME = 'x'", false},
        {"execute block as begin delete from X; end", false},
        {"/* select */ drop table ADRESSEN", false},
        {"select 1 from RDB$DATABASE; delete from ADRESSEN", false},
        {"select gen_id(GEN_LFDNR, 1) from RDB$DATABASE", false},
        {"select next value for GEN_LFDNR from RDB$DATABASE", false},
        {"", false},
    };
    // The function returns the reason for a refusal, so an empty text means that the statement is
    // allowed.
    for (const auto &c : cases)
        EXPECT_EQ(ReadOnlySelectProblem(c.SQL).isEmpty(), c.Allowed) << c.SQL;
}

// ---- SQL monitor ----------------------------------------------------------------------------

TEST_F(Vavoraror, MonitorSwitchesCreateTheMonitor)
{
    TVavoraror log;
    TDiagnosticsRunner runner(&log);
    EXPECT_FALSE(runner.Get_dbgDBSQLMonitor());
    // Switching off what was never on must not create a monitor; only switching on does.
    runner.Set_dbgDBSQLMonitor(false);
    EXPECT_EQ(runner.SQLMonitor(), nullptr);
    runner.Set_dbgDBGXDBSQLMonitor(true);
    ASSERT_NE(runner.SQLMonitor(), nullptr);
    EXPECT_TRUE(runner.Get_dbgDBGXDBSQLMonitor());
    EXPECT_EQ(runner.SQLMonitor()->MaxTraceCount, 0);
    EXPECT_FALSE(runner.SQLMonitor()->Attached()); // no provider: nothing to attach to
    EXPECT_FALSE(runner.SQLMonitor()->Active());
    runner.SQLMonitor()->Trace(1, "select 1"); // inactive: nothing
    EXPECT_TRUE(Viewer.isEmpty());
}

TEST_F(Vavoraror, TracedStatementsGoToLogAndViewer)
{
    TVavoraror log;
    TDiagnosticsRunner runner(&log);
    runner.CreateSQLMonitor();
    TZNSQLMonitor &monitor = *runner.SQLMonitor();
    bool detached = false;
    // The callback stands for the release of the connection's trace hook, so the flag shows when
    // the monitor lets go of the connection.
    monitor.SetAttachment([&detached] { detached = true; }); // as a connection would
    QStringList events;
    monitor.OnTrace = [&events](int category, const QString &text) { events << SQLTraceCategoryName(category) + text; };
    monitor.Trace(0, "unseen"); // attached, but not yet activated
    // This switch sends the statements to the log, the other one to the debug viewer. They are
    // turned on one after the other so that each target can be checked alone.
    runner.Set_dbgDBSQLMonitor(true);
    EXPECT_TRUE(monitor.Active());
    monitor.Trace(1, "select \"Name\" from T where A < 1");
    runner.Set_dbgDBSQLMonitor(false);
    runner.Set_dbgDBGXDBSQLMonitor(true);
    monitor.Trace(42, "x");
    runner.Set_dbgDBGXDBSQLMonitor(false);
    // Turning both switches off again does not silence the monitor; it stays active, and the event
    // still reports the statement.
    monitor.Trace(10, "y"); // both off: the event only
    // A category without a name of its own is shown by its number, as with 42.
    EXPECT_EQ(events, (QStringList{"Executeselect \"Name\" from T where A < 1", "Kategorie 42x", "DataOuty"}));
    EXPECT_EQ(Viewer, QStringList{"Kategorie 42: x"});
    log.CloseLog();
    // The statement is put in quotes with its inner quotes doubled, and then the less-than sign is
    // escaped for XML.
    EXPECT_TRUE(LogText(log).contains(
        " <SQL-Monitor Kategorie=\"Execute\">\"select \"\"Name\"\" from T where A &lt; 1\"</SQL-Monitor>\r\n"))
        << LogText(log);
    EXPECT_EQ(SQLTraceCategoryName(3), "STMT");
    EXPECT_FALSE(detached);
    runner.Set_dbgDBSQLMonitor(true);
    // Detaching runs the callback set above and makes the monitor inactive although its switch is
    // still on.
    monitor.Detach();
    EXPECT_TRUE(detached);
    EXPECT_FALSE(monitor.Active());
}
