/*
 * Turns the old sales and purchase documents into rows of AUFTRAG and ATRPOS, which both sides
 * share and ART ("A" or "B") tells apart. ImportAuftraege clears the two tables once and then runs
 * FirstPass and SecondPass for one side after the other. FirstPass writes each document with its
 * positions and enters its number in the lookup cache; SecondPass reads the same source again and
 * sets the links between documents by UPDATE. Addresses, staff and articles are only looked up
 * here, so they have to be imported before. ImportArtikelBestellung looks up purchase orders and
 * therefore comes after ImportAuftraege.
 */
#include "importtool/steps/auftragimport.h"

#include "base/verove.h"
#include "db/dataset.h"
#include "db/field.h"
#include "importtool/steps/stepcontext.h"

#include <QStringList>

namespace {

// One side of the import. Art goes into the rows and decides between customer and supplier
// lookups, Documents and Positions name the source tables, the two counters are the progress
// labels, and Lookup selects the number cache and the column width.
struct TDocTurn {
    QString Art, Documents, Positions, DocCounter, PosCounter;
    TLookup Lookup;
};

// The address columns a document takes from its customer or supplier.
const char *const kAddressColumns[] = {"VORNAME", "NAME", "NAME2", "NAME3", "STRASSE", "LAND", "PLZ", "ORT"};

// Overwrites the eight address columns that Copy may have filled with what ADRESSEN holds for this
// address. When the address has no row, the document keeps what it has.
void TakeAddress(TStepContext &c, TDataSet &doc, int address)
{
    // The select list has to stay in the order of kAddressColumns, because the loop below assigns
    // the values by position.
    static const QString sql = QStringLiteral(
        "SELECT VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT FROM ADRESSEN WHERE LFDNR = :LFDNR");
    const QVariantList row = c.DB.Row(sql, {{kLfdnr, address}});
    if (row.isEmpty())
        return;
    for (int i = 0; i < int(std::size(kAddressColumns)); ++i)
        doc.FieldByName(QLatin1String(kAddressColumns[i])).SetAsVariant(row.value(i));
}

// Writes the positions of one document. The caller passes the number as the source spells it,
// because the range is matched against the source's own key; the aligned form written to AUFTRAG
// might not match. The table must already be indexed on Auftragnr, which ImportAuftraege sees to.
void AtrPosImportieren(TStepContext &c, TPdxTable &positions, TDataSet &target, const QString &auftragnr, int document,
                       const QDateTime &datum, const TDocTurn &turn)
{
    positions.SetRange({auftragnr}, {auftragnr});
    for (positions.First(); !positions.Eof(); positions.Next()) {
        const QString key = auftragnr.trimmed() + QStringLiteral(";") + Text(positions, QStringLiteral("Pos"));
        c.Run.KeyProgress(key);
        c.NewRow(target);
        c.Copy(positions, target, key);
        // A position whose number is still null after Copy gets 0, so that POS is filled in every
        // row.
        if (target.FieldByName(QStringLiteral("POS")).IsNull())
            target.FieldByName(QStringLiteral("POS")).SetAsInteger(0);
        // Read back from the target, so Copy has to come first. A position with an unknown article
        // is still written, only its link is not set here.
        const QString artikelnr = target.FieldByName(QStringLiteral("ARTIKELNR")).AsString();
        if (!artikelnr.trimmed().isEmpty()) {
            if (const int article = c.DB.FindArtLfdnr(artikelnr))
                target.FieldByName(QStringLiteral("ARTIKELLFDNR")).SetAsInteger(article);
        }
        target.FieldByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(document);
        SetDatumsteile(target, datum);
        // Set after Copy, so that the kind derived from the source text and the three "J" flags
        // below win over anything copied into these columns.
        target.FieldByName(QStringLiteral("ART")).SetAsString(PositionArtOf(Text(positions, QStringLiteral("Bezeichnung"))));
        for (const char *column : {"POSITIONBUCHEN", "POSITIONANZEIGEN", "PREISANZEIGEN"})
            target.FieldByName(QLatin1String(column)).SetAsString(QStringLiteral("J"));
        target.Post();
        c.Run.StepCounter(turn.PosCounter);
    }
}

// Writes every numbered document of one side together with its positions. The order inside the
// loop matters: Copy fills the row first, and the lines after it read copied values and replace
// them.
void FirstPass(TStepContext &c, const TDocTurn &turn, TPdxTable &docs, TPdxTable &positions, TDataSet &auftrag,
               TDataSet &atrpos)
{
    const int width = c.DB.Width(turn.Lookup);
    int written = 0;
    for (docs.First(); !docs.Eof(); docs.Next()) {
        c.Run.StepCounter();
        // The untrimmed number is kept for the position range and the comparison with UrsprungNr;
        // only written_nr takes the aligned form.
        const QString nr = docs.AsString(QStringLiteral("Auftragnr"));
        if (nr.trimmed().isEmpty())
            continue;
        c.Run.KeyProgress(nr.trimmed());
        const int lfdnr = c.NewRow(auftrag);
        c.Copy(docs, auftrag, nr);
        QStringList flags;
        // Puts AtrTyp1 at index 0, the layout AuftragartOf expects when it reads flag n at n - 1.
        for (int n = 1; n <= 6; ++n)
            flags << Text(docs, QStringLiteral("AtrTyp%1").arg(n));
        TField &kind = auftrag.FieldByName(QStringLiteral("AUFTRAGART"));
        // The field still holds the copied old kind when it is read here and is then overwritten.
        // A purchase document of kind 3 is stored as 4.
        kind.SetAsInteger(AuftragartOf(turn.Art, kind.AsInteger(), flags));
        // The same date is handed to the positions, so their date parts agree with those of the
        // document.
        const QDateTime datum = WallClock(docs.Value(QStringLiteral("Datum")));
        SetDatumsteile(auftrag, datum);
        auftrag.FieldByName(QStringLiteral("ART")).SetAsString(turn.Art);
        // At a width of 6, "123" becomes three blanks and "123", while "A-12" stays as it is.
        const QString written_nr = NumRight(nr, width);
        auftrag.FieldByName(QStringLiteral("AUFTRAGNR")).SetAsString(written_nr);
        auftrag.FieldByName(QStringLiteral("ENDBETRAGSKONTIERBAR"))
            .SetAsVariant(auftrag.FieldByName(QStringLiteral("ENDBETRAG")).AsVariant());
        // Later lookups in SecondPass and ImportArtikelBestellung rely on this entry. It uses the
        // written form of the number, so cache and table hold the same text.
        if (TLfdnrCache *cache = c.DB.Cache(turn.Lookup))
            cache->Add(written_nr, lfdnr);
        const QString ursprung = Text(docs, QStringLiteral("UrsprungNr"));
        // A document that names itself as origin can be linked at once, as its own LFDNR is known;
        // SecondPass does not count this case as an open origin.
        if (!ursprung.trimmed().isEmpty() && ursprung == nr)
            auftrag.FieldByName(QStringLiteral("URSPRUNGLFDNR")).SetAsInteger(lfdnr);
        for (const char *column : {"SAMMELRECHNUNG", "OPANGELEGT", "GEBUCHT", "ALSBEZAHLTGEBUCHT", "PROVISIONFEST",
                                   "PROVISIONBEZAHLT"})
            SetJN(auftrag, QLatin1String(column));
        TField &erledigt = auftrag.FieldByName(QStringLiteral("ERLEDIGT"));
        // Only the text "1" counts as done; an empty value or any other text gives "N".
        erledigt.SetAsString(erledigt.AsString() == QLatin1String("1") ? QStringLiteral("J") : QStringLiteral("N"));
        const QString kundennr = Text(docs, QStringLiteral("Kundennr"));
        if (!kundennr.isEmpty()) {
            // KUNDENLFDNR holds a customer for "A" and a supplier for "B". If the number is not
            // found, both the link and the address columns stay as Copy left them.
            const int address = turn.Art == QLatin1String("A") ? c.DB.FindKunLfdnr(kundennr) : c.DB.FindLfrLfdnr(kundennr);
            if (address) {
                auftrag.FieldByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(address);
                TakeAddress(c, auftrag, address);
            }
        }
        const QString zweit = Text(docs, QStringLiteral("NrZweitAdresse"));
        if (turn.Art == QLatin1String("A") && !zweit.trimmed().isEmpty()) {
            if (const int further = c.DB.FindKunLfdnr(zweit))
                auftrag.FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).SetAsInteger(further);
        }
        const QString vertreter = Text(docs, QStringLiteral("Vertreternr"));
        if (!vertreter.trimmed().isEmpty()) {
            if (const int staff = c.DB.FindMabLfdnr(vertreter))
                auftrag.FieldByName(QStringLiteral("VERTRETERLFDNR")).SetAsInteger(staff);
        }
        for (int n = 1; n <= 6; ++n)
            SetJN(auftrag, QStringLiteral("ATRTYP%1").arg(n));
        auftrag.Post();
        AtrPosImportieren(c, positions, atrpos, nr, lfdnr, datum, turn);
        // Counts written documents, not skipped ones. Documents and positions are applied
        // together, documents first, so no position goes out ahead of its document.
        if (++written % 100 == 0) {
            c.DB.ApplyBatch(auftrag);
            c.DB.ApplyBatch(atrpos);
            c.ProcessMessages();
        }
    }
    // Applies the remainder: of 250 documents, 200 went out in the loop and the last 50 go here.
    // SecondPass updates AUFTRAG by SQL and needs these rows in the table.
    c.DB.ApplyBatch(auftrag);
    c.DB.ApplyBatch(atrpos);
}

// Origin and continuation: both documents are written now.
void SecondPass(TStepContext &c, const TDocTurn &turn, TPdxTable &docs)
{
    c.Run.InitCounter(turn.DocCounter, docs.RecordCount());
    c.Run.SecondRun(turn.DocCounter);
    // Searches the document's own side only, so a sales document is linked to sales documents and
    // a purchase document to purchase documents.
    auto find = [&](const QString &nr) {
        return turn.Art == QLatin1String("A") ? c.DB.FindAtrLfdnr(nr) : c.DB.FindBstLfdnr(nr);
    };
    for (docs.First(); !docs.Eof(); docs.Next()) {
        c.Run.StepCounter();
        const QString nr = docs.AsString(QStringLiteral("Auftragnr"));
        c.Run.KeyProgress(nr);
        const QString ursprung = Text(docs, QStringLiteral("UrsprungNr"));
        const QString fortgefuehrt = Text(docs, QStringLiteral("FortgefuehrtNr"));
        // False for a document that is its own origin, since FirstPass has already linked it.
        const bool needsOrigin = !ursprung.trimmed().isEmpty() && ursprung != nr;
        if (nr.trimmed().isEmpty() || (!needsOrigin && fortgefuehrt.trimmed().isEmpty()))
            continue;
        const int own = find(nr);
        if (!own)
            continue;
        // 0 stands both for "no number given" and for "not found". The two checks below test the
        // text again to report only the second case.
        const int origin = ursprung.trimmed().isEmpty() ? 0 : find(ursprung);
        const int continuation = fortgefuehrt.trimmed().isEmpty() ? 0 : find(fortgefuehrt);
        if (!ursprung.trimmed().isEmpty() && !origin)
            c.Run.Orphan(turn.Documents, nr, QStringLiteral("Ursprungsbeleg %1 nicht gefunden").arg(ursprung.trimmed()));
        if (!fortgefuehrt.trimmed().isEmpty() && !continuation)
            c.Run.Orphan(turn.Documents, nr,
                         QStringLiteral("Fortgeführter Beleg %1 nicht gefunden").arg(fortgefuehrt.trimmed()));
        // Two separate updates, so that a link that was found is written even when the other one
        // is reported missing.
        if (origin)
            c.DB.Exec(QStringLiteral("UPDATE AUFTRAG SET URSPRUNGLFDNR = :LINK WHERE LFDNR = :LFDNR"),
                      {{QStringLiteral("LINK"), origin}, {kLfdnr, own}});
        if (continuation)
            c.DB.Exec(QStringLiteral("UPDATE AUFTRAG SET FORTGEFUEHRTLFDNR = :LINK WHERE LFDNR = :LFDNR"),
                      {{QStringLiteral("LINK"), continuation}, {kLfdnr, own}});
        c.ProcessMessages();
    }
}

} // namespace

int AuftragartOf(const QString &art, int auftragart, const QStringList &typeFlags)
{
    if (art == QLatin1String("A")) {
        if (auftragart != 0)
            return auftragart;
        // Kind 1 is the default, so the first flag is not asked. A later flag overwrites an
        // earlier one: with "J" at n = 2 and n = 4 the result is 4. A list shorter than six
        // entries is fine, because value() returns an empty string past the end.
        int kind = 1;
        for (int n = 2; n <= 6; ++n)
            if (typeFlags.value(n - 1) == QLatin1String("J"))
                kind = n;
        return kind;
    }
    // Kinds up to 2 stay, 3 becomes 4, 4 becomes 5.
    return auftragart > 2 ? auftragart + 1 : auftragart;
}

// The comparison is exact, including case and blanks, so "#zs" or "#ZS " counts as an ordinary
// position.
QString PositionArtOf(const QString &bezeichnung)
{
    if (bezeichnung == QLatin1String("#ZWB"))
        return QStringLiteral("ZSB");
    if (bezeichnung == QLatin1String("#ZS") || bezeichnung == QLatin1String("#Z"))
        return QStringLiteral("ZS");
    return QStringLiteral("Pos");
}

void ImportAuftraege(TImportRun &run)
{
    // In mode 16 the function returns before it deletes anything, so existing documents stay.
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    const TDocTurn turns[] = {
        {QStringLiteral("A"), QStringLiteral("Auftrag.db"), QStringLiteral("AtrPos.db"), QStringLiteral("Aufträge"),
         QStringLiteral("Auftragspositionen"), TLookup::Auftrag},
        {QStringLiteral("B"), QStringLiteral("Bestell.db"), QStringLiteral("BestPos.db"), QStringLiteral("Bestellungen"),
         QStringLiteral("Bestellpositionen"), TLookup::Bestellung},
    };
    // Every source is read and checked before the first row is deleted.
    std::unique_ptr<TPdxTable> docs[2], positions[2];
    for (int i = 0; i < 2; ++i) {
        docs[i] = c.OpenSource(turns[i].Documents);
        RequireColumns(*docs[i], {QStringLiteral("Auftragnr"), QStringLiteral("Datum")});
        positions[i] = c.OpenSource(turns[i].Positions);
        RequireColumns(*positions[i], {QStringLiteral("Auftragnr")});
        // AtrPosImportieren sets its range on this index.
        positions[i]->SetIndexFieldNames({QStringLiteral("Auftragnr")});
    }
    // Done once for both sides. Inside the loop below it would wipe the sales documents as soon as
    // the purchase side begins.
    c.DB.ExecSQL({QStringLiteral("DELETE FROM AUFTRAG"), QStringLiteral("DELETE FROM ATRPOS")});
    auto auftrag = c.DB.OpenDSEmpty(QStringLiteral("AUFTRAG"));
    auto atrpos = c.DB.OpenDSEmpty(QStringLiteral("ATRPOS"));
    for (int i = 0; i < 2; ++i) {
        const TDocTurn &turn = turns[i];
        run.InitCounter(turn.PosCounter, positions[i]->RecordCount());
        run.InitCounter(turn.DocCounter, docs[i]->RecordCount());
        if (TLfdnrCache *cache = c.DB.Cache(turn.Lookup))
            cache->Reserve(docs[i]->RecordCount());
        FirstPass(c, turn, *docs[i], *positions[i], *auftrag, *atrpos);
        SecondPass(c, turn, *docs[i]);
    }
    c.DB.FreeDB({auftrag.get(), atrpos.get()});
}

// Needs the articles and the purchase orders in the database. It changes only articles whose last
// order is found.
void ImportArtikelBestellung(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto artikel = c.OpenSource(QStringLiteral("Artikel.db"));
    RequireColumns(*artikel, {QStringLiteral("Artikelnr")});
    run.InitCounter(QStringLiteral("Artikel"), artikel->RecordCount());
    run.SecondRun(QStringLiteral("Artikel"));
    // The column is optional: without it the loop still counts the articles but links none.
    const bool hasColumn = artikel->FindField(QStringLiteral("LetzteBestellungNr")) >= 0;
    for (artikel->First(); !artikel->Eof(); artikel->Next()) {
        run.StepCounter();
        const QString nr = artikel->AsString(QStringLiteral("Artikelnr"));
        run.KeyProgress(nr);
        const QString bestellung = hasColumn ? artikel->AsString(QStringLiteral("LetzteBestellungNr")) : QString();
        if (bestellung.trimmed().isEmpty())
            continue;
        const int article = c.DB.FindArtLfdnr(nr);
        // The order is looked up only for a known article, so a 0 covers both misses. Either one
        // is passed over without a report.
        const int order = article ? c.DB.FindBstLfdnr(bestellung) : 0;
        if (!order)
            continue;
        c.DB.Exec(QStringLiteral("UPDATE ARTIKEL SET LETZTEBESTELLUNGLFDNR = :LINK WHERE LFDNR = :LFDNR"),
                  {{QStringLiteral("LINK"), order}, {kLfdnr, article}});
    }
}
