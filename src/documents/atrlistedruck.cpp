/*
 * Turns the choices of the order-list dialog into print data. Drucken first resolves the typed
 * representative's number with FindeVertreter, then lets Auswahl copy the choices into a
 * selection, and passes that to the print object together with list and order.
 */
#include "documents/atrlistedruck.h"

#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "model/btobj.h"

void TAtrListeDruckWahl::SetModul(bool provision, const TAtrArtFlags &listenArten)
{
    Modul = provision ? QStringLiteral("AtrLPL") : QStringLiteral("AtrLAL");
    Caption = provision ? QStringLiteral("Provisionsabrechnung drucken") : QStringLiteral("Auftragsliste drucken");
    HelpContext = provision ? 2120 : 2115;
    // The positions are fixed: Auswahl reads the flags back by the same index, 0 for AN up to 5
    // for GS.
    Arten = {listenArten.AN, listenArten.AB, listenArten.LS, listenArten.RG, listenArten.RB, listenArten.GS};
}

QString TAtrListeDruckWahl::VertreterSuchtext(const QString &eingabe, int breite)
{
    return NumRight(eingabe.trimmed(), breite);
}

qint64 TAtrListeDruckWahl::FindeVertreter(const QString &eingabe)
{
    TZNObjHandle<TMitarbeiter> mitarbeiter = TMitarbeiter::GetObjHandle();
    mitarbeiter->InitFilter();
    mitarbeiter->Set_FltNr(VertreterSuchtext(eingabe, mitarbeiter->FieldByName(QStringLiteral("NR")).Size()));
    mitarbeiter->Open();
    return mitarbeiter->ExistsDS() ? mitarbeiter->Get_LFDNR() : 0;
}

TAtrListeAuswahl TAtrListeDruckWahl::Auswahl(qint64 vertreter) const
{
    TAtrListeAuswahl auswahl;
    auswahl.Gelistet = Bereich == TBereich::Aufgelistete;
    auswahl.Markiert = Bereich == TBereich::Markierte;
    auswahl.Zeitraum = Zeitraum;
    // An invalid start date becomes an invalid QDateTime instead of some midnight.
    auswahl.Von = Von.isValid() ? Von.startOfDay() : QDateTime();
    auswahl.Bis = FltEndOfTheDay(Bis);
    auswahl.Vertreter = vertreter;
    // Box ticked without a number gives Vertreter 0 and HatVertreter true; a number found with
    // LFDNR 812 gives 812 and false.
    auswahl.HatVertreter = vertreter == 0 && VertreterAn;
    auswahl.AN = Arten[0];
    auswahl.AB = Arten[1];
    auswahl.LS = Arten[2];
    auswahl.RG = Arten[3];
    auswahl.RB = Arten[4];
    auswahl.GS = Arten[5];
    return auswahl;
}

std::unique_ptr<TDruckenAtrListe> TAtrListeDruckWahl::Drucken(QWidget *owner, TZNDBObject *liste,
                                                              const TOrderByData &order) const
{
    qint64 vertreter = 0;
    // A number typed while the box is not ticked is ignored, not looked up.
    if (VertreterAn && !VertreterNr.trimmed().isEmpty()) {
        vertreter = FindeVertreter(VertreterNr);
        if (vertreter == 0) {
            MsgBoxFmt(owner, QStringLiteral("Der Vertreter %s existiert nicht."), {VertreterNr.trimmed()},
                      MB_OK | MB_ICONWARNING);
            return nullptr;
        }
    }
    auto drucken = std::make_unique<TDruckenAtrListe>(QStringLiteral("L"));
    drucken->ExtInit(liste, Auswahl(vertreter), order);
    return drucken;
}
