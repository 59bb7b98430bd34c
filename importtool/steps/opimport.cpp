/*
 * Imports what hangs on documents and addresses: open items, payments, accounting records and
 * delivery-address links, and also the tax rates. ImportOP and ImportUmsatz share
 * ImportDocumentRows and pass it two callables, one that starts a row and one that completes it.
 * The documents are found through lookups, so ImportAuftraege must have run before. Each step
 * opens its sources before it deletes from its target, so a source that fails to open leaves the
 * old rows in place, and each returns at once in mode 16.
 */
#include "importtool/steps/opimport.h"

#include "db/dataset.h"
#include "db/field.h"
#include "importtool/steps/stepcontext.h"

namespace {

// Describes one source table of a step. Art is the side "A" or "B" for open items and payments,
// but in ImportFibu it holds the name of the target table.
struct TSideTurn {
    QString Art, File, Counter;
};

// The customers' side has to stay at index 0, because ImportOP requires the dunning columns of
// sources[0].
const TSideTurn kOpTurns[] = {{QStringLiteral("A"), QStringLiteral("Offpos.db"), QStringLiteral("Offene Posten Kd.")},
                          {QStringLiteral("B"), QStringLiteral("OffPosBe.db"), QStringLiteral("Offene Posten Lfr.")}};
const TSideTurn kUmsatzTurns[] = {{QStringLiteral("A"), QStringLiteral("Umsatz.db"), QStringLiteral("Zahlungen Kunden")},
                              {QStringLiteral("B"), QStringLiteral("UmsatzBe.db"), QStringLiteral("Zahlungen Lieferanten")}};

// Returns 0 for a blank number without a lookup. Callers take 0 as "no address" and leave the link
// alone.
int FindAddress(TStepContext &c, const QString &art, const QString &nr)
{
    if (nr.trimmed().isEmpty())
        return 0;
    return art == QLatin1String("A") ? c.DB.FindKunLfdnr(nr) : c.DB.FindLfrLfdnr(nr);
}

// The side decides where to search, so the same number can exist as a sales document and as a
// purchase order without being mixed up.
int FindDocument(TStepContext &c, const QString &art, const QString &nr)
{
    return art == QLatin1String("A") ? c.DB.FindAtrLfdnr(nr) : c.DB.FindBstLfdnr(nr);
}

// Rows of a document's side (open items, payments): the row is started by
// `start`, gets its address and document, and is dropped and reported when
// the document is missing.
template <class TStart, class TComplete>
void ImportDocumentRows(TStepContext &c, const TSideTurn &turn, TPdxTable &src, TDataSet &target, TStart start,
                        TComplete complete)
{
    c.Run.InitCounter(turn.Counter, src.RecordCount());
    int rows = 0;
    for (src.First(); !src.Eof(); src.Next()) {
        c.Run.StepCounter();
        const QString nr = src.AsString(QStringLiteral("Auftragnr"));
        if (nr.trimmed().isEmpty())
            continue;
        const QString key = QStringLiteral("    ") + nr;
        c.Run.KeyProgress(key);
        // Looked up before the row is started, so a dropped row leaves nothing behind in the
        // target that would have to be cancelled.
        const int document = FindDocument(c, turn.Art, nr);
        if (!document) {
            c.Run.Orphan(src.TableName(), nr, QStringLiteral("Beleg nicht gefunden"));
        } else {
            start(target);
            c.Copy(src, target, nr);
            target.FieldByName(QStringLiteral("ART")).SetAsString(turn.Art);
            // Unlike a missing document, a missing address does not drop the row; only the link is
            // not set.
            if (const int address = FindAddress(c, turn.Art, Text(src, QStringLiteral("Kundennr"))))
                target.FieldByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(address);
            target.FieldByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(document);
            // Runs after Copy and the links but before Post, so the callable can read copied
            // values and still change the row.
            complete(src, target);
            target.Post();
        }
        // Dropped rows count here too, so a batch can hold fewer than 100 rows.
        if (++rows % 100 == 0) {
            c.DB.ApplyBatch(target);
            c.ProcessMessages();
        }
    }
    c.DB.ApplyBatch(target);
}

} // namespace

// Gaps do not matter: with only dates 1 and 3 filled the level is 3. Entries past the end of the
// list count as empty, and so do dates made of blanks.
int MahnstufeOf(const QStringList &dates)
{
    for (int n = 5; n >= 1; --n)
        if (!dates.value(n - 1).trimmed().isEmpty())
            return n;
    return 0;
}

void ImportOP(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    std::unique_ptr<TPdxTable> sources[2];
    for (int i = 0; i < 2; ++i) {
        sources[i] = c.OpenSource(kOpTurns[i].File);
        RequireColumns(*sources[i], {QStringLiteral("Auftragnr")});
    }
    // Only the customers' open items carry a dunning level, so only their table must have these
    // columns. The check stands before the DELETE, as the columns are read only when rows are
    // already being written.
    RequireColumns(*sources[0], {QStringLiteral("MahnDatum1"), QStringLiteral("MahnDatum2"), QStringLiteral("MahnDatum3"),
                                 QStringLiteral("MahnDatum4"), QStringLiteral("MahnDatum5")});
    c.DB.ExecSQL({QStringLiteral("DELETE FROM OFFPOS")});
    auto offpos = c.DB.OpenDSEmpty(QStringLiteral("OFFPOS"));
    for (int i = 0; i < 2; ++i) {
        const TSideTurn &turn = kOpTurns[i];
        ImportDocumentRows(
            c, turn, *sources[i], *offpos,
            [&](TDataSet &target) {
                c.DB.DefInsert(target);
            },
            [&](const TPdxTable &src, TDataSet &target) {
                // A null date is handed on as an invalid QDateTime and is not converted first.
                SetDatumsteile(target, target.FieldByName(QStringLiteral("DATUM")).IsNull()
                                           ? QDateTime()
                                           : target.FieldByName(QStringLiteral("DATUM")).AsDateTime());
                SetJN(target, QStringLiteral("UNEINBRINGLICH"));
                if (turn.Art == QLatin1String("A")) {
                    QStringList dates;
                    // Puts MahnDatum1 at index 0, as MahnstufeOf expects.
                    for (int n = 1; n <= 5; ++n)
                        dates << src.AsString(QStringLiteral("MahnDatum%1").arg(n));
                    target.FieldByName(QStringLiteral("MAHNSTUFE")).SetAsInteger(MahnstufeOf(dates));
                }
            });
    }
    c.DB.FreeDB({offpos.get()});
}

// Links a customer to a further address, which is looked up among the customers as well. A pair
// with a blank side is skipped without a report, while a pair with an unknown side is reported.
void ImportKunLief(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto src = c.OpenSource(QStringLiteral("Kunlief.db"));
    RequireColumns(*src, {QStringLiteral("Kundennr"), QStringLiteral("NrZweitAdresse")});
    run.InitCounter(QStringLiteral("Lieferadressen"), src->RecordCount());
    // The old links go only when the run deletes the addresses too. Otherwise they stay, and the
    // loop below has to check for links that already exist.
    if (run.DeleteAddresses)
        c.DB.ExecSQL({QStringLiteral("DELETE FROM KUNLIEF")});
    auto kunlief = c.DB.OpenDSEmpty(QStringLiteral("KUNLIEF"));
    int written = 0;
    for (src->First(); !src->Eof(); src->Next()) {
        run.StepCounter();
        const QString kunde = src->AsString(QStringLiteral("Kundennr"));
        const QString zweit = src->AsString(QStringLiteral("NrZweitAdresse"));
        if (kunde.trimmed().isEmpty() || zweit.trimmed().isEmpty())
            continue;
        run.KeyProgress(kunde + QStringLiteral(";") + zweit);
        const int customer = c.DB.FindKunLfdnr(kunde);
        // Stays 0 when the customer itself is missing, so the single check below covers both
        // addresses.
        const int further = customer ? c.DB.FindKunLfdnr(zweit) : 0;
        if (!further) {
            run.Orphan(src->TableName(), kunde.trimmed() + QStringLiteral(";") + zweit.trimmed(),
                       QStringLiteral("Adresse nicht gefunden"));
            continue;
        }
        // Links of this run are checked too: they are written before the next lookup.
        if (!run.DeleteAddresses && c.DB.FindKunLief(customer, further))
            continue;
        c.DB.DefInsert(*kunlief);
        kunlief->FieldByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(customer);
        kunlief->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).SetAsInteger(further);
        kunlief->Post();
        // When existing links are kept, every row is applied at once, because FindKunLief must see
        // it for the next pair. When the table was emptied, rows go out in batches of 100; only
        // then is the counter advanced.
        if (!run.DeleteAddresses || ++written % 100 == 0) {
            c.DB.ApplyBatch(*kunlief);
            c.ProcessMessages();
        }
    }
    c.DB.FreeDB({kunlief.get()});
}

// Differs from ImportOP in how a row is started: here NewRow is used instead of DefInsert.
void ImportUmsatz(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    std::unique_ptr<TPdxTable> sources[2];
    for (int i = 0; i < 2; ++i) {
        sources[i] = c.OpenSource(kUmsatzTurns[i].File);
        RequireColumns(*sources[i], {QStringLiteral("Auftragnr")});
    }
    c.DB.ExecSQL({QStringLiteral("DELETE FROM UMSATZ")});
    auto umsatz = c.DB.OpenDSEmpty(QStringLiteral("UMSATZ"));
    for (int i = 0; i < 2; ++i)
        ImportDocumentRows(
            c, kUmsatzTurns[i], *sources[i], *umsatz, [&](TDataSet &target) { c.NewRow(target); },
            [&](const TPdxTable &, TDataSet &target) {
                // The date parts come from the payment date, not from the date of the document.
                TField &datum = target.FieldByName(QStringLiteral("ZAHLDATUM"));
                SetDatumsteile(target, datum.IsNull() ? QDateTime() : datum.AsDateTime(), QStringLiteral("ZAHL"));
            });
    c.DB.FreeDB({umsatz.get()});
}

// Fills two tables of the same kind, each from its own source. A record whose document is not
// found is kept without the link, in contrast to open items and payments.
void ImportFibu(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    const TSideTurn turns[] = {{QStringLiteral("FIBU"), QStringLiteral("Fibu.db"), QStringLiteral("Fibu")},
                           {QStringLiteral("FIBUARCHIV"), QStringLiteral("Fibuarchiv.db"), QStringLiteral("Fibu-Archiv")}};
    std::unique_ptr<TPdxTable> sources[2];
    for (int i = 0; i < 2; ++i)
        sources[i] = c.OpenSource(turns[i].File);
    // Both sources are open by now, so a missing archive table cannot leave FIBU emptied and
    // unfilled.
    c.DB.ExecSQL({QStringLiteral("DELETE FROM FIBU"), QStringLiteral("DELETE FROM FIBUARCHIV")});
    for (int i = 0; i < 2; ++i) {
        TPdxTable &src = *sources[i];
        auto target = c.DB.OpenDSEmpty(turns[i].Art);
        run.InitCounter(turns[i].Counter, src.RecordCount());
        int pending = 0;
        for (src.First(); !src.Eof(); src.Next()) {
            run.StepCounter();
            const QString nr = Text(src, QStringLiteral("Auftragnr"));
            run.KeyProgress(nr);
            c.DB.DefInsert(*target);
            c.Copy(src, *target, nr);
            if (!nr.trimmed().isEmpty()) {
                // Only sales documents are searched; a number that belongs to a purchase order is
                // not linked through this lookup.
                if (const int document = c.DB.FindAtrLfdnr(nr))
                    target->FieldByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(document);
            }
            target->Post();
            // The counter is raised before the test, so the first batch goes out with the 1001st
            // record, and counting then starts again at 0.
            if (++pending > 1000) {
                c.DB.ApplyBatch(*target);
                c.ProcessMessages();
                pending = 0;
            }
        }
        c.DB.FreeDB({target.get()});
    }
}

// A plain copy of the table without lookups or reports; the tax rate itself serves only as the key
// passed to Copy.
void ImportStSatz(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto src = c.OpenSource(QStringLiteral("StSatz.db"));
    c.DB.ExecSQL({QStringLiteral("DELETE FROM STSATZ")});
    auto target = c.DB.OpenDSEmpty(QStringLiteral("STSATZ"));
    run.InitCounter(QStringLiteral("Steuersätze"), src->RecordCount());
    for (src->First(); !src->Eof(); src->Next()) {
        run.StepCounter();
        c.DB.DefInsert(*target);
        c.Copy(*src, *target, Text(*src, QStringLiteral("Steuersatz")));
        target->Post();
    }
    c.ProcessMessages();
    c.DB.FreeDB({target.get()});
}
