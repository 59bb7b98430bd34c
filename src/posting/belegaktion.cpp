/*
 * Leads the editor's posting, cancelling and open-item actions from the first check to the stored
 * result. Each action first stores a pending edit of the window's object and returns early when a
 * check or an answer stops it. The writing goes through a second object from FrischerBeleg, and
 * MitObjekt makes sure that an error leaves no edit open on it. Posting and cancelling leave the
 * transaction and the row lock to BelegBuchen and BelegStornieren, while the open-item action does
 * both itself. The window's object is not read again here, so it still holds the old values when
 * an action returns.
 */
#include "posting/belegaktion.h"

#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/gutschriftpruefung.h"
#include "posting/opbuchung.h"
#include "posting/sernrcheck.h"
#include "schema/boundstatement.h"
#include "schema/miscdbmod.h"

#include <array>

namespace {

// Sales text or purchase text by the document's side.
QString Text(const TCustomAtrBst &beleg, const char *auftrag, const char *bestellung)
{
    // The literals hold umlauts as UTF-8 bytes, so reading them as Latin-1 would garble the text.
    return QString::fromUtf8(beleg.isAuftrag() ? auftrag : bestellung);
}

// Each question of an action posts, cancels or undoes: Enter answers "Nein".
bool Frage(const QString &text, const QString &titel = QString())
{
    // Only mrYes counts as consent; whatever else the box returns is taken as a No.
    return MsgBoxKeepingData(nullptr, text, titel, MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes;
}

// The actions go on with a second object that reads the row from the database, so changes still
// pending in the window must be stored before that. An object that is not being edited is left
// alone.
void Bearbeitung(TCustomAtrBst &beleg)
{
    if (beleg.State() == TDataSetState::dsEdit || beleg.State() == TDataSetState::dsInsert)
        beleg.Post();
}

// The document row afresh on an object of the action; none when it is gone (the message said so).
TZNObjHandle<TAtrBst> FrischerBeleg(const TCustomAtrBst &beleg)
{
    // With these switches off, transaction, row lock and rereading are left to the action's own
    // steps. BelegBuchen and BelegStornieren insist on starting the transaction themselves and
    // fail when one is already running.
    TZNObjHandle<TAtrBst> frisch = TAtrBst::GetObjHandle();
    frisch->AutoTransaction = false;
    frisch->AutoLock = false;
    frisch->AutoRefresh = false;
    if (frisch->OpenLfdnr(beleg.Get_LFDNR()))
        return frisch;
    // The user has been told at this point, so a caller that gets the empty handle just returns
    // its result without another message.
    MsgError(BelegFehltText(beleg.isAuftrag()));
    return {};
}

// An error leaves the action's object without its pending edit.
template <class F>
void MitObjekt(TCustomAtrBst &frisch, F schritte)
{
    // When the steps ran through BelegVersuchen, TBelegBuchung may have cancelled the edit
    // already; the state test keeps Cancel from being called without one. The error is passed on
    // unchanged, so the window still learns why the action failed.
    try {
        schritte();
    } catch (...) {
        if (frisch.State() == TDataSetState::dsEdit || frisch.State() == TDataSetState::dsInsert)
            frisch.Cancel();
        throw;
    }
}

// The date stamp of the kind when posted: offer, order confirmation,
// delivery note and invoice their own date, purchase documents the invoice
// date; cash invoices and credit notes none.
void Datumsstempel(TCustomAtrBst &beleg)
{
    // Stays null for sales kinds outside 1 to 4, which get no stamp. The kind minus one is the
    // index into the names, so kind 3 takes entry 2, LSDATUM. The range test and the four entries
    // must be changed together, or the index runs past the array.
    TField *feld = nullptr;
    if (!beleg.isAuftrag())
        feld = &beleg.FieldByName(QStringLiteral("RGDATUM"));
    else if (beleg.Get_AUFTRAGART() >= 1 && beleg.Get_AUFTRAGART() <= 4)
        feld = &beleg.FieldByName(QLatin1String(
            std::array<const char *, 4>{"ANDATUM", "ABDATUM", "LSDATUM", "RGDATUM"}[size_t(beleg.Get_AUFTRAGART() - 1)]));
    beleg.Edit();
    // Only an empty field is stamped, so a date the user entered, or one from an earlier posting,
    // survives.
    if (feld && feld->IsNull())
        feld->SetAsDateTime(ModelToday());
    // An invalid QDateTime empties the field: a document that was cancelled once and is now posted
    // again must not go on showing a cancellation date. This also happens for kinds without a
    // stamp.
    beleg.Set_STORNIERTAM(QDateTime());
    beleg.Post();
}

// A continued document may be posted or cancelled twice (itself and its
// continuation): true when it was not continued or the user goes on.
bool DennochFortgefuehrt(const TCustomAtrBst &beleg, const char *tun, const char *getan, const char *verb)
{
    if (beleg.Get_FORTGEFUEHRTLFDNR() == 0)
        return true;
    const QString text = beleg.isAuftrag()
                             ? QStringLiteral("Der Auftrag wurde unter der Nr. %1 fortgeführt. Das %2 dieses Auftrages "
                                              "kann zur Doppelbuchung führen, wenn der fortgeführte Auftrag ebenfalls "
                                              "%3 wird/ist.\r\n\r\nMöchten Sie jetzt dennoch %4?")
                             : QStringLiteral("Die Bestellung wurde unter der Nr. %1 fortgeführt. Das %2 dieser "
                                              "Bestellung kann zur Doppelbuchung führen, wenn die fortgeführte "
                                              "Bestellung ebenfalls %3 wird/ist.\r\n\r\nMöchten Sie jetzt dennoch "
                                              "%4?");
    // All four values go in with one call of arg, so a percent sign inside the document number is
    // not mistaken for a placeholder. The three words are read as Latin-1, so callers must pass
    // plain ASCII.
    return Frage(text.arg(beleg.Get_FATRAUFTRAGNR().trimmed(), QLatin1String(tun), QLatin1String(getan),
                          QLatin1String(verb)));
}

// A posted document with payments: cancelling it takes them back.
bool BelegBezahlt(const TCustomAtrBst &beleg)
{
    // AtrStornieren takes payments back only from a posted document, so for an unposted one there
    // is nothing to warn about.
    if (!beleg.Get_GEBUCHT())
        return false;
    // The flag answers at once when it is set. Payments that did not settle the document leave it
    // unset, so the rows in UMSATZ are counted as well.
    return beleg.Get_ALSBEZAHLTGEBUCHT()
           || SelectValue(beleg.ZNDBProvider(), QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR=:LFDNR"),
                          {{QStringLiteral("LFDNR"), beleg.Get_LFDNR()}})
                      .toInt()
                  > 0;
}

// The end of a cancellation that took payments back: the amount received,
// which the firm now owes the customer (the supplier owes it the firm).
QString ZahlungenZurueckText(const TCustomAtrBst &beleg, const TBcd &betrag)
{
    const QString summe = MyPrintGPreis(betrag).trimmed() + u' ' + FormatSettings().CurrencyString;
    return beleg.isAuftrag()
               ? QStringLiteral("Der Auftrag %1 wurde storniert.\r\n\r\nDer Kunde hatte darauf %2 bezahlt. Diese "
                                "Zahlungen wurden mit ihren Buchungen zurückgenommen: Den Betrag schulden Sie jetzt "
                                "dem Kunden.")
                     .arg(beleg.Get_AUFTRAGNR().trimmed(), summe)
               : QStringLiteral("Die Bestellung %1 wurde storniert.\r\n\r\nSie hatten darauf %2 an den Lieferanten "
                                "bezahlt. Diese Zahlungen wurden mit ihren Buchungen zurückgenommen: Den Betrag "
                                "schuldet Ihnen jetzt der Lieferant.")
                     .arg(beleg.Get_AUFTRAGNR().trimmed(), summe);
}

// A credit note that would be booked like an invoice: said, and nothing written.
bool GutschriftAbgelehnt(const TCustomAtrBst &beleg)
{
    // An empty text means no objection. The message is shown here, so callers only have to stop
    // when this returns true.
    const QString fehler = GutschriftVorzeichenFehler(beleg);
    if (!fehler.isEmpty())
        MsgError(fehler);
    return !fehler.isEmpty();
}

} // namespace

QString BelegFehltText(bool auftrag)
{
    return auftrag ? QStringLiteral("Der Auftrag existiert nicht mehr in der Datenbank")
                   : QStringLiteral("Die Bestellung existiert nicht mehr in der Datenbank");
}

// The refusals come before the final question, and the serial-number check comes after it, so the
// user does not work through that check for a document that cannot be posted. Nothing of the
// posting is written before BelegBuchen; only the window's pending edit is stored earlier.
TBuchenErgebnis BelegBuchenAktion(TCustomAtrBst &beleg, const TBelegAktionEinst &einst)
{
    Bearbeitung(beleg);
    if (GutschriftAbgelehnt(beleg))
        return TBuchenErgebnis::Abgebrochen;
    // A copy, because a Yes below turns "N" into "B" for this run only. The settings passed in
    // stay as they are, and the next attempt asks again.
    QString modus = einst.MenBuchen;
    if (modus == u"N") {
        if (!Frage(Text(beleg,
                        "Dieser Auftrag kann nicht gebucht werden, weil in den Programmoptionen\r\ndas Buchen für "
                        "diesen Auftragstyp deaktiviert ist.\r\nMöchten Sie jetzt dennoch buchen?",
                        "Diese Bestellung kann nicht gebucht werden, weil in den Programmoptionen\r\ndas Buchen für "
                        "diesen Bestelltyp deaktiviert ist.\r\nMöchten Sie jetzt dennoch buchen?")))
            return TBuchenErgebnis::Abgebrochen;
        modus = QStringLiteral("B");
    }
    if (!DennochFortgefuehrt(beleg, "Buchen", "gebucht", "buchen"))
        return TBuchenErgebnis::Abgebrochen;
    // No message here: the result alone tells the window to ask for the date. With open-item mode
    // "N" a missing date does not stop the posting, and Datumsstempel fills in the current day.
    if (!beleg.isAuftrag() && einst.OPBuchen != u"N" && !beleg.Get_RGDATUM().isValid())
        return TBuchenErgebnis::RGDatumFehlt;
    // This looks at the values the window holds and stops mode "R" as well as "B". If someone else
    // posts the document after this point, BelegBuchen notices it once the row is locked and
    // throws EBelegGebucht for mode "B".
    if (beleg.Get_GEBUCHT()) {
        QString text = Text(beleg,
                            "Der Auftrag wurde bereits gebucht. Nochmaliges Buchen der Artikelverkaufmenge ist "
                            "deshalb nicht möglich!",
                            "Die Bestellung wurde bereits gebucht. Nochmaliges Buchen der Artikelverkaufmenge ist "
                            "deshalb nicht möglich!");
        // Only pointed to when the button would take it: it makes no second open
        // item, none for a finished document and none for a posted one unless
        // posted documents stay editable.
        if (einst.GebuchteAenderbar && !beleg.Get_ERLEDIGT() && !beleg.Get_OPANGELEGT()
            && CountOffposByAuftragLfdnr(beleg.Get_LFDNR()) == 0)
            text += QStringLiteral("\r\n")
                    + Text(beleg,
                           "Sie können jedoch einen offenen Posten zu diesem Auftrag anlegen, indem Sie den "
                           "OP-Schalter Drücken.",
                           "Sie können jedoch einen offenen Posten zu dieser Bestellung anlegen, indem Sie den "
                           "OP-Schalter Drücken.");
        MsgBox(nullptr, text, MB_OK | MB_ICONINFORMATION);
        return TBuchenErgebnis::Abgebrochen;
    }
    // "N" has either returned or become "B" above, so only a setting that is none of the three
    // modes gets in here.
    if (modus != u"B" && modus != u"R") {
        // Asked without the No default of Frage, since a Yes writes nothing and only sends the
        // user to the options.
        if (MsgBox(nullptr,
                   QStringLiteral("Sie haben in den Programmoptionen eingestellt, dass diese Auftragsart nicht "
                                  "gebucht/reserviert werden soll.\r\nWollen Sie diese Einstellung ändern?"),
                   MB_YESNO | MB_ICONQUESTION)
            == mrYes)
            return TBuchenErgebnis::Einstellungen;
        return TBuchenErgebnis::Abgebrochen;
    }
    const QString frage = modus == u"R" ? Text(beleg, "Soll der Auftrag jetzt reserviert werden?",
                                               "Soll die Bestellung jetzt reserviert werden?")
                                        : Text(beleg, "Soll der Auftrag jetzt gebucht werden?",
                                               "Soll die Bestellung jetzt gebucht werden?");
    if (!Frage(frage))
        return TBuchenErgebnis::Abgebrochen;
    // Checked here on the window's object, which is why BelegBuchen gets false for its own check
    // below. Passing true there would ask the user twice.
    if (einst.SernrBuch && !SernrCheckAtrpos(beleg))
        return TBuchenErgebnis::Abgebrochen;
    TZNObjHandle<TAtrBst> frisch = FrischerBeleg(beleg);
    if (!frisch)
        return TBuchenErgebnis::Fehlt;
    MitObjekt(*frisch, [&] {
        // The inner steps run after the stock posting and in the same transaction, so date stamp,
        // stock and open item are stored together or not at all. After a lock conflict they run
        // again from the start, so they must not change anything that a rollback cannot undo.
        BelegBuchen(*frisch, modus, false, [&] {
            Datumsstempel(*frisch);
            // A reservation makes no open item, whatever the open-item mode says.
            if (modus == u"B" && einst.OPBuchen != u"N")
                AtrOpoBuchen(*frisch, false, einst.SkontoArtikel);
        });
    });
    return TBuchenErgebnis::Gebucht;
}

bool BelegStornierenAktion(TCustomAtrBst &beleg)
{
    Bearbeitung(beleg);
    // What the user saw decides: the fresh row may show another user's cancellation already.
    const bool gebuchtGesehen = beleg.Get_GEBUCHT() || beleg.Get_RESERVIERT();
    TZNObjHandle<TAtrBst> frisch = FrischerBeleg(beleg);
    if (!frisch)
        return false;
    // Paid as stored now (in "Offene Posten" maybe while this window showed
    // the document): the cancellation takes the payments back.
    const QString frage = BelegBezahlt(*frisch)
                              ? Text(beleg, "Dieser Auftrag ist aber schon bezahlt. Wirklich stornieren?",
                                     "Diese Bestellung ist aber schon bezahlt. Wirklich stornieren?")
                              : Text(beleg, "Möchten Sie diesen Auftrag stornieren?",
                                     "Möchten Sie diese Bestellung stornieren?");
    if (!Frage(frage))
        return false;
    // For a continued document this is a second question after the first Yes, and both have to be
    // answered Yes.
    if (!DennochFortgefuehrt(beleg, "Stornieren", "storniert", "stornieren"))
        return false;
    // Lives outside the steps so that the amount is still there after the commit. The message is
    // shown only then, so no row stays locked while the box waits for the user.
    TBcd zurueck;
    // Suppose the window shows the document as posted and another user cancels it. The fresh
    // object then holds both flags as false, but gebuchtGesehen is still true, and BelegStornieren
    // throws EBelegStorniert. The overload without this argument would take false from the fresh
    // object and miss the difference.
    MitObjekt(*frisch, [&] { zurueck = BelegStornieren(*frisch, gebuchtGesehen); });
    if (!zurueck.IsZero())
        MsgBox(nullptr, ZahlungenZurueckText(*frisch, zurueck), MB_OK | MB_ICONINFORMATION);
    return true;
}

TOPErgebnis BelegOPAktion(TCustomAtrBst &beleg, const TBelegAktionEinst &einst)
{
    Bearbeitung(beleg);
    // Comes before every refusal, so a finished document that still has open items leads the
    // window to them instead of to a message.
    if (CountOffposByAuftragLfdnr(beleg.Get_LFDNR()) > 0)
        return TOPErgebnis::Vorhanden;
    // No open item exists at this point, yet OPANGELEGT can still be set from one that is gone.
    // The flag alone is enough to refuse a second one.
    if (beleg.Get_ERLEDIGT() || beleg.Get_OPANGELEGT()) {
        MsgBox(nullptr,
               Text(beleg,
                    "Der Auftrag ist bereits erledigt oder es wurde zuvor\r\nbereits ein offener Posten zu diesem "
                    "Auftrag angelegt.\r\n\r\nEs kann deshalb kein offener Posten mehr angelegt werden.",
                    "Die Bestellung ist bereits erledigt oder es wurde zuvor\r\nbereits ein offener Posten zu dieser "
                    "Bestellung angelegt.\r\n\r\nEs kann deshalb kein offener Posten mehr angelegt werden."),
               QStringLiteral("Offene Posten anlegen"), MB_OK | MB_ICONINFORMATION);
        return TOPErgebnis::Abgebrochen;
    }
    if (GutschriftAbgelehnt(beleg))
        return TOPErgebnis::Abgebrochen;
    // An open item over zero could never be paid off, so the user is told so before being asked
    // anything.
    if (beleg.Get_ENDBETRAG().IsZero()) {
        MsgBox(nullptr,
               Text(beleg, "Der Endbetrag des Auftrags ist 0,00: es ist nichts zu zahlen.\r\n\r\nEs wird deshalb kein "
                           "offener Posten angelegt.",
                    "Der Endbetrag der Bestellung ist 0,00: es ist nichts zu zahlen.\r\n\r\nEs wird deshalb kein "
                    "offener Posten angelegt."),
               QStringLiteral("Offene Posten anlegen"), MB_OK | MB_ICONINFORMATION);
        return TOPErgebnis::Abgebrochen;
    }
    if (!Frage(Text(beleg,
                    "Es ist kein offener Posten zu diesem Auftrag vorhanden.%1\r\nMöchten Sie einen offenen Posten "
                    "anlegen?",
                    "Es ist kein offener Posten zu dieser Bestellung vorhanden.%1\r\nMöchten Sie einen offenen Posten "
                    "anlegen?")
                   .arg(QString())))
        return TOPErgebnis::Abgebrochen;
    // The same setting decides in BelegBuchenAktion whether the message about a posted document
    // points to this button, so the two conditions must stay in step.
    if (beleg.Get_GEBUCHT() && !einst.GebuchteAenderbar) {
        MsgError(Text(beleg, "Zu gebuchten Aufträgen können keine offenen Posten angelegt werden!",
                      "Zu gebuchten Bestellungen können keine offenen Posten angelegt werden!"));
        return TOPErgebnis::Abgebrochen;
    }
    TZNObjHandle<TAtrBst> frisch = FrischerBeleg(beleg);
    if (!frisch)
        return TOPErgebnis::Fehlt;
    MitObjekt(*frisch, [&] {
        TObjectTransaction transaktion(*frisch);
        // The object was filled before the lock was held, so its values may be outdated. Only a
        // reread after the lock gives AtrOpoBuchen values that stay true until the commit; the
        // other order would leave a gap for another user's change.
        frisch->QLock(frisch->Get_LFDNR());
        frisch->RefreshRow();
        AtrOpoBuchen(*frisch, true, einst.SkontoArtikel);
        transaktion.Commit();
    });
    return TOPErgebnis::Angelegt;
}
