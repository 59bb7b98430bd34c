// A posting that dies with its process: a child posts a document of 20
// lines and is killed (SIGKILL, as a machine that stops) at random moments
// of the posting. Whatever the moment, the company holds the document
// either not posted at all or posted whole, the stock invariants hold, and
// the full validation of the database file finds nothing.

#include "postingsupport/postingdb.h"

#include "common/testsupport.h"

#include "db/fbvalidation.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int kZeilen = 20;
constexpr int kLaeufe = 24;
constexpr int kWarteMs = 120 * 1000;

class Abbruch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        for (int i = 0; i < kZeilen / 2; ++i)
            Artikel << Db.Artikel(QStringLiteral("A%1").arg(i), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
    }

    // A sales document of 20 lines (each article twice), not posted.
    int NeuerBeleg()
    {
        const int beleg = Db.Beleg("A", 4, QString::number(Db.NewLfdnr()));
        for (int i = 0; i < kZeilen; ++i)
            Db.Position(beleg, Artikel[i % Artikel.size()], QString::number(i + 1), QStringLiteral("10"));
        return beleg;
    }

    // The child on the closed company; it is killed killMs after it is
    // ready (never when negative). Answers the milliseconds from ready to
    // posted, -1 when it did not get there.
    qint64 Kind(int beleg, int killMs)
    {
        Db.Close();
        QProcess kind;
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.start(TestBuildDir() + QStringLiteral("/tests/posting/posting_child"), {Db.File(), QString::number(beleg)});
        EXPECT_TRUE(kind.waitForStarted());
        QString ausgabe;
        QElapsedTimer seitBereit;
        qint64 dauer = -1;
        const QDeadlineTimer frist(kWarteMs);
        while (kind.state() != QProcess::NotRunning && !frist.hasExpired()) {
            kind.waitForReadyRead(5);
            ausgabe += QString::fromLocal8Bit(kind.readAllStandardOutput());
            if (!seitBereit.isValid() && ausgabe.contains(QStringLiteral("bereit")))
                seitBereit.start();
            if (dauer < 0 && ausgabe.contains(QStringLiteral("gebucht")))
                dauer = seitBereit.elapsed();
            if (killMs >= 0 && seitBereit.isValid() && seitBereit.elapsed() >= killMs) {
                kind.kill();
                break;
            }
        }
        kind.waitForFinished(kWarteMs);
        if (killMs < 0) {
            EXPECT_EQ(kind.exitCode(), 0) << QString::fromLocal8Bit(kind.readAllStandardError()).toStdString();
        }
        Db.Reopen();
        return dauer;
    }

    TPostingDatabase Db;
    int Lager = 0;
    QList<int> Artikel;
};

TEST_F(Abbruch, AKilledPostingLeavesTheDocumentAsBeforeOrAsAfter)
{
    // A posting run to its end tells how long the moments to choose from are.
    const qint64 dauer = Kind(NeuerBeleg(), -1);
    ASSERT_GT(dauer, 0);
    EXPECT_EQ(Db.Invariants(), QStringList());

    int vorher = 0, nachher = 0;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        const int beleg = NeuerBeleg();
        const int killMs = int(QRandomGenerator::global()->bounded(dauer + dauer / 4 + 1));
        SCOPED_TRACE("Lauf " + std::to_string(lauf) + ", nach " + std::to_string(killMs) + " ms");
        Kind(beleg, killMs);
        const bool gebucht =
            Db.Value(QStringLiteral("select GEBUCHT from AUFTRAG where LFDNR = %1").arg(beleg)).toString() == "J";
        const int buchungen =
            Db.Count(QStringLiteral("select count(*) from ARTBUCH where ATRBSTLFDNR = %1").arg(beleg));
        const int zeilen = Db.Count(
            QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1 and ARTGEBUCHT = 'J'").arg(beleg));
        EXPECT_EQ(buchungen, gebucht ? kZeilen : 0);
        EXPECT_EQ(zeilen, gebucht ? kZeilen : 0);
        ++(gebucht ? nachher : vorher);
        EXPECT_EQ(Db.Invariants(), QStringList());
    }
    std::printf("Abbruch: %d Läufe, Buchung %lld ms; %d wie vorher, %d wie nachher\n", kLaeufe, dauer, vorher,
                nachher);
    EXPECT_GT(vorher, 0) << "no run was killed inside the posting";

    Db.Close();
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    const QStringList zeilen = service.Repair(Db.File(), FBRepairOptionFlag(QStringLiteral("ValidateFull")));
    EXPECT_EQ(CountValidationErrors(zeilen), 0) << zeilen.join(u'\n').toStdString();
    Db.Reopen();
}

} // namespace
