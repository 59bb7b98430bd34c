// Two workstations post documents of the same articles at the same time,
// each on a connection of its own, and cancel them again. Whatever they
// meet - the other's lock on an article, an update conflict - a posting or
// a cancellation is written whole or not at all: the stock and the store
// stock are the start minus every quantity that was committed, and the
// chain of bookings has no gap.

#include "postingsupport/postingdb.h"

#include "common/dbtestsupport.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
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
    QList<int> Storniert;
    int Gesperrt = 0;
    int StornoGesperrt = 0;
    QString Fehler;
};

// Posts the document as the program does; with stornieren it cancels it
// again right after.
void BuchenUndStornieren(TAtrBst &objekt, TPlatz &platz, bool stornieren)
{
    try {
        BelegBuchen(objekt, QStringLiteral("B"), false);
        platz.Gebucht << int(objekt.Get_LFDNR());
    } catch (const ELagerSperre &) {
        ++platz.Gesperrt;
        return;
    }
    if (!stornieren)
        return;
    try {
        BelegStornieren(objekt);
        platz.Storniert << int(objekt.Get_LFDNR());
    } catch (const ELagerSperre &) {
        ++platz.StornoGesperrt;
    }
}

// One workstation: posts (and cancels) its documents one after the other,
// on its own connection. Any error but the German lock message ends it.
void Arbeitsplatz(const QString &datei, TPlatz &platz, bool stornieren)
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
            BuchenUndStornieren(*objekt, platz, stornieren);
        }
    } catch (const std::exception &e) {
        platz.Fehler = QString::fromUtf8(e.what());
    }
}

// Two stations on a company with the articles A and B in one store. Each
// document takes A and B; the first station's in this order, the second's
// the other way round. Sales 1 to 3 of each, purchases now and then.
class Gleichzeitig : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        B = Db.Artikel(QStringLiteral("B"), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        for (int runde = 0; runde < kRunden; ++runde)
            for (int p = 0; p < 2; ++p) {
                const bool einkauf = runde % 5 == 4;
                const int beleg = Db.Beleg(einkauf ? "B" : "A", einkauf ? 3 : 4, QString::number(Db.NewLfdnr()));
                const QString menge = QString::number(runde % 3 + 1);
                Db.Position(beleg, p == 0 ? A : B, menge, QStringLiteral("10"));
                Db.Position(beleg, p == 0 ? B : A, menge, QStringLiteral("10"));
                Plaetze[size_t(p)].Belege << beleg;
            }
    }

    // Both stations at once, each on its own connection.
    void Laufen(bool stornieren)
    {
        std::thread erster(Arbeitsplatz, Db.File(), std::ref(Plaetze[0]), stornieren);
        std::thread zweiter(Arbeitsplatz, Db.File(), std::ref(Plaetze[1]), stornieren);
        erster.join();
        zweiter.join();
    }

    TPostingDatabase Db;
    int Lager = 0, A = 0, B = 0;
    std::array<TPlatz, 2> Plaetze;
};

TEST_F(Gleichzeitig, TwoConnectionsPostingTheSameArticlesLoseNothing)
{
    Laufen(false);

    int gesperrt = 0;
    QList<int> gebucht;
    for (const TPlatz &platz : Plaetze) {
        EXPECT_EQ(platz.Fehler, QString());
        gesperrt += platz.Gesperrt;
        gebucht += platz.Gebucht;
    }
    std::printf("Gleichzeitig: %d Belege, %lld gebucht, %d nach allen Versuchen gesperrt\n", 2 * kRunden,
                qint64(gebucht.size()), gesperrt);
    EXPECT_EQ(Db.Invariants(), QStringList());
    // The committed quantities, and only they, moved the stock.
    for (const int artikel : {A, B}) {
        TBcd erwartet;
        for (const int beleg : gebucht)
            erwartet += Db.Decimal(QStringLiteral("select sum(case D.ART when 'A' then -P.MENGE else P.MENGE end) from "
                                                  "ATRPOS P join AUFTRAG D on D.LFDNR = P.AUFTRAGLFDNR where "
                                                  "D.LFDNR = %1 and P.ARTIKELLFDNR = %2")
                                       .arg(beleg)
                                       .arg(artikel));
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), erwartet);
        EXPECT_EQ(Db.LagerBestand(artikel, Lager), erwartet);
    }
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where GEBUCHT = 'J'")), gebucht.size());
    EXPECT_EQ(Db.Count(QStringLiteral("select count(distinct ATRBSTLFDNR) from ARTBUCH")), gebucht.size());
    EXPECT_GT(gebucht.size(), kRunden) << "the retries let most postings through";
}

TEST_F(Gleichzeitig, TwoConnectionsPostingAndCancellingTheSameArticlesLoseNothing)
{
    Laufen(true);

    int storniert = 0, stornoGesperrt = 0;
    for (const TPlatz &platz : Plaetze) {
        EXPECT_EQ(platz.Fehler, QString()) << "only the German lock message may stop a cancellation";
        storniert += int(platz.Storniert.size());
        stornoGesperrt += platz.StornoGesperrt;
    }
    std::printf("Gleichzeitig storniert: %d storniert, %d nach allen Versuchen gesperrt\n", storniert, stornoGesperrt);
    EXPECT_EQ(Db.Invariants(), QStringList());
    // The stock is what the documents still posted moved.
    for (const int artikel : {A, B})
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")),
                  Db.Decimal(QStringLiteral("select coalesce(sum(case D.ART when 'A' then -P.MENGE else P.MENGE end), "
                                            "0) from ATRPOS P join AUFTRAG D on D.LFDNR = P.AUFTRAGLFDNR where "
                                            "D.GEBUCHT = 'J' and P.ARTIKELLFDNR = %1")
                                 .arg(artikel)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where GEBUCHT = 'J'")),
              int(Plaetze[0].Gebucht.size() + Plaetze[1].Gebucht.size()) - storniert);
    EXPECT_GT(storniert, kRunden) << "the retries let most cancellations through";
}

} // namespace
