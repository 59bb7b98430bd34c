// The directory import of the address window.

#include "addresses/adressenfrm.h"

#include "addresses/klickteleintrag.h"
#include "base/exceptionname.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "forms/znformrights.h"
#include "model/adressen.h"
#include "model/adressenregeln.h"
#include "schema/btglobalsmod.h"

namespace {

bool KlickTelGleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The entry is the same person as the address made before it.
bool KlickTelDieselbe(const TCustomAdressen &adresse, const TKlickTelEintrag &eintrag)
{
    // An entry without a name is taken as a further number of the address before it.
    if (eintrag.Name.isEmpty())
        return true;
    // Parts that are missing do not speak against a match: a first name missing in the entry or a
    // street missing in the address is skipped. A different street means a new address even if the
    // names agree.
    return KlickTelGleich(adresse.Get_NAME(), eintrag.Name)
           && (eintrag.Vorname.isEmpty() || KlickTelGleich(adresse.Get_VORNAME(), eintrag.Vorname))
           && (adresse.Get_STRASSE().isEmpty() || KlickTelGleich(adresse.Get_STRASSE(), eintrag.StrasseMitNummer()));
}

// Puts the number into the field for its kind and replaces what is there; an empty number leaves
// the fields alone.
void KlickTelNummerSetzen(TCustomAdressen &adresse, const TKlickTelEintrag &eintrag)
{
    const QString nummer = eintrag.Rufnummer();
    if (nummer.isEmpty())
        return;
    switch (KlickTelNummerArt(eintrag.TelZusatz)) {
    case TKlickTelNummer::Fax: adresse.Set_FAX(nummer); break;
    case TKlickTelNummer::Mobil: adresse.Set_TELEFON3(nummer); break;
    case TKlickTelNummer::Telefon: adresse.Set_TELEFON1(nummer); break;
    }
}

// The number of a further entry; false when it found no free phone field.
bool KlickTelNummerDazu(TCustomAdressen &adresse, const TKlickTelEintrag &eintrag)
{
    const QString nummer = eintrag.Rufnummer();
    // Fax and mobile numbers have a fixed field, and an empty number needs none, so these count as
    // placed. Only ordinary numbers look for a free field: with TELEFON1 and TELEFON2 filled and a
    // mobile number in TELEFON3, the result is false.
    if (nummer.isEmpty() || KlickTelNummerArt(eintrag.TelZusatz) != TKlickTelNummer::Telefon) {
        KlickTelNummerSetzen(adresse, eintrag);
        return true;
    }
    if (adresse.Get_TELEFON1().isEmpty())
        adresse.Set_TELEFON1(nummer);
    else if (adresse.Get_TELEFON2().isEmpty())
        adresse.Set_TELEFON2(nummer);
    else if (adresse.Get_TELEFON3().isEmpty())
        adresse.Set_TELEFON3(nummer);
    else
        return false;
    return true;
}

} // namespace

// Turns each entry into a new address or, if it repeats the person before it, into a further
// number on that address. Entries of one person therefore have to follow each other.
void TfrmAdressen::ImportKlicktel(const QString &xml)
{
    if (Trim(xml).isEmpty())
        return;
    if (FWerte.RechtNeu != 0 && !FormPasswordOK(FWerte.RechtNeu))
        return;
    if (BTGlobalsExist())
        BTGBrAnrede().SetDefaults(true, false);
    QList<TKlickTelEintrag> eintraege;
    if (!LeseKlickTelEintraege(xml, eintraege))
        return;
    QStringList ohneFeld;
    bool erste = true;
    for (const TKlickTelEintrag &eintrag : eintraege) {
        // Caught per entry, so that the user can go on with the next one; addresses already posted
        // stay.
        try {
            if (erste || !KlickTelDieselbe(*FAdresse, eintrag)) {
                DoNew();
                FAdresse->Set_ANREDE(eintrag.Anrede);
                FAdresse->Set_VORNAME(eintrag.Vorname);
                FAdresse->Set_NAME(eintrag.Name);
                FAdresse->Set_SUCHBEGRIFF(SuchbegriffAusNamen(eintrag.Name, eintrag.Vorname));
                FAdresse->Set_STRASSE(eintrag.StrasseMitNummer());
                FAdresse->Set_LAND(eintrag.Land);
                FAdresse->Set_PLZ(eintrag.PLZ);
                FAdresse->Set_ORT(eintrag.Ort);
                KlickTelNummerSetzen(*FAdresse, eintrag);
                FAdresse->Set_EMAIL(eintrag.EMail);
                FAdresse->Set_INTERNET(eintrag.WWW);
                // Comes last because the suggestion is made from the address as filled in above.
                FAdresse->Set_BRIEFANREDE(BriefanredeVorschlag(*FAdresse));
            } else {
                FAdresse->Edit();
                if (!KlickTelNummerDazu(*FAdresse, eintrag))
                    ohneFeld << QStringLiteral("%1: %2").arg(Trim(FAdresse->Get_NR()), eintrag.Rufnummer());
            }
            FAdresse->Post();
            // Set only after a successful Post. If the first entry fails, the next one still
            // starts a new address and does not add its number to whatever record was current
            // before.
            erste = false;
        } catch (const std::exception &fehler) {
            // Leaves the half-finished record, so that the next entry or the redraw below does not
            // meet an open edit.
            if (FAdresse->State() != TDataSetState::dsBrowse)
                FAdresse->Cancel();
            const QString frage = QStringLiteral("Beim Import aus KlickTel ist ein Fehler aufgetreten:\r\n%1.%2\r\n\r\n"
                                                 "Soll der Import fortgeführt werden?")
                                      .arg(ExceptionClassName(fehler), ExceptionText(fehler));
            if (MsgBox(this, frage, MB_YESNO | MB_ICONQUESTION) != mrYes)
                break;
        }
    }
    DoPrintData();
    if (!ohneFeld.isEmpty())
        MsgBox(this,
               QStringLiteral("Für diese Rufnummern war bei der Adresse (Nummer: Rufnummer) kein Telefonfeld mehr "
                              "frei; sie wurden nicht übernommen:\r\n")
                   + ohneFeld.join(QStringLiteral("\r\n")),
               MB_OK | MB_ICONWARNING);
}
