/*
 * Turns a posted document into an open item and accounting lines, reverses those lines on
 * cancellation, and merges waiting lines that differ only in their amounts. AtrOpoBuchen finds or
 * inserts the item, has OpFuellen fill it, updates the customer's last invoice date and, if the
 * settings ask for it, calls BucheRG, all under one transaction. BucheRG hands the document to a
 * short-lived TBucheRG, which clears the waiting lines first and then writes or reverses. The
 * document row carries the state between calls: OPANGELEGT and FIBUUEBERGAM decide what a later
 * posting or cancellation still does. FibuZusammenfassen works on the FIBU table alone and needs
 * no document.
 */
#include "posting/opbuchung.h"

#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "db/sqltimestamp.h"
#include "db/znprovider.h"
#include "db/znprovidertransaction.h"
#include "model/btobj.h"
#include "model/debikredinr.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/replacefields.h"
#include "posting/buchungstext.h"
#include "posting/fibuzeile.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QMap>

namespace {

// An empty date stays empty, so a sale with neither VALUTA nor DATUM gets an empty ZAHLBARBIS.
QDateTime OpPlusTage(const QDateTime &datum, int tage)
{
    return datum.isValid() ? datum.addDays(tage) : QDateTime();
}

// ---- open item -----------------------------------------------------------------------------

bool OpUeberschreiben(const TCustomOffpos &op)
{
    const TPostingStatus status(
        QStringLiteral("Dieser Hinweis kann im Menü Einstellungen/Programmoptionen abgestellt werden!"));
    // The amount quoted is the one the item holds now, before OpFuellen replaces it with the
    // document's total.
    const QString text = Format(QStringLiteral("Zu diesem Auftrag ist bereits ein offener Posten\r\nüber den "
                                               "Rechnungsbetrag in Höhe von %s %s vorhanden.\r\nSoll der offene Posten "
                                               "überschrieben werden?"),
                                {MyPrintGPreis(op.Get_AUFTRAGSWERT()).trimmed(), FormatSettings().CurrencyString});
    return MsgBoxKeepingData(nullptr, text, QStringLiteral("Hinweis"), MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes;
}

// An existing item keeps the discount it holds when a dunning run took it
// (or may have: the item was dunned) or the user did: an overwrite must not
// give back what the customer has lost.
bool OpSkontoBleibt(const TCustomOffpos &op, const TCustomAtrBst &beleg)
{
    // Example: an undunned item with SKONTO 0 against a document with 2 keeps its 0, while an
    // undunned item with 2 against a document with 3 takes the 3. From dunning level 1 on, the
    // item's terms stay whatever the percentages are.
    return op.Get_MAHNSTUFE() > 0 || (op.Get_SKONTO().IsZero() && !beleg.Get_SKONTO().IsZero());
}

// A payment after the deadline has made the item owe the discount again
// (opzahlung.h): so it stays after an overwrite.
bool OpSkontoDurchZahlungVerfallen(const TCustomOffpos &op)
{
    // Without a deadline or a discount amount nothing can have lapsed, and the query is spared.
    if (!op.Get_SKONTOBIS().isValid() || op.Get_SKONTOBETRAG().IsZero())
        return false;
    // The deadline day itself still counts as in time, at any hour: with SKONTOBIS 10.03. the
    // limit is 11.03. 00:00, so a payment on 10.03. at 15:00 is not counted and one on 11.03. is.
    return SelectValue(op.ZNDBProvider(),
                       QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR=:LFDNR and ZAHLDATUM>=:NACH"),
                       {{QStringLiteral("LFDNR"), op.Get_AUFTRAGLFDNR()},
                        {QStringLiteral("NACH"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(QDateTime(
                                                     op.Get_SKONTOBIS().date().addDays(1), QTime(0, 0))))}})
               .toInt()
           > 0;
}

// The document's discount terms on the item: its percentage and amount, and
// the deadline from the base date.
void OpSkontoSetzen(TCustomOffpos &op, const TCustomAtrBst &beleg, bool nurSkontierbar, const QDateTime &basis,
                    bool tageLeeren)
{
    // A credit note has no discount and so no discount period either.
    const int tage = beleg.isAuftrag() && beleg.isGS() ? 0 : beleg.Get_SKONTOTAGE();
    // Percentage and amount are set even when there is no deadline; for a sales credit note both
    // come out as 0.
    op.Set_SKONTO(BelegSkontoProzent(beleg));
    op.Set_SKONTOBETRAG(BelegSkontobetrag(beleg, nurSkontierbar));
    // A deadline needs both a base date and a number of days: 01.03. with 14 days gives 15.03.,
    // while 0 days or an empty base date empties SKONTOBIS.
    const bool mitSkonto = basis.isValid() && tage != 0;
    op.Set_SKONTOBIS(mitSkonto ? basis.addDays(tage) : QDateTime());
    // Without a deadline the two kinds of document differ: a sale (tageLeeren) leaves SKONTOTAGE
    // NULL, a purchase order stores 0.
    if (mitSkonto)
        op.Set_SKONTOTAGE(tage);
    else if (tageLeeren)
        op.FieldByName(QStringLiteral("SKONTOTAGE")).Clear();
    else
        op.Set_SKONTOTAGE(0);
}

// Copies totals, dates and terms from the document to the item and posts both rows. The caller
// must have put the item into insert or edit state already; that state is also how an overwrite is
// told from a new item.
void OpFuellen(TCustomOffpos &op, TCustomAtrBst &beleg, bool nurSkontierbar)
{
    const bool verkauf = beleg.isAuftrag();
    // Overwritten: what a payment or a dunning run changed on the item stays.
    const bool vorhanden = op.State() == TDataSetState::dsEdit;
    // Both answers must be taken before the first Set call: they read SKONTO, SKONTOBIS and
    // SKONTOBETRAG as stored, and OpSkontoSetzen overwrites exactly these fields.
    const bool skontoBleibt = vorhanden && OpSkontoBleibt(op, beleg);
    const bool verfallen = vorhanden && OpSkontoDurchZahlungVerfallen(op);
    beleg.Edit();
    // This flag outlives the item: if the item is deleted later, AtrOpoBuchen sees it and does not
    // create a second one.
    beleg.Set_OPANGELEGT(true);
    op.Set_AUFTRAGLFDNR(beleg.Get_LFDNR());
    op.Set_KUNDENLFDNR(beleg.Get_KUNDENLFDNR());
    op.Set_ART(beleg.Get_ART());
    op.Set_AUFTRAGSWERT(beleg.Get_ENDBETRAG());
    if (verkauf) {
        op.Set_BARRECHNUNG(beleg.Get_ATRTYP5());
        const QDateTime datum = beleg.Get_DATUM();
        if (!skontoBleibt)
            OpSkontoSetzen(op, beleg, nurSkontierbar, datum, true);
        // For a sale the item's own DATUM is the day of posting; the document's date goes to
        // RGDATUM and is the base of the discount deadline.
        op.Set_DATUM(ModelToday());
        op.Set_RGDATUM(datum);
        // A value date is taken as it is, without adding the payment days. Without one, DATUM
        // 01.03. and ZAHLUNGIN 30 give 31.03.
        op.Set_ZAHLBARBIS(beleg.Get_VALUTA().isValid() ? beleg.Get_VALUTA()
                                                         : OpPlusTage(datum, beleg.Get_ZAHLUNGIN()));
    } else {
        op.Set_DATUM(beleg.Get_RGDATUM());
        op.Set_RGDATUM(beleg.Get_DATUM());
        if (!skontoBleibt)
            OpSkontoSetzen(op, beleg, nurSkontierbar,
                           beleg.Get_RGDATUM().isValid() ? beleg.Get_RGDATUM() : beleg.Get_DATUM(), false);
        op.Set_BESTELLDATUM(beleg.Get_BESTELLDATUM());
        // Falls back to today, not to DATUM as the discount base above does, so a purchase order's
        // ZAHLBARBIS is never left empty for want of a date.
        const QDateTime ab = beleg.Get_RGDATUM().isValid() ? beleg.Get_RGDATUM() : ModelToday();
        op.Set_ZAHLBARBIS(ab.addDays(beleg.Get_ZAHLUNGIN()));
    }
    op.Set_ZAHLUNGIN(beleg.Get_ZAHLUNGIN());
    // Has to follow the assignments above, since the open amount depends on the new total and
    // discount.
    op.CalcOP();
    // Must come after CalcOP, whose result it replaces: the lapsed discount is owed again and is
    // not deducted. With a value of 1000,00, 980,00 paid and no credit, 20,00 stay open.
    if (verfallen)
        op.Set_OFFENERBETRAG(MyRoundGPreis(op.Get_AUFTRAGSWERT() - op.Get_GEZAHLT() - op.Get_GUTSCHRIFT()));
    op.Post();
    beleg.Post();
}

} // namespace

TBcd BelegSkontoProzent(const TCustomAtrBst &beleg)
{
    return beleg.isAuftrag() && beleg.isGS() ? TBcd() : beleg.Get_SKONTO();
}

TBcd BelegSkontobetrag(const TCustomAtrBst &beleg, bool nurSkontierbar)
{
    const TBcd prozent = BelegSkontoProzent(beleg);
    // Example with 2 percent, a total of 1000,00 and a discountable total of 850,00: 17,00 with
    // nurSkontierbar, 20,00 without.
    const TBcd basis = nurSkontierbar ? beleg.Get_ENDBETRAGSKONTIERBAR() : beleg.Get_ENDBETRAG();
    return prozent.IsZero() ? TBcd() : MyRoundGPreis(prozent / TBcd(100) * basis);
}

namespace {

// Records the document's date as the customer's last invoice date. Purchase orders and documents
// without a customer are passed over.
void OpLetzteRechnung(TCustomAtrBst &beleg)
{
    if (beleg.Get_KUNDENLFDNR() <= 0 || !beleg.isAuftrag())
        return;
    // DATUM is passed on as the field's raw variant and the address is updated by SQL, so no
    // address object has to be opened for it.
    ExecBound(beleg.ZNDBProvider(), QStringLiteral("update ADRESSEN set LETZTERECHNUNG=:DATUM where LFDNR=:LFDNR"),
              {{QStringLiteral("DATUM"), beleg.FieldByName(QStringLiteral("DATUM")).AsVariant()},
               {QStringLiteral("LFDNR"), beleg.Get_KUNDENLFDNR()}});
}

// ---- accounting lines of a document --------------------------------------------------------

struct TRGKonten {
    QString Erloes[4];  // I, E without VAT id, E with, A
    // "U" sends the position straight to the account of its tax key; with any other value the
    // accounts in Erloes are tried first.
    QString KtoVerwenden;
};

// Serves one document for one posting or cancellation. It keeps a reference to the document, which
// must outlive it, and it edits and posts that row itself, so callers should have no unsaved edit
// of their own in progress.
class TBucheRG {
public:
    explicit TBucheRG(TCustomAtrBst &beleg)
        : Beleg(beleg), Verkauf(beleg.isAuftrag()), Buchart(Verkauf ? QStringLiteral("KD-RG") : QStringLiteral("LFR-RG")),
          Datum(FibuTag(beleg.Get_DATUM())), Schreiber(beleg.ZNDBProvider())
    {
    }

    // Waiting lines go first in both directions. A posting then writes the positions afresh and
    // stamps the document; a cancellation reverses what accounting holds and takes the stamp away.
    void Buchen(bool storno)
    {
        // A sale that carries the stamp is left untouched. A purchase order passes this check even
        // when stamped, so its waiting lines are deleted and written anew.
        if (!storno && Verkauf && Beleg.Get_FIBUUEBERGAM().isValid())
            return;
        // The result is needed below: once deleted, the waiting lines can no longer be found, yet
        // they tell that the last posting had not been handed over.
        const bool gewartet = WartendeLoeschen();
        if (storno) {
            // Three cases: lines handed over are reversed from what is stored; if only waiting
            // lines existed, deleting them was the whole cancellation; if there was neither but
            // the stamp is set, the lines are rebuilt from the positions and negated.
            if (UebergebeneDa())
                Umkehren();
            else if (!gewartet && Beleg.Get_FIBUUEBERGAM().isValid())
                Zeilen(true); // handed over and deleted by the export: known only from the positions
            // Clearing the stamp is what lets a sale be posted again, given the check at the top.
            // It happens even if nothing had to be reversed.
            Beleg.Edit();
            Beleg.FieldByName(QStringLiteral("FIBUUEBERGAM")).Clear();
            Beleg.Set_FIBUUEBERGVON(PrgData().BenutzerKuerzel);
            Beleg.Post();
            return;
        }
        // Without the address nothing was written, so the document stays unstamped and a later
        // posting can still supply the lines.
        if (!Zeilen(false))
            return;
        Beleg.Edit();
        Beleg.Set_FIBUUEBERGAM(ModelNow());
        Beleg.Set_FIBUUEBERGVON(PrgData().BenutzerKuerzel);
        Beleg.Post();
    }

private:
    // The names LFDNR and BUCHART must match the placeholders in each statement that takes these
    // bindings. BUCHART keeps lines of other posting types with the same document number out of
    // reach.
    TBindings Schluessel() const
    {
        return {{QStringLiteral("LFDNR"), Beleg.Get_LFDNR()}, {QStringLiteral("BUCHART"), Buchart}};
    }

    // Deletes the waiting lines of the document's last posting; the reversals
    // still waiting stay, for what they reverse has reached accounting. True
    // when there were any.
    bool WartendeLoeschen()
    {
        // The coalesce matters: for a NULL text the comparison would yield unknown, and that
        // waiting line would survive the delete.
        return ExecBound(Beleg.ZNDBProvider(),
                         QStringLiteral("delete from FIBU where AUFTRAGLFDNR=:LFDNR and BUCHART=:BUCHART and %1 "
                                        "and coalesce(BUCHUNGSTEXT, '') not starting with :STORNO")
                             .arg(kFibuWartend),
                         Schluessel() << qMakePair(QStringLiteral("STORNO"), QVariant(kFibuStorno)))
               > 0;
    }

    // Lines of the document that went to accounting, or may have, and are
    // still kept: in FIBU with their transfer stamp or on their way, or in
    // the archive.
    bool UebergebeneDa()
    {
        // RDB$DATABASE is Firebird's system table with exactly one row, so the query returns one
        // row or none, and a valid value means that at least one such line exists.
        return SelectValue(Beleg.ZNDBProvider(),
                           QStringLiteral("select 1 from RDB$DATABASE where exists (select 1 from FIBU where "
                                          "AUFTRAGLFDNR=:LFDNR and BUCHART=:BUCHART and not (%1)) "
                                          "or exists (select 1 from FIBUARCHIV where AUFTRAGLFDNR=:LFDNR and "
                                          "BUCHART=:BUCHART)")
                               .arg(kFibuWartend),
                           Schluessel())
            .isValid();
    }

    // The lines handed over and the reversals still waiting, netted per
    // accounts, key, voucher and text: what is not zero yet is reversed.
    void Umkehren()
    {
        // Because waiting reversals are counted too, a repeated cancellation adds nothing: 119,00
        // handed over and -119,00 waiting net to zero. New reversals carry today's date, not that
        // of the document.
        for (const TFibuZeile &z : FibuNetto(Beleg.ZNDBProvider(),
                                             QStringLiteral("AUFTRAGLFDNR=:LFDNR and BUCHART=:BUCHART"), Schluessel()))
            Schreiber.Einfuegen(FibuStornoZeile(z, ModelToday()));
    }

    // Reads the article's four accounts for this kind of document. With no article, or one that is
    // not found, all fields stay empty, which makes ErloesKonto fall back to the tax key.
    TRGKonten Konten(qint64 artikelLfdnr)
    {
        TRGKonten k;
        if (artikelLfdnr == 0)
            return k;
        // Created at the first position that has an article and reused for the following ones, so
        // that a long document prepares the statement once.
        if (!FArtikel)
            FArtikel = std::make_unique<TBoundStatement>(
                Beleg.ZNDBProvider(), QStringLiteral("select ERLOESKTO, ERLOESEGOHNEID, ERLOESEGMITID, ERLOESAUSLAND, "
                                                     "EKKTO, EKEGOHNEID, EKEGMITID, EKAUSLAND, KTOVERWENDEN from "
                                                     "ARTIKEL where LFDNR=:LFDNR"));
        const QList<QVariant> row = FArtikel->Row({{QStringLiteral("LFDNR"), artikelLfdnr}});
        if (row.isEmpty())
            return k;
        // Relies on the column order of the select: columns 0 to 3 are the sales accounts, 4 to 7
        // the purchase ones in the same country order. For a purchase, i = 2 reads column 6,
        // EKEGMITID.
        for (int i = 0; i < 4; ++i)
            k.Erloes[i] = row.value(Verkauf ? i : i + 4).toString().trimmed();
        k.KtoVerwenden = row.value(8).toString().trimmed();
        // An article that is found but names no account books by the tax key as well.
        if (k.Erloes[0].isEmpty() && k.Erloes[1].isEmpty() && k.Erloes[2].isEmpty() && k.Erloes[3].isEmpty())
            k.KtoVerwenden = QStringLiteral("U");
        return k;
    }

    // Finds the account opposite the customer or supplier: first the article's account for the
    // country class, then the account of the position's tax key.
    QString ErloesKonto(const TCustomQAtrpos &pos, const TCustomAdressen &adresse, const QString &landArt)
    {
        const TRGKonten k = Konten(pos.Get_ARTIKELLFDNR());
        QString konto;
        if (k.KtoVerwenden != QLatin1String("U")) {
            // A country class other than I, E or A leaves konto empty, and so does a class whose
            // account the article lacks; both go on to the tax key.
            if (landArt == QLatin1String("I"))
                konto = k.Erloes[0];
            else if (landArt == QLatin1String("E"))
                konto = adresse.Get_USTIDNR().trimmed().isEmpty() ? k.Erloes[1] : k.Erloes[2];
            else if (landArt == QLatin1String("A"))
                konto = k.Erloes[3];
        }
        if (!konto.isEmpty())
            return konto;
        const TBTGStSatzItem *satz = FibuSteuern().FindSteuerSatz(pos.Get_STEUERSATZ());
        // Reached only when the article gave no account. Throwing leaves the transactions
        // uncommitted, so the open item is not kept without its accounting lines.
        if (!satz)
            throw EOpBuchung(Format(QStringLiteral("Steuersatz %s nicht definiert: Atr. %s Artikel %s"),
                                    {pos.Get_STEUERSATZ(), Beleg.Get_AUFTRAGNR().trimmed(), pos.Get_ARTIKELNR()}));
        // The account is looked up for the document's date, not for today, so a late posting uses
        // what applied then.
        return Verkauf ? satz->ErloesKtoAt(Datum) : satz->KostenKtoAt(Datum);
    }

    // The accounting lines of a document without its address are left out:
    // there is no account to book them against. The posting (or the
    // cancellation) stands; the message says that the lines are missing.
    void OhneAdresse(bool storno) const
    {
        const QString nr = Beleg.Get_AUFTRAGNR().trimmed();
        const QString getan = storno ? QStringLiteral("storniert") : QStringLiteral("gebucht");
        QString text;
        // Tells a customer or supplier who is named but cannot be found from a document that names
        // none.
        if (Beleg.Get_KUNDENLFDNR() > 0 || !Beleg.Get_KUNDENNR().trimmed().isEmpty())
            text = Format(QStringLiteral("Kann KdNr. %s nicht finden!\r\n\r\n"), {Beleg.Get_KUNDENNR().trimmed()})
                   + (Verkauf ? QStringLiteral("Der Auftrag %1 wurde %2").arg(nr, getan)
                              : QStringLiteral("Die Bestellung %1 wurde %2").arg(nr, getan));
        else if (Verkauf)
            text = QStringLiteral("Der Auftrag %1 hat keinen Kunden.\r\nEr wurde %2").arg(nr, getan);
        else
            text = QStringLiteral("Die Bestellung %1 hat keinen Lieferanten.\r\nSie wurde %2").arg(nr, getan);
        text += QStringLiteral(", doch die Buchungen für die Fibu fehlen: Ohne %1 gibt es kein Konto, gegen das sie "
                               "gebucht werden könnten.")
                    .arg(Verkauf ? QStringLiteral("Kunden") : QStringLiteral("Lieferanten"));
        MsgBox(nullptr, text, MB_OK | MB_ICONWARNING);
    }

    // One line per posted position; as the reversal of that posting when
    // storno. False when the document's address is missing (nothing written).
    bool Zeilen(bool storno)
    {
        TZNObjHandle<TAdressen> adresse = OpTake<TAdressen>(Beleg);
        // Checked before anything is read or written, so a false result leaves no partial set of
        // lines.
        if (Beleg.Get_KUNDENLFDNR() <= 0 || !adresse->OpenLfdnr(Beleg.Get_KUNDENLFDNR())) {
            OhneAdresse(storno);
            return false;
        }
        // Both templates still contain their position placeholders here; they are filled for each
        // position in the loop.
        const QString belegVorlage =
            SysSetup().ReadString(Verkauf ? QStringLiteral("FibuRGBeleg") : QStringLiteral("FibuBEBeleg"));
        const QString textVorlage = BuchungstextDaten(
            SysSetup().ReadString(Verkauf ? QStringLiteral("FibuRGBuchtext") : QStringLiteral("FibuBEBuchtext")),
            Beleg.Get_DATUM(), Beleg.Get_RGDATUM());
        const bool zusammenfassen = SysSetup().ReadBool(QStringLiteral("FibuBuchZusammenfassen"));
        const QString landArt = FibuSteuern().GetLandArt(adresse->Get_LAND());
        QDateTime faellig;
        // With a dunning lock on the address the due date stays empty on all lines.
        if (!adresse->Get_MAHNSPERRE())
            faellig = Beleg.Get_VALUTA().isValid() ? Beleg.Get_VALUTA().addDays(Beleg.Get_ZAHLUNGIN())
                                                   : Datum.addDays(Beleg.Get_ZAHLUNGIN());
        const QString konto = GetDebiKrediNr(*adresse);

        TZNObjHandle<TQAtrpos> pos = OpTake<TQAtrpos>(Beleg);
        pos->Set_FltAuftragLfdnr(Beleg.Get_LFDNR());
        pos->DisableFetchDynamic();
        pos->Open();
        QList<TReplaceField> belegFelder, posFelder;
        FillReplaceFields(Beleg, belegFelder);
        FillReplaceFields(*pos, posFelder);
        QList<TFibuZeile> zeilen;
        TBoundStatement ertragsKto(Beleg.ZNDBProvider(),
                                   QStringLiteral("update ATRPOS set ERTRAGSKTO=:KTO where LFDNR=:LFDNR"));
        for (pos->First(); !pos->Eof(); pos->Next()) {
            // A position with a blank ART counts as an ordinary one. Positions not marked for
            // posting, with a hidden price or with a price of zero give no line.
            const bool normal = pos->isPosition() || pos->Get_ART().trimmed().isEmpty();
            if (!normal || !pos->Get_POSITIONBUCHEN() || !pos->Get_PREISANZEIGEN() || pos->Get_GPREIS().IsZero())
                continue;
            const QString erloes = ErloesKonto(*pos, *adresse, landArt);
            // The rate, like the account, is the one valid at the document's date.
            const TBcd prozent = FibuSteuern().BcdGetSteuerProz(pos->Get_STEUERSATZ(), Datum);
            TFibuZeile z;
            z.AuftragLfdnr = Beleg.Get_LFDNR();
            z.Buchart = Buchart;
            z.Datum = Datum;
            z.Steuersatz = pos->Get_STEUERSATZ();
            const TReplaceValue getrimmt = TReplaceValue::Trimmed;
            // Document fields are replaced first and position fields in the result, so a
            // placeholder known to both lists takes the document's value.
            z.Beleg = StringReplaceFields(StringReplaceFields(belegVorlage, belegFelder, getrimmt), posFelder, getrimmt);
            z.Buchungstext =
                StringReplaceFields(StringReplaceFields(textVorlage, belegFelder, getrimmt), posFelder, getrimmt);
            // A sale debits the customer (D) and credits the revenue account (S); a purchase
            // debits the cost account (S) and credits the supplier (K).
            z.SollKto = Verkauf ? konto : erloes;
            z.SollKtoArt = Verkauf ? QStringLiteral("D") : QStringLiteral("S");
            z.HabenKto = Verkauf ? erloes : konto;
            z.HabenKtoArt = Verkauf ? QStringLiteral("S") : QStringLiteral("K");
            z.SteuerProzent = prozent;
            // Only "N" means that prices exclude tax: 100,00 at 19 percent then becomes 119,00.
            // With any other value GPREIS is already gross.
            z.Brutto = Beleg.Get_STEUERINKL() != QLatin1String("N")
                           ? pos->Get_GPREIS()
                           : MyRoundGPreis(pos->Get_GPREIS() * (TBcd(1) + prozent / TBcd(100)));
            z.Netto = pos->Get_GPREISNETTO();
            // Taken as the difference instead of being computed from the rate, so net and tax add
            // up to the gross amount without a rounding gap.
            z.SteuerBetrag = z.Brutto - z.Netto;
            z.Faellig = faellig;
            if (!zusammenfassen || !Dazu(zeilen, z))
                zeilen << z;
            // Keeps the account used on the position itself, writing only when it changed. A
            // cancellation that rebuilds its lines passes here as well.
            if (pos->Get_ERTRAGSKTO() != erloes)
                ertragsKto.Exec({{QStringLiteral("KTO"), erloes}, {QStringLiteral("LFDNR"), pos->Get_LFDNR()}});
        }
        // Inserting waits until all positions are through, because merging still changes the
        // amounts of earlier lines.
        for (const TFibuZeile &z : zeilen)
            Schreiber.Einfuegen(storno ? FibuStornoZeile(z, ModelToday()) : z);
        return true;
    }

    // Adds the line to an equal one of this posting (amounts aside).
    static bool Dazu(QList<TFibuZeile> &zeilen, const TFibuZeile &z)
    {
        // Document, posting type and date are not compared, as they are the same for all lines of
        // one run. A differing due date or text keeps lines apart.
        for (TFibuZeile &g : zeilen)
            if (g.Steuersatz == z.Steuersatz && g.Beleg == z.Beleg && g.Buchungstext == z.Buchungstext
                && g.SollKto == z.SollKto && g.HabenKto == z.HabenKto && g.SollKtoArt == z.SollKtoArt
                && g.HabenKtoArt == z.HabenKtoArt && g.SteuerProzent == z.SteuerProzent && g.Faellig == z.Faellig) {
                g.Brutto = MyRoundGPreis(g.Brutto + z.Brutto);
                g.Netto = MyRoundGPreis(g.Netto + z.Netto);
                g.SteuerBetrag = MyRoundGPreis(g.SteuerBetrag + z.SteuerBetrag);
                return true;
            }
        return false;
    }

    TCustomAtrBst &Beleg;
    // Members are initialised in the order of declaration: Buchart is derived from Verkauf, so
    // Verkauf has to stay ahead of it, and Beleg ahead of both.
    const bool Verkauf;
    const QString Buchart;
    const QDateTime Datum;
    TFibuSchreiber Schreiber;
    std::unique_ptr<TBoundStatement> FArtikel;
};

} // namespace

bool AtrOpoBuchen(TCustomAtrBst &beleg, bool silent, bool nurSkontierbar)
{
    // Each return false below leaves without Commit, so only the path to the end makes changes
    // permanent.
    TObjectTransaction transaktion(beleg);
    const bool verkauf = beleg.isAuftrag();
    TZNObjHandle<TOffpos> op = OpTake<TOffpos>(beleg);
    op->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
    op->Open();
    // The setting governs sales only; a purchase order shows its note whenever silent is off.
    const bool hinweis = !silent && (!verkauf || SysSetup().ReadBool(QStringLiteral("AtrOPVorhandenHinweis")));
    if (op->ExistsDS()) {
        // Only a sale asks before overwriting; a purchase order's item is overwritten without a
        // question.
        if (verkauf && hinweis && !OpUeberschreiben(*op))
            return false;
        // The order counts: lock, read again, then edit. OpFuellen decides by the item's dunning
        // level, discount and payments, and these may have changed since Open.
        op->QLock(op->Get_LFDNR());
        op->RefreshRow();
        op->Edit();
    } else if (beleg.Get_ENDBETRAG().IsZero()) {
        // Tested only when no item exists: an existing one is still overwritten when the total has
        // dropped to zero.
        return false;
    } else if (beleg.Get_ERLEDIGT() || beleg.Get_OPANGELEGT()) {
        if (hinweis)
            MsgBox(nullptr,
                   verkauf ? QStringLiteral("Der Auftrag ist bereits erledigt oder es wurde\r\nzuvor bereits ein OP zu "
                                            "diesem Auftrag angelegt.\r\nEs wird deshalb jetzt kein offener Posten "
                                            "angelegt.")
                           : QStringLiteral("Die Bestellung ist bereits erledigt oder es wurde\r\nzuvor bereits ein OP "
                                            "hierzu angelegt.\r\nEs wird deshalb jetzt kein offener Posten angelegt."),
                   QStringLiteral("Offener Posten anlegen"), MB_OK | MB_ICONINFORMATION);
        return false;
    } else {
        op->Insert();
    }
    OpFuellen(*op, beleg, nurSkontierbar);
    OpLetzteRechnung(beleg);
    // Runs inside the same transaction as the item, so an exception from the accounting part
    // undoes the item too.
    if (FibuBelegeAktiv()
        && SysSetup().ReadBool(verkauf ? QStringLiteral("FibuRGUebergabe") : QStringLiteral("FibuBEUebergabe")))
        BucheRG(beleg, false);
    transaktion.Commit();
    return true;
}

void BucheRG(TCustomAtrBst &beleg, bool storno)
{
    // Needed for calls that come directly or from StorniereRG; within AtrOpoBuchen it joins the
    // transaction already running.
    TObjectTransaction transaktion(beleg);
    TBucheRG(beleg).Buchen(storno);
    transaktion.Commit();
}

void StorniereRG(TCustomAtrBst &beleg)
{
    if (FibuBelegeAktiv())
        BucheRG(beleg, true);
}

// Reads the waiting lines, sums them into groups in memory, then deletes all the lines read and
// inserts one line per group. Groups of a single line are rewritten too.
bool FibuZusammenfassen(TZNDBProvider &provider, qint64 auftragLfdnr)
{
    // The positions matter below: columns 0 to 12 form the key, 13 to 16 are the amounts to add,
    // 17 is the line to delete and 18 the payment, which joins the key separately.
    const QString spalten = QStringLiteral(
        "DATUM, AUFTRAGLFDNR, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, HABENKTO, SOLLKTOART, HABENKTOART, STEUERSATZ, "
        "STEUERPROZENT, SKONTOPROZENT, FAELLIG, STEUERBETRAG, NETTO, BRUTTO, SKONTO, LFDNR, UMSATZLFDNR");
    TBoundStatement lesen(provider, QStringLiteral("select %1 from FIBU where %2 and "
                                                   "(:LFDNR = 0 or AUFTRAGLFDNR = :LFDNR) order by LFDNR")
                                        .arg(spalten, kFibuWartend));
    // Opened before reading, so that reading, deleting and rewriting belong together and leaving
    // early at any point changes nothing.
    TZNProviderTransaction transaktion(provider);
    const QList<QList<QVariant>> rows = lesen.Rows({{QStringLiteral("LFDNR"), auftragLfdnr}});
    if (rows.isEmpty())
        return false;
    QMap<QStringList, int> index;
    QList<TFibuZeile> gruppen;
    {
        TPostingProgress fortschritt(QStringLiteral("Gruppieren der Fibueinträge (1/2)"), int(rows.size()));
        for (const QList<QVariant> &z : rows) {
            if (!fortschritt.Step())
                return false;
            // Lines of two payments stay apart: taking one back finds its own.
            QStringList schluessel{z.value(18).toString()};
            // The two percentages are brought to six decimals first, so that 19 and 19,00 do not
            // split a group.
            for (int i = 0; i < 13; ++i)
                schluessel << (i == 10 || i == 11 ? BcdOf(z.value(i)).ToString(6) : z.value(i).toString());
            // The map holds the group's position in gruppen, which keeps the order in which the
            // groups first appear by LFDNR.
            auto it = index.find(schluessel);
            if (it == index.end()) {
                TFibuZeile g;
                g.Datum = DateTimeOf(z.value(0));
                g.AuftragLfdnr = z.value(1).toLongLong();
                g.Buchart = z.value(2).toString();
                g.Beleg = z.value(3).toString();
                g.Buchungstext = z.value(4).toString();
                g.SollKto = z.value(5).toString();
                g.HabenKto = z.value(6).toString();
                g.SollKtoArt = z.value(7).toString();
                g.HabenKtoArt = z.value(8).toString();
                g.Steuersatz = z.value(9).toString();
                g.SteuerProzent = BcdOf(z.value(10));
                g.SkontoProzent = BcdOf(z.value(11));
                g.Faellig = DateTimeOf(z.value(12));
                g.UmsatzLfdnr = z.value(18).toLongLong();
                it = index.insert(schluessel, int(gruppen.size()));
                gruppen << g;
            }
            // Fetched only after a possible append, which may move the list's elements. The first
            // line of a group is added here too, since the new group was given no amounts.
            TFibuZeile &g = gruppen[*it];
            g.SteuerBetrag = MyRoundGPreis(g.SteuerBetrag + BcdOf(z.value(13)));
            g.Netto = MyRoundGPreis(g.Netto + BcdOf(z.value(14)));
            g.Brutto = MyRoundGPreis(g.Brutto + BcdOf(z.value(15)));
            g.Skonto = MyRoundGPreis(g.Skonto + BcdOf(z.value(16)));
        }
    }
    // As many groups as lines means that each group holds just one. Five lines in four groups
    // already go on.
    if (gruppen.size() == rows.size()) {
        MsgBox(nullptr,
               QStringLiteral("Es konnten keine Buchungen zusammengefasst werden.\r\nBitte beachten Sie, dass nur "
                              "identische Buchungen \r\n(abgesehen von den Beträgen) zusammengefasst werden können."),
               MB_OK | MB_ICONINFORMATION);
        return false;
    }
    TBoundStatement loeschen(provider, QStringLiteral("delete from FIBU where LFDNR=:LFDNR"));
    for (const QList<QVariant> &z : rows)
        loeschen.Exec({{QStringLiteral("LFDNR"), z.value(17)}});
    TFibuSchreiber schreiber(provider);
    {
        TPostingProgress fortschritt(QStringLiteral("Gruppen zurückschreiben (2/2)"), int(gruppen.size()));
        for (const TFibuZeile &g : gruppen) {
            // The old lines are already deleted here; cancelling is still possible because nothing
            // has been committed.
            if (!fortschritt.Step())
                return false;
            schreiber.Einfuegen(g);
        }
    }
    transaktion.Commit();
    return true;
}
