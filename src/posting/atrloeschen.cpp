/*
 * Deletes sales or purchase documents in one transaction and, on request, first takes back what
 * their posting changed. The caller builds the list with AtrLoeschListe, has it confirmed by
 * AtrLoeschBestaetigt and hands it to AtrLoeschen, which creates one TAtrLoeschLauf and runs it.
 * For each document the run reads the header row, settles the open-item question, does the
 * reversals, frees the serial numbers and deletes the row last, because the earlier steps still
 * need the document and its positions. The answer given for further documents and the prepared
 * statements live in the run object, so they last for exactly one run.
 */
#include "posting/atrloeschen.h"

#include "base/format.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "db/sqlgenerator.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "posting/artbuchung.h"
#include "posting/fibuzeile.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingservices.h"
#include "posting/zahlungruecknahme.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <memory>
#include <optional>

namespace {

// Picks the sales or the purchase wording. The literals hold umlauts as UTF-8 bytes, so they have
// to go through fromUtf8.
QString SeitenText(bool auftrag, const char *verkauf, const char *einkauf)
{
    return QString::fromUtf8(auftrag ? verkauf : einkauf);
}

// The callers' texts contain bold tags, hence MB_TAGGEDTEXT. Any result other than mrYes counts as
// No.
bool LoeschenBejaht(const QString &text)
{
    // Yes deletes: without a person the documents stay.
    return MsgBoxKeepingData(nullptr, text, MB_YESNO | MB_ICONQUESTION | MB_TAGGEDTEXT, mrNo) == mrYes;
}

// What the user answered once for all further documents with open items.
enum class TOPAntwort { Fragen, AlleJa, AlleNein };

// One run over the documents on the connection of the caller's object.
class TAtrLoeschLauf {
public:
    // The three objects are taken on the caller's connection, so that their reads, locks and
    // writes belong to the transaction that Lauf opens there.
    TAtrLoeschLauf(const TZNDBObject &verbindung, bool auftrag, const TAtrLoeschOptionen &optionen)
        : FBeleg(OpTake<TAtrBst>(verbindung)), FPositionen(OpTake<TQAtrpos>(verbindung)),
          FArtikel(OpTake<TQArtikel>(verbindung)), FAuftrag(auftrag), FOptionen(optionen)
    {
        FArtikel->AutoRefresh = true;
    }

    // Deletes the documents; the number of the single one goes back when asked.
    TAtrLoeschErgebnis Lauf(const QList<qint64> &lfdnrs, bool nummerZurueck)
    {
        TAtrLoeschErgebnis ergebnis;
        std::optional<TPostingProgress> fortschritt;
        // A single document gets no progress window, so it can only be cancelled at the open-item
        // question.
        if (lfdnrs.size() > 1)
            fortschritt.emplace(SeitenText(FAuftrag, "Lösche Aufträge", "Lösche Bestellungen"), int(lfdnrs.size()));
        // The count stands in the status bar while the run lasts.
        TPostingStatus status{QString()};
        // Stays 0 unless Loesche finds a purely numeric document number; 0 means that there is
        // nothing to give back.
        int zurueck = 0;
        // An exception leaves this scope without reaching Commit. The two breaks in the loop do
        // reach it, so a cancelled run keeps its finished documents.
        TObjectTransaction transaktion(*FBeleg);
        Vorbereiten(FBeleg->ZNDBProvider());
        for (qint64 lfdnr : lfdnrs) {
            // Step is asked before the document is touched, so a cancel here falls between two
            // documents and leaves none half reversed.
            if (fortschritt && !fortschritt->Step()) {
                ergebnis.Abgebrochen = true;
                break;
            }
            // The null pointer tells Loesche not to remember a number. AtrLoeschen asks for one
            // only when the list holds exactly one document.
            const TSchritt schritt = Loesche(lfdnr, nummerZurueck ? &zurueck : nullptr);
            if (schritt == TSchritt::Abbruch) {
                ergebnis.Abgebrochen = true;
                break;
            }
            if (schritt == TSchritt::Geloescht)
                Gezaehlt(++ergebnis.Geloescht);
        }
        transaktion.Commit();
        // After the commit: a generator does not roll back with the run.
        ergebnis.NummerZurueck = zurueck > 0 && NummerZurueckgeben(zurueck);
        return ergebnis;
    }

private:
    // Result of one document and also of the open-item question. From the question, Geloescht only
    // means "go on": nothing has been deleted at that point.
    enum class TSchritt { Geloescht, Uebersprungen, Abbruch };

    // The document's row as the run needs it. Its delete holds it for the
    // rest of the run; a reversal locks it before it reads the positions.
    struct TKopf {
        QString Art, Auftragnr;
        int Auftragart = 0;
        QDateTime Datum;
        bool OffenePosten = false, Seriennummern = false;
    };

    // The statements of the run, prepared once inside its transaction.
    void Vorbereiten(TZNDBProvider &provider)
    {
        // Lesen picks the columns by position, 0 to 5, so the order of this select list and the
        // indexes there must change together. The two counts spare a separate query per document
        // for open items and active serial numbers.
        FLesen = std::make_unique<TBoundStatement>(
            provider, QStringLiteral("select A.ART, A.AUFTRAGART, A.AUFTRAGNR, A.DATUM, (select count(*) from OFFPOS O "
                                     "where O.AUFTRAGLFDNR=A.LFDNR), (select count(*) from ATRPOS P where "
                                     "P.AUFTRAGLFDNR=A.LFDNR and P.SERIENNRAKTIV='J') from AUFTRAG A where "
                                     "A.LFDNR=:LFDNR"));
        FOPLoeschen = std::make_unique<TBoundStatement>(
            provider, QStringLiteral("delete from OFFPOS where AUFTRAGLFDNR=:LFDNR"));
        FLoeschen =
            std::make_unique<TBoundStatement>(provider, QStringLiteral("delete from AUFTRAG where LFDNR=:LFDNR"));
    }

    // Returns nullopt when the row no longer exists, for example because another user deleted the
    // document after the list was built. Loesche then skips it.
    std::optional<TKopf> Lesen(qint64 lfdnr)
    {
        const TBindings schluessel{{QStringLiteral("LFDNR"), lfdnr}};
        const QList<QVariant> zeile = FLesen->Row(schluessel);
        if (zeile.isEmpty())
            return std::nullopt;
        TKopf k;
        k.Art = zeile[0].toString();
        k.Auftragart = zeile[1].toInt();
        k.Auftragnr = zeile[2].toString();
        k.Datum = DateTimeOf(zeile[3]);
        k.OffenePosten = zeile[4].toInt() > 0;
        k.Seriennummern = zeile[5].toInt() > 0;
        return k;
    }

    // The order matters: the question comes first, so that a No leaves the document unchanged; the
    // reversals and the release of the serial numbers follow while the positions can still be
    // read; the delete of the AUFTRAG row ends it. A non-null zurueck receives the document's
    // number.
    TSchritt Loesche(qint64 lfdnr, int *zurueck)
    {
        const std::optional<TKopf> kopf = Lesen(lfdnr);
        if (!kopf)
            return TSchritt::Uebersprungen;
        // Anything but Geloescht ends the work on this document before its first write:
        // Uebersprungen goes on with the next one, Abbruch stops the run.
        const TSchritt frage = OffenePostenFrage(*kopf);
        if (frage != TSchritt::Geloescht)
            return frage;
        // Only the reversals work on the document object.
        if (FOptionen.ArtBuchRueck || FOptionen.ZahlungenLoeschen || FOptionen.OPLoeschenFibu) {
            TAtrBst &beleg = *FBeleg;
            // Locked before it is read: what is reversed is what is deleted.
            beleg.QLock(lfdnr);
            // The question above may have stood open for a while, so the document can have
            // vanished since Lesen. It then counts as skipped, not as an error.
            if (!beleg.OpenLfdnr(lfdnr))
                return TSchritt::Uebersprungen;
            // The date selects the tax rate when gross prices are turned into net ones. A document
            // without a valid date uses the current time of the model clock.
            if (FOptionen.ArtBuchRueck)
                Rueckbuchen(beleg, kopf->Datum.isValid() ? kopf->Datum : ModelNow());
            if (FOptionen.ZahlungenLoeschen)
                ZahlungenLoeschen(beleg);
            if (FOptionen.OPLoeschenFibu)
                StorniereRG(beleg);
        }
        const TBindings schluessel{{QStringLiteral("LFDNR"), lfdnr}};
        if (FOptionen.OPLoeschen && kopf->OffenePosten)
            FOPLoeschen->Exec(schluessel);
        // Art and type are remembered here because the row is gone by the time NummerZurueckgeben
        // needs them to find the number range.
        if (zurueck) {
            FArt = kopf->Art;
            FAuftragart = kopf->Auftragart;
            *zurueck = AtrNummerAlsZahl(kopf->Auftragnr);
        }
        // A deleted position's serial numbers are free again: without this
        // they would keep the customer (supplier) and never be offered again.
        if (kopf->Seriennummern)
            SeriennummernFreigeben(lfdnr);
        // The number is free text inside an XML attribute, so it is encoded. An invalid date is
        // written as an empty attribute.
        DGS().LogXML(QStringLiteral("LoescheAuftrag"),
                     QStringLiteral("Lfdnr=\"%1\" Auftragnr=\"%2\" AtrDatum=\"%3\"")
                         .arg(lfdnr)
                         .arg(XMLEncode(kopf->Auftragnr.trimmed()),
                              kopf->Datum.isValid() ? kopf->Datum.toString(QStringLiteral("dd.MM.yyyy")) : QString()),
                     QString());
        FLoeschen->Exec(schluessel);
        return TSchritt::Geloescht;
    }

    // Asks only if the document has open items, the options do not delete them anyway and no
    // answer for the rest of the run exists. After AlleNein, documents without open items are
    // still deleted, because that test comes first.
    TSchritt OffenePostenFrage(const TKopf &kopf)
    {
        if (FOptionen.OPLoeschen || FOPAntwort == TOPAntwort::AlleJa || !kopf.OffenePosten)
            return TSchritt::Geloescht;
        if (FOPAntwort == TOPAntwort::AlleNein)
            return TSchritt::Uebersprungen;
        const QString text = Format(SeitenText(FAuftrag,
                                               "Der Auftrag %s hat noch einen offenen Posten.\r\nSoll der Auftrag "
                                               "trotzdem gelöscht werden?",
                                               "Die Bestellung %s hat noch einen offenen Posten.\r\nSoll die "
                                               "Bestellung trotzdem gelöscht werden?"),
                                    {kopf.Auftragnr.trimmed()});
        // Without a person the document and its open item stay.
        const int antwort = MsgBoxKeepingData(nullptr, text, MB_YESNOCANCEL | MB_ICONQUESTION | MB_NEVERSHOWAGAIN,
                                              mrNo);
        // With MB_NEVERSHOWAGAIN a negative result means that the answer also holds for the
        // following documents. So -mrYes deletes this one and sets AlleJa, while a plain mrYes
        // leaves the next document to be asked about again. Hence the comparisons use the absolute
        // value and only the sign decides about storing.
        if (std::abs(antwort) == mrCancel)
            return TSchritt::Abbruch;
        const bool ja = std::abs(antwort) == mrYes;
        if (antwort < 0)
            FOPAntwort = ja ? TOPAntwort::AlleJa : TOPAntwort::AlleNein;
        return ja ? TSchritt::Geloescht : TSchritt::Uebersprungen;
    }

    // Turnover, stock, reservations and quantities on order as before the posting.
    void Rueckbuchen(TAtrBst &beleg, const QDateTime &datum)
    {
        TQAtrpos &pos = *FPositionen;
        pos.Set_FltAuftragLfdnr(beleg.Get_LFDNR());
        pos.DisableFetchDynamic();
        pos.Open();
        for (pos.First(); !pos.Eof(); pos.Next()) {
            // ArtikelGefunden does more than test: it locks the article and loads it into
            // FArtikel, which the postings below work on. It stands last so that only lines that
            // take part in posting lock an article.
            if (!pos.Get_POSITIONBUCHEN() || !pos.isPosition() || !ArtikelGefunden(pos.Get_ARTIKELLFDNR()))
                continue;
            const TBcd menge = pos.Get_BCD_MENGE();
            const TBcd pe = pos.Get_BCD_PREISEINHEIT();
            const TBcd ePreis = pos.Get_BCD_EPREIS();
            // The article postings take a net price. If the document's prices include tax, 11.90
            // at a rate of 19 percent becomes 10.00; otherwise the price is already net and is
            // used as it is.
            const TBcd netto = beleg.Get_STEUERINKL() == QLatin1String("J")
                                   ? MyRoundPreis(Netto(ePreis, pos.Get_STEUERSATZ(), datum))
                                   : ePreis;
            if (beleg.Get_GEBUCHT() && FAuftrag)
                ArtUpdateUmsatz(*FArtikel, menge, netto, pos.Get_BCD_RABATT(), pe);
            // The sign undoes the direction of the posting: a sale of 5 passes 5 and brings the
            // goods back, a purchase of 5 passes -5 and takes them out. Both the document and the
            // line must be marked as posted, since single lines may not have been.
            if (beleg.Get_GEBUCHT() && pos.Get_ARTGEBUCHT())
                ArtUpdateBestand(beleg, *FArtikel, FAuftrag ? menge : -menge, netto, ePreis, pos.Get_BCD_RABATT(), pe,
                                 pos.Get_LFDNR(), pos.Get_LAGERLFDNR());
            // Reservations are undone with the negated quantity on both sides; sales lower the
            // reserved quantity, purchases the quantity on order.
            if (beleg.Get_RESERVIERT() && pos.Get_ARTRESERVIERT()) {
                if (FAuftrag)
                    ArtUpdateReserviert(beleg, *FArtikel, -menge, pe);
                else
                    ArtUpdateBestellt(beleg, *FArtikel, -menge, pe);
            }
        }
    }

    // On true, FArtikel holds the locked article until the next call. A line without an article
    // has the key 0 and is passed over without a lock.
    bool ArtikelGefunden(qint64 artikelLfdnr)
    {
        if (artikelLfdnr == 0)
            return false;
        FArtikel->QLock(artikelLfdnr);
        return FArtikel->OpenLfdnr(artikelLfdnr);
    }

    void ZahlungenLoeschen(const TAtrBst &beleg)
    {
        TZNObjHandle<TQUmsatz> zahlungen = OpTake<TQUmsatz>(*FBeleg);
        zahlungen->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
        zahlungen->Open();
        TZNObjHandle<TOffpos> op = OpTake<TOffpos>(*FBeleg);
        op->Set_FltAuftragLfdnr(beleg.Get_LFDNR());
        op->Open();
        // The text is built once, before the first payment goes, and serves for each of them.
        const QString text = ZahlungStornoText(beleg, *op);
        // The loop starts again at the first row after each removal instead of stepping on. It
        // ends only when the set is empty, so ZahlungEntfernen has to take the row out of it.
        while (!zahlungen->IsEmpty()) {
            zahlungen->First();
            ZahlungEntfernen(*zahlungen, FAuftrag, FOptionen.ZahlungenLoeschenFibu, text);
        }
    }

    // Clears only the columns of the document's own side. A number that was bought and then sold
    // keeps its purchase data when the sales document goes. The subselect reads ATRPOS, so this
    // must run before the document is deleted.
    void SeriennummernFreigeben(qint64 lfdnr)
    {
        const QString sql =
            FAuftrag ? QStringLiteral("update ARTSERNR set ATRPOSLFDNR=NULL, KUNDENLFDNR=NULL, DATUMVERKAUF=NULL, "
                                      "GARANTIEVERKAUF=NULL where ATRPOSLFDNR in (select LFDNR from ATRPOS where "
                                      "AUFTRAGLFDNR=:LFDNR)")
                     : QStringLiteral("update ARTSERNR set BSTPOSLFDNR=NULL, LIEFERANTENLFDNR=NULL, DATUMEINKAUF=NULL, "
                                      "GARANTIEEINKAUF=NULL where BSTPOSLFDNR in (select LFDNR from ATRPOS where "
                                      "AUFTRAGLFDNR=:LFDNR)");
        ExecBound(FBeleg->ZNDBProvider(), sql, {{QStringLiteral("LFDNR"), lfdnr}});
    }

    void Gezaehlt(int anzahl) const
    {
        // The status callback is optional; without one the run counts silently.
        if (PostingServices().StatusText)
            PostingServices().StatusText(
                Format(SeitenText(FAuftrag, "%d Aufträge gelöscht...", "%d Bestellungen gelöscht..."), {anzahl}));
    }

    // The range's next number is n + 1: it becomes n again.
    bool NummerZurueckgeben(int n) const
    {
        TSQLGenerator *generator = GetAtrBstCounter(FArt, FAuftragart);
        // If document 1042 was deleted, the range must stand at 1043. If it stands at 1044, a
        // later number has been drawn, and setting it back would hand out 1043 twice.
        if (!generator || generator->GetFreezeID() != n + 1)
            return false;
        // CanChange is switched on just for SetID and then gets its earlier value again, as the
        // generator is not owned here.
        const bool vorher = generator->CanChange;
        generator->CanChange = true;
        generator->SetID(n);
        generator->CanChange = vorher;
        return true;
    }

    TZNObjHandle<TAtrBst> FBeleg;
    TZNObjHandle<TQAtrpos> FPositionen;
    TZNObjHandle<TQArtikel> FArtikel;
    bool FAuftrag;
    TAtrLoeschOptionen FOptionen;
    // Starts anew with each run, so an answer for "all" never carries over to the next one.
    TOPAntwort FOPAntwort = TOPAntwort::Fragen;
    std::unique_ptr<TBoundStatement> FLesen, FOPLoeschen, FLoeschen;
    QString FArt;
    int FAuftragart = 0;
};

} // namespace

// For Aktuell no query runs; a key of 0 means no current document and gives an empty list, with
// which AtrLoeschen deletes nothing.
QList<qint64> AtrLoeschListe(TZNDBProvider &provider, bool auftrag, TAtrLoeschUmfang umfang, qint64 aktuell)
{
    if (umfang == TAtrLoeschUmfang::Aktuell)
        return aktuell != 0 ? QList<qint64>{aktuell} : QList<qint64>{};
    const QString art = auftrag ? QStringLiteral("A") : QStringLiteral("B");
    // A document can match several MARK rows, hence the distinct. AUFTRAGNR is selected only
    // because a distinct query must contain the columns it sorts by; the loop below reads just the
    // first column.
    const QString sql =
        umfang == TAtrLoeschUmfang::Alle
            ? QStringLiteral("select LFDNR from AUFTRAG where ART=:ART order by AUFTRAGNR, LFDNR")
            : QStringLiteral("select distinct A.LFDNR, A.AUFTRAGNR from AUFTRAG A join MARK M on M.MATRBSTLFDNR=A.LFDNR "
                             "where A.ART=:ART and M.BENUTZERKUERZEL=:BENUTZER order by A.AUFTRAGNR, A.LFDNR");
    TBindings werte{{QStringLiteral("ART"), art}};
    // Bound only here, because the statement for Alle has no such parameter.
    if (umfang == TAtrLoeschUmfang::Markierte)
        werte.append({QStringLiteral("BENUTZER"), UserSetup().Benutzerkuerzel()});
    TBoundStatement abfrage(provider, sql);
    QList<qint64> lfdnrs;
    for (const QList<QVariant> &zeile : abfrage.Rows(werte))
        lfdnrs << zeile.value(0).toLongLong();
    return lfdnrs;
}

// The current document gets no question of its own here: with reversal this returns true at once,
// without it only the last question is asked.
bool AtrLoeschBestaetigt(bool auftrag, TAtrLoeschUmfang umfang, int anzahl, bool artBuchRueck)
{
    const QString zahl = QString::number(anzahl);
    if (umfang == TAtrLoeschUmfang::Alle
        && !(LoeschenBejaht(SeitenText(auftrag, "Sollen jetzt wirklich <b>ALLE</b> Aufträge gelöscht werden?",
                                       "Sollen jetzt wirklich <b>ALLE</b> Bestellungen gelöscht werden?"))
             && LoeschenBejaht(SeitenText(auftrag, "Sind Sie wirklich sicher, dass Sie <b>ALLE</b> Aufträge löschen "
                                                   "möchten?",
                                          "Sind Sie wirklich sicher, dass Sie <b>ALLE</b> Bestellungen löschen "
                                          "möchten?"))))
        return false;
    if (umfang == TAtrLoeschUmfang::Markierte
        && !(LoeschenBejaht(Format(SeitenText(auftrag, "Sollen jetzt wirklich alle <b>%s</b> markierten Aufträge "
                                                       "gelöscht werden?",
                                              "Sollen jetzt wirklich alle markierten <b>%s</b> Bestellungen "
                                              "gelöscht werden?"),
                                   {zahl}))
             && LoeschenBejaht(Format(SeitenText(auftrag, "Sind Sie wirklich sicher, dass Sie alle <b>%s</b> "
                                                          "markierten Aufträge löschen möchten?",
                                                 "Sind Sie wirklich sicher, dass Sie alle <b>%s</b> markierten "
                                                 "Bestellungen löschen möchten?"),
                                      {zahl}))))
        return false;
    if (artBuchRueck)
        return true;
    // Yes means that the stock postings stay as they are. With nobody to answer, mrNo stops the
    // deletion.
    return MsgBoxKeepingData(nullptr,
                             QStringLiteral("Sind Sie wirklich sicher, dass die Artikelbuchungen nicht rückgängig "
                                            "gemacht werden sollen?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
           == mrYes;
}

TAtrLoeschErgebnis AtrLoeschen(const TZNDBObject &verbindung, bool auftrag, const QList<qint64> &lfdnrs,
                               const TAtrLoeschOptionen &optionen, bool nummerZurueck)
{
    // The number goes back only for a list of exactly one, whatever the caller passes, since Lauf
    // keeps just one number.
    return TAtrLoeschLauf(verbindung, auftrag, optionen).Lauf(lfdnrs, nummerZurueck && lfdnrs.size() == 1);
}

int AtrNummerAlsZahl(const QString &auftragnr)
{
    const QString nummer = auftragnr.trimmed();
    // Nine digits are at most 999999999, so neither toInt nor the n + 1 in NummerZurueckgeben can
    // overflow an int.
    if (nummer.isEmpty() || nummer.size() > 9)
        return 0;
    // Letters, signs and inner blanks lead to 0: "A1042" gives 0, "0042" gives 42.
    for (QChar c : nummer)
        if (c < u'0' || c > u'9')
            return 0;
    return nummer.toInt();
}
