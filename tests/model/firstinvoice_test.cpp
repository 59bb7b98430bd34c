// The first invoice of a fresh company, posted by four workstations at the
// same moment: each is a process of its own on the loopback test server, and
// each finds the invoices' number range missing, so all four create it at
// once. All of them post, and the numbers are the range's first four.

#include "common/dbtestsupport.h"
#include "common/testsupport.h"
#include "schemasupport/tableclasstestdb.h"

#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "schema/btobjmodell.h"
#include "schema/schemamodels.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

constexpr int kWorkstations = 4;
const char *const kDatabaseVariable = "TESSARO_FIRST_INVOICE_DB";
const char *const kGoVariable = "TESSARO_FIRST_INVOICE_GO";

TZNConnectionLogin ServerLogin(const TTestServer &server, const QString &file)
{
    return {server.Server, file, QStringLiteral("SYSDBA"), server.Password, QString()};
}

} // namespace

// One workstation, run as a process of its own by the test below: it waits
// for the file that says "go", then posts one invoice.
TEST(FirstNumbers, DISABLED_OneWorkstationPostsItsFirstInvoice)
{
    const TTestServer server = TestServer();
    ASSERT_TRUE(server.Given());
    TZNConnectionSet connection;
    connection.Configure(ServerLogin(server, qEnvironmentVariable(kDatabaseVariable)));
    connection.Activate(QStringLiteral("IBObjects"));
    connection.Provider().Open();
    // The table objects' shared models, on this workstation's connection.
    TSchemaConnection schema(&connection.Provider());
    schema.Connection.CheckExistsTables();
    PrepareMetaFieldSize(schema.Meta, schema.Connection);
    SetSchemaModels(&schema.Connection);
    const auto withdraw = qScopeGuard([] { SetSchemaModels(nullptr); });
    TAtrBstThreadCounters counters(connection.Provider());
    TSQLGenerator lfdnr(&connection.Provider(), QStringLiteral("GEN_LFDNR"));
    TAuftrag *auftrag = TAuftrag::GetThreadObj(&connection.Provider(), &lfdnr);
    const auto drop = qScopeGuard([&auftrag] { DropPool(auftrag); });
    auftrag->OpenEmpty();
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(qEnvironmentVariable(kGoVariable)) && !deadline.hasExpired())
        QThread::usleep(200);
    auftrag->Insert();
    auftrag->Set_AUFTRAGART(4);
    GenerateAuftragnr(*auftrag);
    auftrag->Post();
}

TEST(FirstNumbers, FourWorkstationsPostingTheFirstInvoiceAtOnceAllSucceedWithoutGaps)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    const QString id = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    const QString file = server.Dir + QStringLiteral("/erste-rechnung-%1.fdb").arg(id);
    ASSERT_TRUE(QFile::copy(FullDatabaseFile(), file));
    const auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
    TZNConnectionSet admin;
    admin.Configure(ServerLogin(server, file));
    admin.Activate(QStringLiteral("IBObjects"));
    admin.Provider().Open();
    // No invoice was ever posted: the range is not there yet.
    for (const char *drop : {"procedure", "generator"})
        if (QueryValue(admin.Provider(), QStringLiteral("select 1 from RDB$%1S where RDB$%2_NAME = 'GEN_ATRRGNR'")
                                             .arg(QString::fromLatin1(drop).toUpper(),
                                                  QString::fromLatin1(drop).toUpper()))
                .isValid())
            admin.Provider().ExecDDLSQL(QStringLiteral("drop %1 GEN_ATRRGNR").arg(QString::fromLatin1(drop)));
    admin.Provider().Close();

    const auto dir = MakeTestDir();
    const QString go = dir->filePath(QStringLiteral("los"));
    std::vector<std::unique_ptr<QProcess>> workstations;
    for (int i = 0; i < kWorkstations; ++i) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kDatabaseVariable), file);
        environment.insert(QString::fromLatin1(kGoVariable), go);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=FirstNumbers.DISABLED_OneWorkstationPostsItsFirstInvoice")});
        ASSERT_TRUE(process->waitForStarted());
        workstations.push_back(std::move(process));
    }
    QThread::msleep(1500); // each has its connection open and waits
    WriteAll(go, "los");
    for (const auto &process : workstations) {
        EXPECT_TRUE(process->waitForFinished(120000));
        const QString output = QString::fromUtf8(process->readAll());
        EXPECT_EQ(process->exitCode(), 0) << output.toStdString();
    }

    admin.Provider().Open();
    QStringList numbers = QueryColumn(
        admin.Provider(), QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where ART = 'A' and AUFTRAGART = 4"));
    admin.Provider().Close();
    numbers.sort();
    EXPECT_EQ(numbers, QStringList({QStringLiteral("4000"), QStringLiteral("4001"), QStringLiteral("4002"),
                                    QStringLiteral("4003")}));
}
