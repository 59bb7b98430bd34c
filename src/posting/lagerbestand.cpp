/*
 * Rebuilds the store stock rows from the bookings and gives rows without a store one. Both jobs
 * work through a local TLagerbuchung, whose connection carries the reads, the writes and the
 * transaction. The rebuild reads the latest bookings and the present stock rows up front, compares
 * them in memory and writes just the differences, batch by batch. The repair settles the target
 * store and the user's answer first and writes afterwards in a single transaction. It leaves
 * LAGERBESTAND alone, so the stock rows show its result after a later rebuild.
 */
#include "posting/lagerbestand.h"

#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/miscdbmod.h"

#include <QHash>
#include <QPair>

namespace {

// Rows of the rebuild written in one transaction: a cancel or an error
// loses no more than these, and the engine is not asked to keep a
// transaction of ten thousand changes open.
constexpr int kRebuildBatch = 500;

using TLagerPaar = QPair<qint64, qint64>;

// The latest booking of every article and store that has one, in the order
// they were written.
const char *const kLetzteBuchungen =
    "select B.ARTIKELLFDNR, B.LAGERLFDNR, B.BESTANDLAGERNEU from (select max(LFDNR) as LFDNR from ARTBUCH group by "
    "ARTIKELLFDNR, LAGERLFDNR) M join ARTBUCH B on B.LFDNR=M.LFDNR order by B.LFDNR";

// Reads the whole table with one select, so that the rebuild needs no select per booking. The key
// is article first, store second; UpdateLagerBestand must look up with the same order, as both
// halves are plain qint64 and a swap would still compile.
QHash<TLagerPaar, TLagerBestandZeile> RebuildVorhandeneZeilen(TZNDBProvider &provider)
{
    QHash<TLagerPaar, TLagerBestandZeile> zeilen;
    for (const QList<QVariant> &row :
         TBoundStatement(provider, QStringLiteral("select ARTIKELLFDNR, LAGERLFDNR, LFDNR, BESTAND, BESTANDMINDEST "
                                                  "from LAGERBESTAND"))
             .Rows())
        zeilen.insert({row.value(0).toLongLong(), row.value(1).toLongLong()},
                      TLagerBestandZeile{row.value(2).toLongLong(), BcdOf(row.value(3)), BcdOf(row.value(4))});
    return zeilen;
}

// The row says what the rebuild would write: nothing to do.
bool RebuildUnveraendert(const TBcd &bestand, const std::optional<TLagerBestandZeile> &zeile)
{
    // Without a row, stock 0 needs no write, because SetLagerBestand makes no row for it.
    if (!zeile)
        return IsZero(bestand);
    // Equal stock is not enough: a row with stock 0 and minimum 0 counts as changed, so that
    // SetLagerBestand gets to delete it. Stock 0 with minimum 5 stays and is left alone.
    return SameValue(zeile->Bestand, bestand) && !(IsZero(bestand) && IsZero(zeile->BestandMindest));
}

// ---- the repair ----------------------------------------------------------------------------

struct TRepairLager {
    // 0 as long as the store has not been made.
    qint64 Lfdnr = 0;
    bool Hauptlager = false; // the only store, or the one named "Hauptlager"
};

// Lfdnr 0 with Hauptlager: the company has no store yet; its main store is
// made with the first write.
TRepairLager RepairWaehleLager(TLager &lager)
{
    lager.DisableFetchDynamic();
    lager.Open();
    if (!lager.ExistsDS())
        return {0, true};
    lager.First();
    // A single store counts as the main store whatever its name. With several, the first one is
    // kept as the fallback, its number already copied before FindHauptLager is called.
    TRepairLager gewaehlt{lager.Get_LFDNR(), lager.GetCount() == 1};
    if (!gewaehlt.Hauptlager && lager.FindHauptLager())
        gewaehlt = {lager.Get_LFDNR(), true};
    return gewaehlt;
}

// Finds the second store by name or inserts it, so a repeated repair uses the same store again.
// The insert belongs to the transaction the caller has opened on this object.
qint64 RepairZweitlager(TLager &lager)
{
    if (lager.FindLager(QString::fromLatin1(ZweitlagerName)))
        return lager.Get_LFDNR();
    lager.Insert();
    lager.Set_LAGER(QString::fromLatin1(ZweitlagerName));
    lager.Post();
    return lager.Get_LFDNR();
}

// Fills in the store where it is NULL and touches no other row. A table name cannot be a bound
// parameter, so it is put into the SQL text; pass literals here, as RepairLagerNULL does.
void RepairSetzeLager(TZNDBProvider &provider, const char *table, qint64 lagerLfdnr)
{
    ExecBound(provider,
              QStringLiteral("update %1 set LAGERLFDNR=:LAGERLFDNR where LAGERLFDNR is NULL").arg(QLatin1String(table)),
              {{QStringLiteral("LAGERLFDNR"), lagerLfdnr}});
}

// Each article's bookings without store go to the main store, and the
// store's stock after each booking is counted anew from the first booking.
void RepairBuchungenZumHauptlager(TZNDBProvider &provider, qint64 hauptlager)
{
    // The list is complete before the first update, since the updates below take rows out of this
    // very condition.
    const QList<QVariant> artikel =
        TBoundStatement(provider, QStringLiteral("select distinct ARTIKELLFDNR from ARTBUCH where LAGERLFDNR is NULL"))
            .Column();
    TBoundStatement buchungen(provider, QStringLiteral("select LFDNR, LAGERLFDNR, BEWEGUNG, BESTANDLAGERNEU from "
                                                       "ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR order by "
                                                       "BUCHUNGSDATUM, LFDNR"));
    TBoundStatement setzen(provider, QStringLiteral("update ARTBUCH set LAGERLFDNR=:LAGERLFDNR, "
                                                    "BESTANDLAGERNEU=:BESTANDLAGERNEU where LFDNR=:LFDNR"));
    TPostingProgress progress(QStringLiteral("Artikelbuchungen werden aktualisiert"), int(artikel.size()));
    for (const QVariant &artikelLfdnr : artikel) {
        if (!progress.Step())
            break;
        // The count starts at 0 for each article.
        TBcd bestand;
        for (const QList<QVariant> &row : buchungen.Rows({{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}})) {
            const QVariant lager = row.value(1);
            // Bookings of other stores have their own stock and stay out of this count; those
            // without store and those already in the main store are counted together.
            if (!lager.isNull() && lager.toLongLong() != hauptlager)
                continue;
            // A booking without BEWEGUNG sets the stock instead of moving it. From stock 10, a
            // movement of 5 gives 15; a row with NULL and BESTANDLAGERNEU 8 then sets 8, and a
            // movement of -3 leaves 5.
            bestand = MyRoundMenge(row.value(2).isNull() ? BcdOf(row.value(3)) : bestand + BcdOf(row.value(2)));
            // A main store row whose stock is already right to six decimals is not written. A row
            // without store is written in any case, because it still needs its LAGERLFDNR.
            if (!lager.isNull() && bestand.Round(6) == BcdOf(row.value(3)).Round(6))
                continue;
            setzen.Exec({{QStringLiteral("LAGERLFDNR"), hauptlager},
                         {QStringLiteral("BESTANDLAGERNEU"), QVariant::fromValue(bestand)},
                         {QStringLiteral("LFDNR"), row.value(0)}});
        }
    }
}

} // namespace

void SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    // The temporary object prepares its statements anew on each call; a loop should keep one
    // TLagerbuchung, as UpdateLagerBestand does.
    TLagerbuchung().SetLagerBestand(bestand, artikelLfdnr, lagerLfdnr);
}

void UpdateLagerBestand()
{
    TLagerbuchung lager;
    // Serves only to open the transactions; it is taken from the same connection, so the bound
    // statements of lager run inside them.
    TZNObjHandle<TLagerBestand> transaktion = lager.Take<TLagerBestand>();
    const QList<QList<QVariant>> buchungen =
        TBoundStatement(lager.Provider(), QString::fromLatin1(kLetzteBuchungen)).Rows();
    if (buchungen.isEmpty())
        return;
    // Read once for the whole run. This holds because the grouping yields each article and store
    // pair once, so no pair is looked up again after its row was written.
    const QHash<TLagerPaar, TLagerBestandZeile> vorhanden = RebuildVorhandeneZeilen(lager.Provider());
    TPostingProgress progress(QStringLiteral("Lagerbestände werden aktualisiert"), int(buchungen.size()));
    // With 1200 bookings the batches are 0 to 499, 500 to 999 and 1000 to 1199.
    for (qsizetype start = 0; start < buchungen.size(); start += kRebuildBatch) {
        TObjectTransaction batch(*transaktion);
        const qsizetype ende = qMin(start + kRebuildBatch, buchungen.size());
        bool abgebrochen = false;
        for (qsizetype i = start; i < ende && !abgebrochen; ++i) {
            // Step comes before the skip for NULL, so skipped bookings move the progress too. On a
            // cancel the current row is no longer written.
            abgebrochen = !progress.Step();
            const QList<QVariant> &row = buchungen[i];
            if (abgebrochen || row.value(0).isNull() || row.value(1).isNull())
                continue;
            const qint64 artikel = row.value(0).toLongLong();
            const qint64 lagerLfdnr = row.value(1).toLongLong();
            const TBcd bestand = BcdOf(row.value(2));
            const auto zeile = vorhanden.constFind({artikel, lagerLfdnr});
            // nullopt tells SetLagerBestand that there is no row, which leads to an insert; a
            // found row is changed or deleted by its LFDNR.
            const std::optional<TLagerBestandZeile> alt =
                zeile == vorhanden.constEnd() ? std::nullopt : std::optional(*zeile);
            if (!RebuildUnveraendert(bestand, alt))
                lager.SetLagerBestand(bestand, artikel, lagerLfdnr, alt);
        }
        // Committed before the cancel is looked at, otherwise the rows of this batch written
        // before the cancel would be lost.
        batch.Commit();
        if (abgebrochen)
            return;
    }
}

bool RepairLagerNULL()
{
    if (!ExistsLagerNULL())
        return true;
    TLagerbuchung verbindung;
    TZNObjHandle<TLager> lager = verbindung.Take<TLager>();
    lager->AutoTransaction = true;
    TRepairLager gewaehlt = RepairWaehleLager(*lager);
    bool zumHauptlager = gewaehlt.Hauptlager;
    if (zumHauptlager) {
        // Asked before the transaction opens, so none is held while the user thinks and a cancel
        // has nothing to undo.
        const int antwort = MsgBoxKeepingData(
            nullptr,
            QStringLiteral("Es existieren Buchungen ohne Lagerzuweisung.\r\nSoll dieses zum Hauptlager verrechnet "
                           "werden?.\r\n\r\nPer \"Nein\" wird den Buchungen ein Zweitlager zugewiesen."),
            MB_YESNOCANCEL | MB_ICONQUESTION, mrCancel);
        if (antwort == mrCancel)
            return false;
        zumHauptlager = antwort == mrYes;
    }
    TZNDBProvider &provider = verbindung.Provider();
    TObjectTransaction transaktion(*lager);
    // A company without stores gets its store here even when the answer was No: the articles need
    // it, while the bookings go to the second store.
    if (gewaehlt.Lfdnr == 0) {
        lager->SetDefaults();
        gewaehlt.Lfdnr = lager->Get_LFDNR();
    }
    RepairSetzeLager(provider, "ARTIKEL", gewaehlt.Lfdnr);
    qint64 buchungslager = gewaehlt.Lfdnr;
    if (zumHauptlager) {
        RepairBuchungenZumHauptlager(provider, gewaehlt.Lfdnr);
    } else {
        // May move the object to another record; the chosen store's number is therefore kept in
        // gewaehlt and not read from the object again.
        buchungslager = RepairZweitlager(*lager);
        RepairSetzeLager(provider, "ARTBUCH", buchungslager);
    }
    // The positions follow the bookings, not the articles, into whichever store was settled above.
    RepairSetzeLager(provider, "ATRPOS", buchungslager);
    transaktion.Commit();
    return true;
}
