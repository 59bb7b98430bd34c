// An upgrade of the company's structure killed while it builds an index: the
// next start finds it unfinished, has the engine validate the file and
// release what the killed run left allocated, and opens the company; the
// engine's own full validation then finds nothing.

#include "programfolder.h"

#include "common/dbtestsupport.h"
#include "db/fbforcedwrites.h"
#include "db/znconnectionset.h"
#include "db/znprovider.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

const char *const kIndex = "IDX_AUFTRAG_AUFTRAGNR";

// Documents enough that their number index takes a moment to build, and
// the index gone, as before an upgrade that adds it.
void PrepareUpgrade(const QString &company)
{
    TZNConnectionSet set;
    OpenDatabaseFile(set, company);
    set.Provider().ExecDDLSQL(QStringLiteral("execute block as declare i integer = 0; begin "
                                             "while (i < 300000) do begin "
                                             "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR) "
                                             "values (:i + 1000000, 'A', 4, lpad(:i, 12)); i = i + 1; end end"));
    set.Provider().ExecDDLSQL(QStringLiteral("drop index ") + QLatin1String(kIndex));
    set.Provider().Close();
}

// What the engine's full validation reports on the file (gfix -v -full, read only).
QString FullValidation(const QString &company)
{
    QProcess gfix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), TestFirebirdRoot());
    gfix.setProcessEnvironment(environment);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-n"),
                                        QStringLiteral("-user"), QStringLiteral("SYSDBA"), company});
    EXPECT_TRUE(gfix.waitForFinished(kProgramRunMs));
    const QString output = QString::fromUtf8(gfix.readAll()).trimmed();
    return gfix.exitCode() == 0 ? output : QStringLiteral("gfix %1: %2").arg(gfix.exitCode()).arg(output);
}

} // namespace

TEST(UpgradeKill, AnUpgradeKilledDuringIndexCreationIsMendedBeforeTheNextOpen)
{
    TProgramFolder folder;
    folder.Run(); // the company, made by the first start
    // The run is killed, the machine keeps going: what the killed process
    // wrote is in the system's cache either way. Not waiting for the disk
    // makes the 300,000 documents a matter of seconds.
    SetForcedWrites(folder.Company(), QStringLiteral("SYSDBA"), false);
    const QString marker = QStringLiteral("Erzeuge Index ") + QLatin1String(kIndex);
    for (int pauseMs : {0, 100}) {
        SCOPED_TRACE(pauseMs);
        PrepareUpgrade(folder.Company());
        ASSERT_TRUE(folder.KillAt(marker, pauseMs));

        const QString restart = folder.Run();
        EXPECT_TRUE(restart.contains(QStringLiteral("Die letzte Aktualisierung der Datenbank wurde nicht beendet")))
            << restart.toStdString();
        EXPECT_TRUE(restart.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << restart.toStdString();
        EXPECT_EQ(FullValidation(folder.Company()), QString());
        // The upgrade done, the next start checks nothing more.
        EXPECT_FALSE(folder.Run().contains(QStringLiteral("nicht beendet")));
        // The documents are all there (for the next round, once more without index).
        TZNConnectionSet set;
        OpenDatabaseFile(set, folder.Company());
        EXPECT_EQ(QueryValue(set.Provider(), QStringLiteral("select count(*) from AUFTRAG where LFDNR >= 1000000"))
                      .toInt(),
                  300000);
        set.Provider().ExecDDLSQL(QStringLiteral("delete from AUFTRAG where LFDNR >= 1000000"));
        set.Provider().Close();
    }
}
