// The diagnosis log on the Qt driver layer: the SQL monitor follows the
// connection's trace, and the diagnostic statements run on a real database
// without changing it.

#include "dbxtestdb.h"

#include "base/codepage.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgboxscript.h"
#include "base/zdstr.h"
#include "db/debugviewer.h"
#include "db/diagnosticsrunner.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/vavoraror.h"
#include "db/znsqlmonitor.h"

#include <QRegularExpression>

namespace {

class VavorarorDbx : public DbxTest {
protected:
    // The base class goes first because the folders, the log path and the provider are built from
    // its Dir and Factory. Both Free calls come before the new settings, so a test does not begin
    // with program data left by an earlier one.
    void SetUp() override
    {
        DbxTest::SetUp();
        FreeDGS();
        FreePrgData();
        SetPrgFolders({Dir->path(), Dir->path(), Dir->path(), Dir->path(), {}, Dir->path()});
        SetApplicationLogPath(Dir->path() + QStringLiteral("/Log"));
        Provider.Set_ActiveFactory(Factory.get());
        PrgData().Provider = &Provider;
    }
    void TearDown() override
    {
        // The program data still points to Provider, a member of this fixture, so it is released
        // here before the fixture is destroyed, and the base class comes last.
        FreeDGS();
        FreePrgData();
        SetApplicationLogPath(QString());
        SetPrgFolders({});
        DbxTest::TearDown();
    }
    // The log's text without the times.
    static QString LogText(const TVavoraror &log)
    {
        // The times differ from run to run, so the attribute is cut out together with its leading
        // blank; a tag with Zeit and Kategorie then compares as if it held Kategorie alone. A log
        // that cannot be opened reads as empty text.
        static const QRegularExpression time(QStringLiteral(R"( Zeit="[^"]*")"));
        QFile file(log.LogFileName());
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()).remove(time) : QString();
    }

    TZNDBProvider Provider;
};

} // namespace

TEST_F(VavorarorDbx, MonitorFollowsTheConnectionsTrace)
{
    QStringList own;
    // Set before the monitor attaches, so that there is a handler for it to pass the trace on to
    // and to put back later.
    Connection->OnTrace = [&own](TTraceCategory, const QString &text) { own << text; };
    TVavoraror log;
    TDiagnosticsRunner runner(&log);
    runner.Set_dbgDBSQLMonitor(true);
    ASSERT_TRUE(runner.SQLMonitor()->Attached());
    EXPECT_TRUE(runner.SQLMonitor()->Active());
    // Aimed at number -1 because only the trace matters here, not a row. The log puts the text in
    // double quotes and doubles the one inside, so x"y is expected as x""y.
    Factory->ExecSQL("update ADRESSEN set NAME = 'x\"y' where LFDNR = -1");
    EXPECT_FALSE(own.isEmpty()); // the connection's own handler still hears everything
    log.CloseLog();
    EXPECT_TRUE(LogText(log).contains("<SQL-Monitor Kategorie=\"Execute\">\"update ADRESSEN set NAME = 'x\"\"y' where LFDNR = -1\"</SQL-Monitor>"))
        << LogText(log).toStdString();

    runner.SQLMonitor()->Detach();
    own.clear();
    Factory->ExecSQL("update ADRESSEN set NAME = 'z' where LFDNR = -1");
    EXPECT_FALSE(own.isEmpty()); // the handler is back in place
    EXPECT_FALSE(log.LogOpen());
    Connection->OnTrace = nullptr; // it writes to `own`, which ends here; closing the connection still traces
}

TEST_F(VavorarorDbx, ConnectionParametersWithoutLogin)
{
    Connection->Params().SetValues("Password", "geheim");
    TVavoraror log;
    log.LogSQLConnectionParams(Connection->Params());
    log.CloseLog();
    const QString text = LogText(log);
    EXPECT_TRUE(text.contains("Database=" + Path)) << text.toStdString();
    EXPECT_TRUE(text.contains("User_Name=***"));
    EXPECT_FALSE(text.contains("geheim"));
}

TEST_F(VavorarorDbx, MonitorOutlivesItsConnection)
{
    QStringList viewer;
    const TDebugViewer previous = SetDebugViewer([&viewer](const QString &line) { viewer << line; });
    TVavoraror log;
    // Held by pointer so the test can choose the order: the factory and the connection go first,
    // the runner with its attached monitor after them.
    auto runner = std::make_unique<TDiagnosticsRunner>(&log);
    runner->Set_dbgDBGXDBSQLMonitor(true);
    ASSERT_TRUE(runner->SQLMonitor()->Attached());
    Factory.reset();
    Connection.reset();
    EXPECT_EQ(viewer, QStringList{"Connect: Verbindung zu " + Path + " getrennt"});
    runner.reset(); // detaching from a connection that is gone touches nothing
    SetDebugViewer(previous);
}

TEST_F(VavorarorDbx, DiagnosticStatementsOnlyRead)
{
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME, ORT) values (1, 'Müller & Co', '<Bonn>')");
    const QStringList commands{"QUERY1=select NAME, ORT from ADRESSEN order by LFDNR",
                               "EXEC1=delete from ADRESSEN",
                               "QUERY2=select count(*) from ADRESSEN"};
    QString lines;
    for (const QString &line : commands)
        lines += line + "\r\n";
    QFile ini(Dir->path() + "/vavoraror.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // CS is computed from the same string that follows under [SQL-Commands], line ends included;
    // building the two separately could make them disagree.
    ini.write(ToAnsi("[Init]\r\nCS=" + QString::number(StrToOrd(lines)) + "\r\n[SQL-Commands]\r\n" + lines));
    ini.close();

    TScriptedAnswerer answers;
    answers.Answer(mrYes);
    TVavoraror log;
    TDiagnosticsRunner runner(&log);
    runner.ReadVavoraror();
    runner.AfterFullConnect();
    log.CloseLog();
    const QString text = LogText(log);
    EXPECT_TRUE(text.contains("    <NAME>M&#xfc;ller &amp; Co</NAME>\r\n    <ORT>&lt;Bonn&gt;</ORT>\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("<SQL-Abgelehnt Key=\"EXEC1\">"));
    EXPECT_TRUE(text.contains("    <COUNT>1</COUNT>\r\n"));
    // EXEC1 stands between the two queries: had it run, QUERY2 would have logged 0 and this count
    // would be 0 too.
    EXPECT_EQ(Scalar("select count(*) from ADRESSEN").toInt(), 1);
    EXPECT_FALSE(Factory->Get_InTransaction());
}
