// The editor's takeover of addresses and picked records: the customer or
// supplier into the header with its terms, the records other windows hand
// back in selection mode, the positions of another document, a new discount
// for all positions and the short forms of the salutation.

#include "documents/atrbst.h"

#include "base/format.h"
#include "base/znbcd.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "db/zndbfields.h"
#include "documents/atrbstnummer.h"
#include "documents/atrposgrid.h"
#include "documents/atrposwerte.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/adressenobj.h"
#include "model/ansprechobj.h"
#include "model/artikelobj.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "model/kunliefobj.h"
#include "model/offposobj.h"
#include "model/prglib.h"
#include "model/qartikelobj.h"
#include "model/qatrposobj.h"
#include "posting/atrposfelder.h"
#include "posting/atrpostree.h"
#include "forms/zndbedits.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <QCursor>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The hourglass while a loop over the positions runs.
class TWarteCursor {
public:
    TWarteCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TWarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Not copyable because Qt keeps override cursors on a stack: a copy would restore once more
    // than was set.
    TWarteCursor(const TWarteCursor &) = delete;
    TWarteCursor &operator=(const TWarteCursor &) = delete;
};

QString Text(const TZNDBObject &objekt, const char *spalte)
{
    return objekt.FieldByName(QLatin1String(spalte)).AsString();
}

// The columns must have the same name in both objects, and the callers put ziel into edit before
// they call this.
void Kopiere(TZNDBObject &ziel, const TZNDBObject &quelle, std::initializer_list<const char *> spalten)
{
    for (const char *spalte : spalten)
        AssignFieldValue(ziel.FieldByName(QLatin1String(spalte)), quelle.FieldByName(QLatin1String(spalte)));
}

// The open items of the address outside this document: count and open sum.
void FremdeOffenePosten(qint64 adresse, qint64 beleg, int &anzahl, TBcd &summe)
{
    // anzahl and summe are added to, not reset, so the caller starts them at zero. With items of
    // 100, 50 and 30 where the 50 belongs to beleg, they grow by 2 and 130.
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->Set_FltKundenLfdnr(adresse);
    op->Open();
    for (op->First(); !op->Eof(); op->Next()) {
        if (op->Get_AUFTRAGLFDNR() == beleg)
            continue;
        ++anzahl;
        summe += op->Get_OFFENERBETRAG();
    }
}

// A null pointer gives false, since dynamic_cast passes null through.
template <class T>
bool Ist(TZNDBObject *objekt)
{
    return dynamic_cast<T *>(objekt) != nullptr;
}

} // namespace

// ---- the customer or supplier -------------------------------------------------------------------

bool TfrmAtrBst::KundennrCanChange()
{
    // KUNDENLFDNR holds the customer of an order or the supplier of a purchase order; zero or less
    // means that none is assigned yet.
    const bool kunde = FAtrBst->Get_KUNDENLFDNR() > 0;
    // A posted document refuses in either case; whether a partner is already there only selects
    // the wording.
    if (FAtrBst->Get_GEBUCHT()) {
        if (!kunde)
            MsgBox(this,
                   FIsAuftrag ? QStringLiteral("Wenn der Auftrag bereits verbucht wurde, kann dem Auftrag kein Kunde "
                                               "mehr zugewiesen werden.\r\nStornieren Sie den Auftrag deshalb, bevor "
                                               "Sie den Kunden in den Auftrag übernehmen.")
                              : QStringLiteral("Wenn die Bestellung bereits verbucht wurde, kann der Bestellung kein "
                                               "Lieferant mehr zugewiesen werden.\r\nStornieren Sie die Bestellung "
                                               "deshalb, bevor Sie den Lieferanten in die Bestellung übernehmen."),
                   FIsAuftrag ? QStringLiteral("Kundenwahl") : QStringLiteral("Lieferantenwahl"),
                   MB_OK | MB_ICONERROR);
        else
            MsgBox(this,
                   FIsAuftrag ? QStringLiteral("Wenn der Auftrag bereits gebucht wurde, kann der Kunde nicht mehr "
                                               "gewechselt werden!\r\nStornieren Sie den Auftrag deshalb, bevor Sie den "
                                               "Kunden in den Auftrag übernehmen.")
                              : QStringLiteral("Wenn die Bestellung bereits gebucht wurde, kann der Lieferant nicht "
                                               "mehr gewechselt werden!\r\nStornieren Sie die Bestellung deshalb, bevor "
                                               "Sie den Lieferanten in die Bestellung übernehmen."),
                   FIsAuftrag ? QStringLiteral("Kunden wechseln") : QStringLiteral("Lieferant wechseln"),
                   MB_OK | MB_ICONERROR);
        return false;
    }
    // Nothing would be replaced, so there is no question to ask.
    if (!kunde)
        return true;
    // Yes replaces the document's partner: without a person it stays.
    return MsgBoxKeepingData(this,
                             FIsAuftrag ? QStringLiteral("Möchen Sie dem Auftrag wirklich einen neuen Kunden zuordnen?")
                                        : QStringLiteral("Möchen Sie der Bestellung wirklich einen neuen Lieferanten "
                                                         "zuordnen?"),
                             FIsAuftrag ? QStringLiteral("Kunden wechseln") : QStringLiteral("Lieferant wechseln"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
           == mrYes;
}

// Takes the address with this number into the document as its partner. The checks that can refuse
// all come before Edit, so a refusal leaves the document as it was. After that the order is tax
// mode, address and terms, delivery address, DoPost, and last the write-back of a corrected tax
// setting to the address.
void TfrmAtrBst::AtrWriteKunde(qint64 adressenLfdnr)
{
    if (adressenLfdnr == 0)
        return;
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    if (!adresse->OpenLfdnr(adressenLfdnr)) {
        MsgBoxFmt(this, QStringLiteral("Eine Adresse mit der Lfdnr %s wurde nicht gefunden."),
                  {QString::number(adressenLfdnr)}, MB_OK | MB_ICONERROR);
        return;
    }
    // ART must fit the kind of document: K for an order, L for a purchase order.
    if (Text(*adresse, "ART") != (FIsAuftrag ? u"K" : u"L")) {
        MsgError(this, QStringLiteral("Der Adresstyp stimmt nicht mit dem Auftragstyp überein."));
        return;
    }
    // Used for the messages below only; NAME steps in when NAME2 is empty.
    const QString name = Text(*adresse, "NAME2").isEmpty() ? Text(*adresse, "NAME") : Text(*adresse, "NAME2");
    if (adresse->Get_AUFTRAGSSPERRE()) {
        MsgBox(this,
               Format(QStringLiteral("Für den Kunden %s wurde eine Auftragssperre verhängt! \r\n(Siehe "
                                     "Kundenstammdaten)"),
                      {name}),
               QStringLiteral("Warnung"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Asked for orders only and only when the setting is on. The document's own items do not
    // count, so taking over the same customer again does not warn about them. Any answer but Yes
    // ends the takeover before a field is changed.
    if (FOPKunWarnung && FIsAuftrag) {
        int anzahl = 0;
        TBcd summe;
        FremdeOffenePosten(adressenLfdnr, FAtrBst->Get_LFDNR(), anzahl, summe);
        if (anzahl > 0
            && MsgBox(this,
                      Format(QStringLiteral("Für den Kunden %s sind noch %s offene Posten über\r\ninsgesamt %s Euro "
                                            "vorhanden.\r\nKunden dennoch in diesen Auftrag übernehmen?"),
                             {name, QString::number(anzahl), MyPrintPreis(summe).trimmed()}),
                      QStringLiteral("Hinweis"), MB_YESNO | MB_ICONQUESTION)
                   != mrYes)
            return;
    }
    // The serial numbers follow when the document is saved (cbAfterDBWrite):
    // a document left unsaved leaves them with the partner it has.
    FSernrPartnerNeu = FAtrBst->Get_LFDNR();
    FAtrBst->Edit();
    QString steuerKorrigiert;
    // Position prices are gross or net according to STEUERINKL, as the conversion in
    // ATPHinzufuegen shows. Once there are positions, the document therefore keeps its tax mode,
    // since a new one would change the meaning of prices already entered.
    if (!AtrBstHatPositionen(*FAPRoot)) {
        if (FKunSteuerWarnung)
            steuerKorrigiert = PruefeKunSteuerEinst(*adresse, FIsAuftrag ? QStringLiteral("K") : QStringLiteral("L"));
        // A corrected value goes before the one in the address, which still holds the old setting
        // until the write-back at the end.
        const QString steuer = steuerKorrigiert.isEmpty() ? Text(*adresse, "STEUERINKL") : steuerKorrigiert;
        // The document needs some tax mode: an empty setting becomes N, and the user is told.
        if (steuer.trimmed().isEmpty()) {
            FAtrBst->Set_STEUERINKL(QStringLiteral("N"));
            MsgBox(this,
                   QStringLiteral("Beim Kunden wurde die Einstellung \"Steuer: inkl./zzgl./ohne\" nicht "
                                  "vorgenommen.\r\nDer Auftrag wird deshalb mit \"Steuer: zzgl.\" erstellt."),
                   QStringLiteral("Hinweis"), MB_OK | MB_ICONERROR);
        } else {
            FAtrBst->Set_STEUERINKL(steuer);
        }
    }
    Kopiere(*FAtrBst, *adresse, {"ANREDE", "TITEL", "VORNAME", "NAME", "NAME2", "NAME3", "STRASSE", "LAND", "PLZ",
                                 "ORT", "VERTRETERLFDNR", "RABATT", "SKONTO", "SKONTOTAGE", "ZAHLUNGIN"});
    FAtrBst->Set_KUNDENLFDNR(int(adressenLfdnr));
    // These two numbers cannot go through Kopiere because the columns are named differently in the
    // address or come from another record.
    FAtrBst->FieldByName(QStringLiteral("KUNDENNR")).SetAsString(Text(*adresse, "NR"));
    const qint64 vertreter = adresse->FieldByName(QStringLiteral("VERTRETERLFDNR")).AsLargeInt();
    // Without a VERTRETERLFDNR the number is emptied, so that the one of the previous partner does
    // not stay behind.
    FAtrBst->FieldByName(QStringLiteral("VERTRETERNR"))
        .SetAsString(vertreter != 0 ? NrFromAdressenByLfdnr(vertreter) : QString());
    // Must come after VERTRETERLFDNR was copied and before MADRPROVISIONSBASIS is read, which
    // otherwise could still belong to the previous record.
    FAtrBst->RefreshJoins();
    if (vertreter != 0) {
        const QString basis = Text(*FAtrBst, "MADRPROVISIONSBASIS").trimmed();
        // An empty basis falls back to U, the same default as in VertreterUebernehmen.
        FAtrBst->Set_PROVISIONSBASIS(basis.isEmpty() ? QStringLiteral("U") : basis);
    }
    const QString gruppe = Text(*adresse, "PREISGRUPPE").trimmed();
    // An empty price group falls back to 1.
    FAtrBst->Set_PREISGRUPPE(gruppe.isEmpty() ? QStringLiteral("1") : gruppe);
    const qint64 eigeneLieferadresse = FAtrBst->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).AsLargeInt();
    const qint64 lieferadresse = adresse->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).AsLargeInt();
    bool behalten = false;
    // The question only arises when the takeover would clear a delivery address. With 12 in the
    // document and 0 in the address the user decides; with 12 and 30 the document gets 30 without
    // a question.
    if (eigeneLieferadresse != 0 && lieferadresse == 0) {
        const QString name2 = Text(*FAtrBst, "LADRNAME2");
        // The LADR columns still describe the document's own delivery address, because
        // LFDNRZWEITADRESSE has not been overwritten yet. Trimming the name part removes the blank
        // that a missing first name would leave.
        const QString lieferung = (name2.isEmpty() ? QString() : name2 + QStringLiteral(", "))
                                  + (Text(*FAtrBst, "LADRVORNAME") + u' ' + Text(*FAtrBst, "LADRNAME")).trimmed()
                                  + QStringLiteral(", ") + Text(*FAtrBst, "LADRORT");
        behalten = MsgBox(this,
                          Format(QStringLiteral("Bei der gewählten Adresse wurde in den Stammdaten keine Lieferadresse "
                                                "eingetragen. Soll die im Auftrag gewählte Lieferadresse (%s) "
                                                "beibehalten werden?"),
                                 {lieferung}),
                          MB_YESNO | MB_ICONQUESTION)
                   == mrYes;
    }
    // Also copies a zero, which clears the delivery address when the user does not want to keep
    // it.
    if (!behalten)
        Kopiere(*FAtrBst, *adresse, {"LFDNRZWEITADRESSE"});
    // An empty ZAHLWEISE or LIEFERART in the address does not overwrite the document's value. The
    // hint is raised when such an older value stays, as it may not suit the new partner; if both
    // sides are empty there is no hint.
    bool hinweis = false;
    for (const char *spalte : {"ZAHLWEISE", "LIEFERART"}) {
        if (!Text(*adresse, spalte).trimmed().isEmpty())
            Kopiere(*FAtrBst, *adresse, {spalte});
        else if (!Text(*FAtrBst, spalte).trimmed().isEmpty())
            hinweis = true;
    }
    // F puts the payment terms into the foot text and K into the head text; with another setting
    // both texts stay. The text is replaced as a whole, even by an empty one.
    if (FZahlBedUebernehmen == u"F" || FZahlBedUebernehmen == u"K")
        FAtrBst->FieldByName(FZahlBedUebernehmen == u"F" ? QStringLiteral("FUSSTEXT") : QStringLiteral("KOPFTEXT"))
            .SetAsString(Text(*adresse, "ZAHLBEDINGUNGEN"));
    // Needed a second time because LFDNRZWEITADRESSE, ZAHLWEISE and LIEFERART may have changed
    // since the first refresh.
    FAtrBst->RefreshJoins();
    DoPost();
    // Comes after DoPost of the document, so a failure to write the address does not stop the
    // takeover.
    if (!steuerKorrigiert.isEmpty()) {
        try {
            adresse->Edit();
            adresse->FieldByName(QStringLiteral("STEUERINKL")).SetAsString(steuerKorrigiert);
            adresse->Post();
        } catch (const std::exception &e) {
            // Takes the address out of edit on every failure. Only a lock held on the record is
            // reported and passed over; other exceptions go on to the caller.
            adresse->Cancel();
            if (!IsLockException(e))
                throw;
            MsgError(this, QStringLiteral("Steuer-Einstellung konnte nicht in den Kundenstammdaten zurück geschrieben "
                                          "werden."));
        }
    }
    // Goes to the discount, one of the terms just taken over, but only if the header page is
    // showing, so that the user is not pulled away from another page.
    if (pgcMain->currentWidget() == tsKartei && pgcPos->currentWidget() == tsKopfdaten && edtRabatt)
        edtRabatt->setFocus();
    if (hinweis)
        MsgBox(this,
               QStringLiteral("In den Stammdaten wurde keine Lieferart und/oder Zahlweise eingetragen. Bitte prüfen Sie "
                              "die Felder Lieferart und Zahlweise."),
               MB_OK | MB_ICONINFORMATION);
}

// Second half of the partner change that AtrWriteKunde begins: it moves the document's serial
// numbers to the new partner once the document is saved.
void TfrmAtrBst::SernrPartnerSchreiben()
{
    // FSernrPartnerNeu holds the number of the document whose partner changed, zero for none. If
    // it is 500 and the current document is 501, nothing is written, so the serial numbers of 501
    // are not touched.
    if (FSernrPartnerNeu == 0 || FSernrPartnerNeu != FAtrBst->Get_LFDNR())
        return;
    // KUNDENLFDNR is passed in both branches, as it also holds the supplier of a purchase order.
    if (FIsAuftrag)
        UpdateArtsernrSetKundenLfdnrByAuftragLfdnr(FAtrBst->Get_KUNDENLFDNR(), FSernrPartnerNeu);
    else
        UpdateArtsernrSetLieferantenLfdnrByBestellungLfdnr(FAtrBst->Get_KUNDENLFDNR(), FSernrPartnerNeu);
    // Cleared only after the update has run: an exception leaves the mark set, and later saves do
    // not repeat a finished update.
    FSernrPartnerNeu = 0;
}

// The customer (supplier) window of the program, none while it is not part of it.
static TfrmZNBaseMDI *PartnerFenster(TfrmAtrBst &editor, bool auftrag, qint64 lfdnr)
{
    // The window class is looked up by name at run time, and an unregistered one gives nullptr,
    // which the callers have to test.
    const TFormClass *cls =
        ModuleRegistry().FindWindowClass(auftrag ? QStringLiteral("TfrmKunden") : QStringLiteral("TfrmLieferanten"));
    return cls ? GetMDIForm(*cls, &editor, 0, lfdnr, false) : nullptr;
}

// Opens the partner window in selection mode; the choice comes back later through RcvAuswahl.
// Returns nullptr when the change is refused or there is no such window.
TfrmZNBaseMDI *TfrmAtrBst::actKundenwahlExecute()
{
    if (!HatBeleg() || !KundennrCanChange() || !CanEdit(true, false))
        return nullptr;
    // A mark left from choosing a delivery address would make RcvAuswahl take the next address as
    // that instead of as the partner.
    FLieferadresseWaehlen = false;
    TfrmZNBaseMDI *fenster = PartnerFenster(*this, FIsAuftrag, FAtrBst->Get_KUNDENLFDNR());
    if (fenster) {
        // Positioned on the current customer, it shows its list to choose from.
        fenster->actKLShowList->trigger();
        fenster->Auswahl(this);
    }
    return fenster;
}

void TfrmAtrBst::actAPExecute()
{
    // The pending edit is posted first, so that the test of KUNDENLFDNR below and the window work
    // with the document as it stands.
    if (!HatBeleg() || !CanEdit(true, false) || !PostPendingEdit())
        return;
    // Contacts are looked up by their customer or supplier, whose number is handed to the window
    // below.
    if (FAtrBst->Get_KUNDENLFDNR() <= 0) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Es kann kein Ansprechpartner ausgewählt werden, weil dem Auftrag "
                                                   "kein Kunde zugeordnet wurde.")
                                  : QStringLiteral("Es kann kein Ansprechpartner ausgewählt werden, weil der Bestellung "
                                                   "kein Lieferant zugeordnet wurde."));
        return;
    }
    // Ends a pending choice of a delivery address, as in actKundenwahlExecute.
    FLieferadresseWaehlen = false;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAnsprech"));
    if (TfrmZNBaseMDI *fenster = cls ? GetMDIForm(*cls, this, 0, FAtrBst->Get_KUNDENLFDNR(), false) : nullptr)
        fenster->Auswahl(this);
}

// Chooses the search by the field that has the focus: contact, article or partner. Other fields do
// nothing.
void TfrmAtrBst::actTBDetailsucheExecute()
{
    QWidget *feld = focusWidget();
    if (!feld)
        return;
    if (feld == dbedtName || feld == dbedtVorname) {
        // With the button hidden the contact search is not offered, and the name fields do not
        // fall through to the partner search either.
        if (btnName->isVisibleTo(this))
            actAPExecute();
    } else if (feld == vstAtrpos || vstAtrpos->isAncestorOf(feld)) {
        actPosGetArtikelExecute();
    } else if (QList<QWidget *>{edtKundennr, dbedtAnrede, dbedtTitel, dbedtName2, dbedtName3, dbedtStrasse, dbedtLand,
                                dbedtPLZ, dbedtOrt}
                   .contains(feld)) {
        actKundenwahlExecute();
    }
}

// Takes a typed partner number: an exact hit goes straight to AtrWriteKunde, otherwise the partner
// window opens for a search.
void TfrmAtrBst::edtKundennrExit()
{
    // isModified is true only after the user has typed, so text set by the program and mere
    // tabbing through the field do nothing.
    if (!edtKundennr->isModified() || !HatBeleg())
        return;
    // Cleared before the first message box can open, so leaving the field a second time does not
    // run the same entry again.
    edtKundennr->setModified(false);
    // Runs on every way out below, also after a refusal, so that the display follows the document
    // and not the typed text.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    if (!KundennrCanChange())
        return;
    QString nummer = edtKundennr->text().trimmed();
    if (nummer.isEmpty())
        return;
    // The typed text only ever reaches SQL as the filter's bound value.
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    TField &nr = adresse->FieldByName(QStringLiteral("NR"));
    // Numbers made of digits only are padded on the left with blanks to the size of the column.
    // With a size of 8, "1234" is searched as four blanks and "1234", while "A12" is searched as
    // typed.
    if (!nummer.contains(QRegularExpression(QStringLiteral("[^0-9]"))))
        nummer = nummer.rightJustified(nr.Size(), u' ');
    // Limits the search to the partner kind of this document, so a supplier's number does not hit
    // in an order.
    adresse->Set_FltArt(FIsAuftrag ? QStringLiteral("K") : QStringLiteral("L"));
    adresse->Set_Filterart(0);
    adresse->Set_FltNr(nummer);
    adresse->Open();
    // Zero stands for no hit; with several hits the first row counts.
    const qint64 gefunden = adresse->IsEmpty() ? 0 : adresse->Get_LFDNR();
    if (gefunden != 0) {
        AtrWriteKunde(gefunden);
        // On the header page AtrWriteKunde sets the focus itself; on the positions page it is set
        // here.
        if (pgcPos->currentWidget() == tsPositionen)
            vstAtrpos->setFocus();
        return;
    }
    FLieferadresseWaehlen = false;
    // The customer window searches what the document holds; the typed number is not written.
    ModuleRegistry().CallService(ServiceAdresseSuchen,
                                 {{ArgArt, FIsAuftrag ? QStringLiteral("K") : QStringLiteral("L")},
                                  {ArgNummer, nummer},
                                  {ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))}});
    // The search was handed over by the service call above; what the user picks in this window
    // arrives in RcvAuswahl.
    if (TfrmZNBaseMDI *fenster = PartnerFenster(*this, FIsAuftrag, 0))
        fenster->Auswahl(this);
}

// ---- picked records -------------------------------------------------------------------------------

void TfrmAtrBst::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // Reset before the test for null, so a selection that brings no record ends the waiting as
    // well.
    FNeuWartet = {};
    if (!chosen || !HatBeleg())
        return;
    // The runtime class of the record decides what happens to it. The order of the tests matters,
    // because a class that passes several casts goes to the first branch that fits.
    if (Ist<TCustomQArtikel>(chosen) || Ist<TCustomArtikel>(chosen)) {
        ArtikelUebernehmen(*chosen);
        return;
    }
    // Stands before the customer branch, so that a record passing both casts becomes the delivery
    // address while that choice is pending.
    if (Ist<TCustomAdressen>(chosen) && FLieferadresseWaehlen) {
        // The mark holds for one selection and is cleared even if CanEdit then refuses.
        FLieferadresseWaehlen = false;
        if (!CanEdit(true, false))
            return;
        FAtrBst->Edit();
        FAtrBst->FieldByName(QStringLiteral("LFDNRZWEITADRESSE")).SetAsLargeInt(chosen->Get_LFDNR());
        FAtrBst->RefreshJoins();
        DoPost();
        DoPrintData();
        return;
    }
    // KundennrCanChange is not asked here: actKundenwahlExecute and edtKundennrExit have put that
    // question before they open the window.
    if (Ist<TCustomKunde>(chosen) || Ist<TCustomLieferant>(chosen)) {
        if (!CanEdit(true, false))
            return;
        AtrWriteKunde(chosen->Get_LFDNR());
        DoPrintData();
        DoPost();
    } else if (Ist<TCustomMitarbeiter>(chosen)) {
        // The representative, article, delivery address and document branches leave the CanEdit
        // test to the method they call.
        VertreterUebernehmen(*chosen);
    } else if (Ist<TCustomAnsprech>(chosen)) {
        if (!CanEdit(true, false))
            return;
        FAtrBst->Edit();
        // Only the person's name parts are taken over; the partner's number, street and town stay
        // as they are.
        Kopiere(*FAtrBst, *chosen, {"ANREDE", "TITEL", "VORNAME", "NAME"});
        DoPost();
        DoPrintData();
    } else if (Ist<TCustomKunlief>(chosen)) {
        TakeKunlief(*chosen);
    } else if (auto *beleg = dynamic_cast<TCustomAtrBst *>(chosen)) {
        // A picked document is a source to copy positions from; it does not replace the one in the
        // editor.
        ATPHinzufuegen(*beleg);
    }
}

// Writes the picked article into one position, then totals, saves and puts the cursor on its
// quantity.
void TfrmAtrBst::ArtikelUebernehmen(TZNDBObject &artikel)
{
    if (!CanEdit(true, false))
        return;
    // Switching pages saves the pending edit: the document goes into edit after it.
    pgcMain->setCurrentWidget(tsKartei);
    pgcPos->setCurrentWidget(tsPositionen);
    FAtrBst->Edit();
    // The target is the position remembered in FArtikelZiel, else the focused one, else the first,
    // else a new one. It is searched by number, so a position that is gone by now gives null and
    // the next choice applies.
    TAPNode *node = FArtikelZiel != 0 ? FAPRoot->APTSearch(FArtikelZiel) : nullptr;
    // Valid for one article only; a later pick without a target must not land in the same position
    // again.
    FArtikelZiel = 0;
    if (!node)
        node = vstAtrpos->FocusedNode();
    if (!node)
        node = FAPRoot->FirstAPChild() ? FAPRoot->FirstAPChild() : FAPRoot->AddAPChild(FAPRoot.get(), true);
    // The grid has the last word on whether the article number of this position may change, for
    // instance after a fallback to the focused line.
    if (!vstAtrpos->APTCanEdit(node, TAtrposGrid::spArtikelnr))
        return;
    vstAtrpos->APTWriteArtikel(node, artikel.Get_LFDNR());
    node->Changed = true;
    FAPRoot->SummenCalc(true);
    PrintSumme();
    DoPost();
    DoPrintData();
    // Page and cell are set again after saving and redrawing, so that the user can go on typing
    // the quantity of this position.
    pgcMain->setCurrentWidget(tsKartei);
    pgcPos->setCurrentWidget(tsPositionen);
    vstAtrpos->FocusCell(node, TAtrposGrid::spMenge);
}

// Puts the picked representative into the header and recalculates the positions, since the
// commission basis may have changed with it.
void TfrmAtrBst::VertreterUebernehmen(TZNDBObject &mitarbeiter)
{
    if (!CanEdit(true, false))
        return;
    FAtrBst->Edit();
    FAtrBst->Set_VERTRETERLFDNR(int(mitarbeiter.Get_LFDNR()));
    FAtrBst->FieldByName(QStringLiteral("VERTRETERNR")).SetAsString(Text(mitarbeiter, "NR"));
    // Read directly from the picked record, while AtrWriteKunde gets it through the joined column;
    // the fallback to U is the same.
    const QString basis = Text(mitarbeiter, "PROVISIONSBASIS").trimmed();
    FAtrBst->Set_PROVISIONSBASIS(basis.isEmpty() ? QStringLiteral("U") : basis);
    FAtrBst->RefreshJoins();
    {
        TWarteCursor warten;
        FAPRoot->BeginUpdate();
        // Destroyed in reverse order: the tree leaves its update first, then the cursor is
        // restored, both also on an exception. The block ends before the totals so that they are
        // calculated on a released tree.
        const auto ende = qScopeGuard([this] { FAPRoot->EndUpdate(); });
        // Runs after the basis was set in the document; positions without prices have nothing to
        // recalculate and are not marked as changed.
        for (TAPNode *node = FAPRoot->FirstAPChild(); node; node = node->NextAP())
            if (node->HatPreise(false)) {
                node->GPreisCalc();
                node->Changed = true;
            }
    }
    FAPRoot->SummenCalc(true);
    PrintSumme();
    DoPost();
    DoPrintData();
}

void TfrmAtrBst::TakeKunlief(TZNDBObject &kunlief)
{
    // A delivery address belongs to one customer. One with KUNDENLFDNR 9 is refused in a document
    // of customer 7, before the document goes into edit.
    if (kunlief.FieldByName(QStringLiteral("KUNDENLFDNR")).AsLargeInt() != FAtrBst->Get_KUNDENLFDNR()) {
        MsgError(this, QStringLiteral("Die Lieferadresse kann diesem Kunden nicht zugewiesen werden, da sie zu einem "
                                      "anderen Kunden gehört"));
        return;
    }
    if (!CanEdit(true, false))
        return;
    FAtrBst->Edit();
    // Only the reference is stored; the delivery address itself shows through the joined columns,
    // hence the refresh after it.
    Kopiere(*FAtrBst, kunlief, {"LFDNRZWEITADRESSE"});
    FAtrBst->RefreshJoins();
    DoPost();
    DoPrintData();
}

// ---- the positions of another document -----------------------------------------------------------

void TfrmAtrBst::actMenPositionenUebernehmenExecute()
{
    // The pending edit is posted before the second window opens, and CanEdit is asked now so that
    // the user does not choose a source in vain.
    if (!HatBeleg() || !PostPendingEdit() || !CanEdit(true, false))
        return;
    MsgBox(this,
           FIsAuftrag ? QStringLiteral("Wählen Sie den Auftrag, dessen Positionen Sie in den akt. Auftrag übernehmen "
                                       "möchten!")
                      : QStringLiteral("Wählen Sie die Bestellung, dessen Positionen Sie in die aktuelle Bestellung "
                                       "übernehmen möchten!"),
           MB_OK | MB_ICONINFORMATION);
    const TFormClass *cls =
        ModuleRegistry().FindWindowClass(FIsAuftrag ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung"));
    // The document picked there comes back to RcvAuswahl, which passes it to ATPHinzufuegen.
    if (TfrmZNBaseMDI *zweites = cls ? GetMDIForm(*cls, this, 0, 0, true) : nullptr)
        zweites->Auswahl(this);
}

// Appends copies of all positions of quelle to this document. Part lists are linked anew among the
// copies, booking states are dropped, and unit prices are converted when one document is gross and
// the other is not.
void TfrmAtrBst::ATPHinzufuegen(TCustomAtrBst &quelle)
{
    // Asked again although the menu command did so, because time has passed in the other window
    // and the source may be closed or empty.
    if (!HatBeleg() || !quelle.Get_Active() || quelle.IsEmpty() || !CanEdit(true, false))
        return;
    if (quelle.Get_LFDNR() == FAtrBst->Get_LFDNR()) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Quell- und Zielauftrag dürfen nicht übereinstimmen!")
                                  : QStringLiteral("Quell- und Zielbestellung dürfen nicht übereinstimmen!"));
        return;
    }
    FAtrBst->Edit();
    // J means prices including tax, N prices plus tax and 0 no tax.
    const QString zielSteuer = FAtrBst->Get_STEUERINKL();
    const QString quellSteuer = quelle.Get_STEUERINKL();
    // Between N and 0 the prices are without tax on both sides, so they are copied as they are,
    // and the user is only warned.
    const bool steuerfrei = (zielSteuer == u"N" && quellSteuer == u"0") || (zielSteuer == u"0" && quellSteuer == u"N");
    if (steuerfrei)
        MsgBox(this,
               FIsAuftrag ? QStringLiteral("Die Besteuerung der beiden Aufträge unterscheidet sich:\r\nein Auftrag "
                                           "wurde mit der Option \"Steuerfrei\" erstellt!")
                          : QStringLiteral("Die Besteuerung der beiden Bestellungen unterscheidet sich:\r\neine "
                                           "Bestellung wurde mit der Option \"Steuerfrei\" erstellt!"),
               QStringLiteral("Warnung"), MB_OK | MB_ICONWARNING);
    // From N to J, J to N and J to 0 the prices are converted; with equal modes, or between N and
    // 0, they are not.
    const bool umrechnen = !steuerfrei && zielSteuer != quellSteuer;
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    positionen->Set_FltAuftragLfdnr(quelle.Get_LFDNR());
    positionen->Open();
    // The source's record numbers and the copies made of them, for the part-list links.
    QHash<qint64, TAPNode *> kopien;
    // Also runs when the loop ends with an exception, so the positions copied up to then are
    // totalled, posted and shown.
    const auto abschluss = qScopeGuard([this] {
        FAPRoot->SummenCalc(true);
        DoPost();
        PrintSumme();
        DoPrintData();
    });
    const TAtrposFelder felder(*positionen);
    for (positionen->First(); !positionen->Eof(); positionen->Next()) {
        const qint64 haupt = positionen->FieldByName(QStringLiteral("HAUPTARTATRPOSLFDNR")).AsLargeInt();
        TAPNode *eltern = FAPRoot.get();
        // A part hangs below the copy of its main article. This needs the main article to be read
        // before its parts: value gives null for a number not copied yet, and the copying stops
        // with an exception.
        if (haupt != 0) {
            eltern = kopien.value(haupt);
            if (!eltern)
                throw Exception(Format(QStringLiteral("Systemerror: Hauptartikel (Lfdnr=%s) zum Stücklistenartikel %s "
                                                      "nicht gefunden"),
                                       {QString::number(haupt), Text(*positionen, "ARTIKELNR")}));
        }
        TAPNode *node = eltern->AddAPChild(FAPRoot.get(), true);
        // Kept aside because LoadNode overwrites LFDNR with the number of the source position.
        const qint64 neueLfdnr = node->LFDNR;
        node->LoadNode(*positionen, felder);
        // Entered while the node still carries the source's number, which is the key the parts
        // refer to; only then does it get its own number back. If source 40 is copied as 90, the
        // key 40 leads to node 90.
        kopien.insert(node->LFDNR, node);
        node->LFDNR = neueLfdnr;
        node->GetNewPosition();
        // Points to the copy and not to the source: a part that referred to 40 now refers to 90.
        // Positions without a main article get 0.
        node->HAUPTARTATRPOSLFDNR = haupt != 0 ? eltern->LFDNR : 0;
        node->AUFTRAGLFDNR = FAtrBst->Get_LFDNR();
        // Booking, reservation and serial numbers belong to the source's positions; the copies
        // start without them.
        node->ARTGEBUCHT = false;
        node->ARTRESERVIERT = false;
        node->SERIENNRANZ = 0;
        node->New = true;
        node->Changed = true;
        if (umrechnen) {
            // The conversion needs a tax rate. A position without one gets 0 in a tax-free target,
            // otherwise the default rate from the settings for this kind of document, resolved for
            // the document's country.
            if (node->STEUERSATZ.trimmed().isEmpty()) {
                const QString schluessel =
                    zielSteuer == u"0" ? QStringLiteral("0")
                                       : SysSetup().ReadString(FIsAuftrag ? QStringLiteral("AtrArtDefStSatz")
                                                                          : QStringLiteral("BstArtDefStSatz"));
                node->STEUERSATZ = BTGStSatz().GetSteuerSatzLand(schluessel, FAtrBst->Get_LAND());
            }
            // The target alone gives the direction, as equal modes were excluded above. At 19
            // percent, 100.00 becomes 119.00 for J, and 119.00 becomes 100.00 for N or 0.
            node->EPREIS = MyRoundPreis(zielSteuer == u"J"
                                             ? Brutto(node->EPREIS, node->STEUERSATZ, FAtrBst->Get_DATUM())
                                             : Netto(node->EPREIS, node->STEUERSATZ, FAtrBst->Get_DATUM()));
            // The total price follows from the unit price and has to be calculated after it.
            node->GPreisCalc();
        }
    }
}

// ---- discount and salutation ---------------------------------------------------------------------

void TfrmAtrBst::AtrChangeRabatt(const TBcd &prozent)
{
    {
        TWarteCursor warten;
        FAPRoot->BeginUpdate();
        // Ends the update on every way out of the block, before the totals are calculated below.
        const auto ende = qScopeGuard([this] { FAPRoot->EndUpdate(); });
        // Calls itself for each node to reach positions at any depth; a lambda can only do so
        // through a named std::function captured by reference.
        std::function<void(TAPNode *)> alle = [&](TAPNode *eltern) {
            for (TAPNode *node = eltern->FirstAPChild(); node; node = node->NextAP()) {
                // Only positions and alternative positions that have prices and no discount lock
                // get the new value; others keep theirs and stay unmarked.
                if ((node->isPosition() || node->isAlternativPosition()) && node->HatPreise(true)
                    && !TAtrposWerte::isRabattsperre(node, true)) {
                    node->RabattChangeValue(prozent);
                    node->Changed = true;
                }
                // Descends even when the node itself was skipped, since a locked or unpriced
                // position may have children that take the discount.
                alle(node);
            }
        };
        alle(FAPRoot.get());
    }
    // The totals are calculated once after the loop. Nothing is posted here, so the document stays
    // in the edit that the caller started.
    FAPRoot->SummenCalc(true);
    PrintSumme();
}

// Takes a typed discount into the header and offers to give it to the positions as well.
void TfrmAtrBst::edtRabattExit()
{
    if (!edtRabatt->isModified() || !HatBeleg())
        return;
    // Cleared first, as in edtKundennrExit, so the question below is not put twice for one entry.
    edtRabatt->setModified(false);
    // Text that is not a number counts as zero.
    const TBcd neu = FmtStrToBcdDef(edtRabatt->text().trimmed(), TBcd());
    // Read before the field is overwritten, because the comparison below needs the old value.
    const TBcd alt = FAtrBst->Get_RABATT();
    if (!CanEdit(true, false))
        return;
    FAtrBst->Edit();
    // The header keeps the new discount whatever is answered below; the question concerns the
    // positions only.
    FAtrBst->Set_RABATT(neu);
    // Typing the same value again, or having no positions, leaves nothing to ask.
    if (neu == alt || !AtrBstHatPositionen(*FAPRoot))
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie den neuen Rabatt auf alle Positionen vergeben?"),
                          QStringLiteral("Rabattänderung"), MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // A posted document can get this far when the settings allow editing it. Its header discount
    // has changed, but its positions are left to be changed one by one.
    if (FAtrBst->Get_GEBUCHT()) {
        MsgBox(this,
               FIsAuftrag ? QStringLiteral("Automatische Änderung nicht mehr möglich, da der Auftrag bereits gebucht "
                                           "wurde. Sie können den Rabatt jedoch noch manuell pro Auftragsposition "
                                           "ändern.")
                          : QStringLiteral("Automatische Änderung nicht mehr möglich, da die Bestellung bereits gebucht "
                                           "wurde. Sie können den Rabatt jedoch noch manuell pro Bestellposition "
                                           "ändern."),
               QStringLiteral("Rabattänderung"), MB_OK | MB_ICONERROR);
        return;
    }
    AtrChangeRabatt(neu);
}

// Expands the short forms f, h and fi when they are the whole text, regardless of case and
// surrounding blanks: " H " gives "Herrn". Other text comes back exactly as it was typed, with its
// blanks.
QString TfrmAtrBst::AnredeLangform(const QString &anrede)
{
    const QString klein = anrede.trimmed().toLower();
    if (klein == u"f")
        return QStringLiteral("Frau");
    if (klein == u"h")
        return QStringLiteral("Herrn");
    if (klein == u"fi")
        return QStringLiteral("Firma");
    return anrede;
}

void TfrmAtrBst::dbedtAnredeExit()
{
    if (!HatBeleg())
        return;
    const TDataSetState state = FAtrBst->State();
    const QString lang = AnredeLangform(dbedtAnrede->text());
    // Only a document already in edit or insert is changed, so merely leaving the field does not
    // start an edit.
    if ((state == TDataSetState::dsEdit || state == TDataSetState::dsInsert) && lang != dbedtAnrede->text()) {
        dbedtAnrede->setText(lang);
        // The field is set along with the control, so that both hold the long form.
        FAtrBst->FieldByName(QStringLiteral("ANREDE")).SetAsString(lang);
    }
    // Called on every exit with a document, whether or not a short form was replaced.
    AdressfeldGeaendert(true);
}
