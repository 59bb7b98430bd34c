// The main timer's transaction watch: a transaction older than "TATimer" is
// reported once, and only while the switch "TATimeout" is on.

#include "mainwindow/transactiontimeout.h"
#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgboxscript.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

TEST(TransactionTimeout, AnOldTransactionIsReportedOnceAndOnlyWithTheSwitch)
{
    TTableClassDatabase data;
    TZNDBProvider &provider = data.Provider();
    TVavoraror &dgs = DGS();
    const bool switchWas = dgs.dbgTATimeout;
    const QTime timerWas = dgs.dbgTATimer;
    const auto restore = qScopeGuard([&] {
        dgs.dbgTATimeout = switchWas;
        dgs.dbgTATimer = timerWas;
        if (provider.TransactionStart().isValid() || provider.Get_InTransaction())
            provider.Rollback();
    });
    dgs.dbgTATimer = QTime(0, 5);
    provider.StartTransaction();
    const QDateTime start = provider.TransactionStart();
    ASSERT_TRUE(start.isValid());

    TScriptedAnswerer answers;
    dgs.dbgTATimeout = false;
    EXPECT_FALSE(CheckTransactionTimeout(provider, start.addSecs(3600)));
    dgs.dbgTATimeout = true;
    EXPECT_FALSE(CheckTransactionTimeout(provider, start.addSecs(300))); // not more than five minutes
    answers.Answer(mrOk, QStringLiteral("Zeitüberschreitung der Transaktion"));
    EXPECT_TRUE(CheckTransactionTimeout(provider, start.addSecs(301)));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(provider.TransactionStart().isValid());
    EXPECT_TRUE(provider.Get_InTransaction()); // the transaction itself goes on
    EXPECT_FALSE(CheckTransactionTimeout(provider, start.addSecs(3600)));
    provider.Rollback();
}
