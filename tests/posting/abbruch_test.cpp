// A posting that dies with its process: a child posts a document of 20
// lines and is killed (SIGKILL, as a machine that stops) at random moments
// of the posting. Whatever the moment, the company holds the document
// either not posted at all or posted whole, the stock invariants hold, and
// the full validation of the database file finds nothing.

#include "postingsupport/postingdb.h"

#include "common/testsupport.h"

#include "db/fbvalidation.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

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
    // the end marker ("gebucht", or "bezahlt" when it pays as well), -1 when
    // it did not get there.
    qint64 Kind(int beleg, int killMs, bool zahlung = false)
    {
        const QString ende = zahlung ? QStringLiteral("bezahlt") : QStringLiteral("gebucht");
        QStringList argumente{Db.File(), QString::number(beleg)};
        if (zahlung)
            argumente << QStringLiteral("zahlung");
        Db.Close();
        QProcess kind;
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.start(TestBuildDir() + QStringLiteral("/tests/posting/posting_child"), argumente);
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
            if (dauer < 0 && ausgabe.contains(ende))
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

// The same for the open item, its accounting lines and its payment: the
// posting and the payment are each whole or absent.
TEST_F(Abbruch, AKilledPaymentLeavesTheItemUnpaidOrPaid)
{
    Db.Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                           "(gen_id(GEN_LFDNR, 1), ' 0', 0, 0, '1983-01-01')"));
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
    SysSetup().WriteString(QStringLiteral("Bu_GeldKto"), QStringLiteral("1200"));
    const int kunde = Db.Adresse(QStringLiteral("4711"), QStringLiteral("K"));
    const auto beleg = [&] {
        const int b = NeuerBeleg();
        Db.Exec(QStringLiteral("update AUFTRAG set KUNDENLFDNR=%1, ENDBETRAG=1190, ENDBETRAG1NETTO=1000, STEUER1=190, "
                               "SKONTO=0 where LFDNR=%2;"
                               "update ATRPOS set GPREIS=MENGE*10, GPREISNETTO=MENGE*10, PREISANZEIGEN='J' where "
                               "AUFTRAGLFDNR=%2")
                    .arg(kunde)
                    .arg(b));
        return b;
    };
    const qint64 dauer = Kind(beleg(), -1, true);
    ASSERT_GT(dauer, 0);
    constexpr int kZahlungsLaeufe = 12;
    int unbezahlt = 0, bezahlt = 0;
    for (int lauf = 0; lauf < kZahlungsLaeufe; ++lauf) {
        const int b = beleg();
        const int killMs = int(QRandomGenerator::global()->bounded(dauer + dauer / 4 + 1));
        SCOPED_TRACE("Lauf " + std::to_string(lauf) + ", nach " + std::to_string(killMs) + " ms");
        Kind(b, killMs, true);
        const bool gebucht =
            Db.Value(QStringLiteral("select GEBUCHT from AUFTRAG where LFDNR = %1").arg(b)).toString() == "J";
        const int posten = Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR = %1").arg(b));
        const int zahlungen = Db.Count(QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR = %1").arg(b));
        const int rechnung =
            Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR = %1 and BUCHART = 'KD-RG'").arg(b));
        const int zahlungsZeilen =
            Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR = %1 and BUCHART = 'KD-ZE'").arg(b));
        EXPECT_EQ(rechnung, gebucht ? kZeilen : 0);
        if (zahlungen == 0) {
            EXPECT_EQ(posten, gebucht ? 1 : 0);
            EXPECT_EQ(zahlungsZeilen, 0);
            ++unbezahlt;
        } else {
            EXPECT_TRUE(gebucht);
            EXPECT_EQ(zahlungen, 1);
            EXPECT_EQ(posten, 0);
            EXPECT_EQ(zahlungsZeilen, 1);
            EXPECT_EQ(Db.Value(QStringLiteral("select ERLEDIGT from AUFTRAG where LFDNR = %1").arg(b)).toString(), "J");
            ++bezahlt;
        }
        EXPECT_EQ(Db.Invariants(), QStringList());
    }
    std::printf("Abbruch mit Zahlung: %d Läufe, Buchung und Zahlung %lld ms; %d unbezahlt, %d bezahlt\n",
                kZahlungsLaeufe, dauer, unbezahlt, bezahlt);
}

} // namespace
