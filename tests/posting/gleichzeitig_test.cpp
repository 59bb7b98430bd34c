// Two workstations post documents of the same articles at the same time,
// each on a connection of its own. Whatever they meet - the other's lock on
// an article, an update conflict - a posting is written whole or not at
// all: the stock and the store stock are the start minus every quantity
// that was committed, and the chain of bookings has no gap.

#include "postingsupport/postingdb.h"

#include "common/dbtestsupport.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "model/btobj.h"
#include "posting/belegbuchung.h"
#include "posting/postingerrors.h"

#include <QScopeGuard>
#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kRunden = 40;

struct TPlatz {
    QList<int> Belege;
    QList<int> Gebucht;
    int Gesperrt = 0;
    QString Fehler;
};

// One workstation: posts its documents one after the other, each as the
// program does, on its own connection.
void Arbeitsplatz(const QString &datei, TPlatz &platz)
{
    try {
        TZNConnectionSet verbindung;
        OpenDatabaseFile(verbindung, datei);
        TSQLGenerator lfdnr(&verbindung.Provider(), QStringLiteral("GEN_LFDNR"));
        for (const int beleg : platz.Belege) {
            TAtrBst *objekt = TAtrBst::GetThreadObj(&verbindung.Provider(), &lfdnr);
            const auto zurueck = qScopeGuard([&objekt] { DropPool(objekt); });
            if (!objekt->OpenLfdnr(beleg))
                throw Exception(QStringLiteral("Beleg %1 fehlt").arg(beleg));
            try {
                BelegBuchen(*objekt, QStringLiteral("B"), false);
                platz.Gebucht << beleg;
            } catch (const ELagerSperre &) {
                ++platz.Gesperrt;
            }
        }
    } catch (const std::exception &e) {
        platz.Fehler = QString::fromUtf8(e.what());
    }
}

TEST(Gleichzeitig, TwoConnectionsPostingTheSameArticlesLoseNothing)
{
    TPostingDatabase db;
    const int lager = db.Lager(QStringLiteral("Hauptlager"));
    const int a = db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    const int b = db.Artikel(QStringLiteral("B"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    std::array<TPlatz, 2> plaetze;
    // Each document takes A and B; the first station's in this order, the
    // second's the other way round. Sales 1 to 3 of each, purchases now and then.
    for (int runde = 0; runde < kRunden; ++runde)
        for (int p = 0; p < 2; ++p) {
            const bool einkauf = runde % 5 == 4;
            const int beleg = db.Beleg(einkauf ? "B" : "A", einkauf ? 3 : 4, QString::number(db.NewLfdnr()));
            const QString menge = QString::number(runde % 3 + 1);
            db.Position(beleg, p == 0 ? a : b, menge, QStringLiteral("10"));
            db.Position(beleg, p == 0 ? b : a, menge, QStringLiteral("10"));
            plaetze[size_t(p)].Belege << beleg;
        }

    std::thread erster(Arbeitsplatz, db.File(), std::ref(plaetze[0]));
    std::thread zweiter(Arbeitsplatz, db.File(), std::ref(plaetze[1]));
    erster.join();
    zweiter.join();

    int gesperrt = 0;
    QList<int> gebucht;
    for (const TPlatz &platz : plaetze) {
        EXPECT_EQ(platz.Fehler, QString());
        gesperrt += platz.Gesperrt;
        gebucht += platz.Gebucht;
    }
    std::printf("Gleichzeitig: %d Belege, %lld gebucht, %d nach allen Versuchen gesperrt\n", 2 * kRunden,
                qint64(gebucht.size()), gesperrt);
    EXPECT_EQ(db.Invariants(), QStringList());
    // The committed quantities, and only they, moved the stock.
    for (const int artikel : {a, b}) {
        TBcd erwartet;
        for (const int beleg : gebucht)
            erwartet += db.Decimal(QStringLiteral("select sum(case D.ART when 'A' then -P.MENGE else P.MENGE end) from "
                                                  "ATRPOS P join AUFTRAG D on D.LFDNR = P.AUFTRAGLFDNR where "
                                                  "D.LFDNR = %1 and P.ARTIKELLFDNR = %2")
                                       .arg(beleg)
                                       .arg(artikel));
        EXPECT_EQ(db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), erwartet);
        EXPECT_EQ(db.LagerBestand(artikel, lager), erwartet);
    }
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from AUFTRAG where GEBUCHT = 'J'")), gebucht.size());
    EXPECT_EQ(db.Count(QStringLiteral("select count(distinct ATRBSTLFDNR) from ARTBUCH")), gebucht.size());
    EXPECT_GT(gebucht.size(), kRunden) << "the retries let most postings through";
}

} // namespace
