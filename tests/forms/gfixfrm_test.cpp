// The database check window on a real embedded database: a sound one is
// reported without errors, a missing one says why the check could not run.

#include "common/testsupport.h"

#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "forms/gfixfrm.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GFixWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreePrgData();
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.Mandant = QStringLiteral("Muster");
        prg.DBName = FDir->filePath(QStringLiteral("muster.fdb"));
    }
    void TearDown() override { FreePrgData(); }
    void CreateDatabase()
    {
        TFBDatabase db;
        db.SetDatabaseName(PrgData().DBName);
        db.SetUserName(PrgData().DBUser);
        db.CreateDatabase();
    }

    std::unique_ptr<QTemporaryDir> FDir = MakeTestDir();
};

} // namespace

TEST_F(GFixWindow, ASoundCompanyIsReportedWithoutErrors)
{
    CreateDatabase();
    TfrmGFix window;
    EXPECT_TRUE(window.lblDatenbank->text().contains(QStringLiteral("Mandant: Muster")));
    EXPECT_TRUE(window.lblDatenbank->text().contains(PrgData().DBName));
    window.Check();
    EXPECT_EQ(window.Errors(), 0);
    EXPECT_EQ(window.lblErgebnis->text(), "Die Prüfung hat keine Fehler gefunden: die Datenbank ist in Ordnung.");
    EXPECT_FALSE(window.memAusgabe->toPlainText().isEmpty()); // the server's report
    // The report below the summary, in a legible font of fixed pitch.
    window.show();
    EXPECT_LT(window.lblErgebnis->geometry().bottom(), window.memAusgabe->geometry().top());
    const QFontInfo report(window.memAusgabe->font());
    EXPECT_EQ(report.family(), "DejaVu Sans Mono");
    EXPECT_TRUE(report.fixedPitch());
}

TEST_F(GFixWindow, AMissingDatabaseSaysWhyTheCheckCouldNotRun)
{
    TfrmGFix window;
    window.Check();
    EXPECT_EQ(window.Errors(), -1);
    EXPECT_TRUE(window.lblErgebnis->text().startsWith(QStringLiteral("Die Datenbank konnte nicht geprüft werden:\n")));
    EXPECT_TRUE(window.lblErgebnis->text().contains(PrgData().DBName)) << window.lblErgebnis->text().toStdString();
}
