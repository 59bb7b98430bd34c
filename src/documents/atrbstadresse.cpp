/*
 * Carries changed address and name lines of a saved document into the address master row and
 * stamps its last contact date. AtrKunDSEintragen cuts the change flags down to what the setting
 * allows, opens the row by the document's KUNDENLFDNR and hands it to Schreibe. Schreibe edits,
 * copies and posts in one go and sorts the errors, while Kopiere picks the field groups by the
 * flags.
 */
#include "documents/atrbstadresse.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "model/adressenobj.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "model/modelclock.h"

namespace {

void Kopiere(const TCustomAtrBst &beleg, TCustomAdressen &adressen, const TAdressRueckschreiben &rueck)
{
    if (rueck.AdresseGeaendert) {
        adressen.Set_STRASSE(beleg.Get_STRASSE());
        adressen.Set_LAND(beleg.Get_LAND());
        adressen.Set_PLZ(beleg.Get_PLZ());
        adressen.Set_ORT(beleg.Get_ORT());
    }
    if (rueck.NameGeaendert) {
        adressen.Set_ANREDE(beleg.Get_ANREDE());
        adressen.Set_TITEL(beleg.Get_TITEL());
        adressen.Set_VORNAME(beleg.Get_VORNAME());
        adressen.Set_NAME(beleg.Get_NAME());
        adressen.Set_NAME2(beleg.Get_NAME2());
        adressen.Set_NAME3(beleg.Get_NAME3());
    }
    if (rueck.KontaktAktual)
        adressen.Set_LETZTERKONTAKT(ModelToday());
}

const QString kNichtZurueckgeschrieben =
    QStringLiteral("Die Adressdaten konnten nicht in den Stammsatz zurückgeschrieben werden.");

// Raises the lock error again when the user keeps edit mode.
void Schreibe(QWidget *owner, const TCustomAtrBst &beleg, TCustomAdressen &adressen,
              const TAdressRueckschreiben &rueck)
{
    try {
        adressen.Edit();
        Kopiere(beleg, adressen, rueck);
        adressen.Post();
    } catch (const std::exception &e) {
        // The edit is dropped before a dialog opens, so the master row does not stay in edit mode
        // while the user thinks about the answer.
        adressen.Cancel();
        if (IsLockException(e)) {
            if (MsgBoxKeepingData(owner, kNichtZurueckgeschrieben + QStringLiteral("\r\nSoll der Editiermodus "
                                                                                   "beibehalten werden?"),
                                  MB_YESNO | MB_ICONQUESTION, mrYes)
                == mrYes)
                throw;
            return;
        }
        // The document is saved all the same; the user learns that the
        // address was not updated, and why.
        ApplicationHandleException(std::make_exception_ptr(
            Exception(kNichtZurueckgeschrieben + QStringLiteral("\r\n") + QString::fromUtf8(e.what()))));
    }
}

} // namespace

void AtrKunDSEintragen(QWidget *owner, const TCustomAtrBst &beleg, TCustomAdressen &adressen,
                       TAdressRueckschreiben &rueck)
{
    // The setting works as a level: with 1 a changed name is dropped and a changed street still
    // goes out, with 0 both are dropped. KontaktAktual does not depend on it, so the date can be
    // stamped alone.
    if (rueck.KunDSEintragen <= 0)
        rueck.AdresseGeaendert = false;
    if (rueck.KunDSEintragen < 2)
        rueck.NameGeaendert = false;
    if (!rueck.AdresseGeaendert && !rueck.NameGeaendert && !rueck.KontaktAktual)
        return;
    if (beleg.Get_KUNDENLFDNR() > 0) {
        if (!adressen.OpenLfdnr(beleg.Get_KUNDENLFDNR()))
            MsgBox(owner, QStringLiteral("Die Adresse ist nicht mehr in den Stammdaten enthalten."),
                   MB_OK | MB_ICONWARNING);
        else
            Schreibe(owner, beleg, adressen, rueck);
    }
    // KontaktAktual is left as it is, so the next call stamps the date again. A document without a
    // customer number also gets here and loses its change flags.
    rueck.AdresseGeaendert = false;
    rueck.NameGeaendert = false;
}
