/*
 * Loads the shared settings out of two stores in one pass: the lambdas put the side's prefix
 * before each key and fall back to the struct's own initial values. With seite "Atr" the key
 * "posLagerAnzeigen" becomes "AtrposLagerAnzeigen".
 */
#include "documents/belegfenstersetup.h"

#include "schema/setupobj.h"

void TBelegFensterEinstellungen::LoadGemeinsam(TSetup &sys, TSetup &user, const QString &seite)
{
    // A freshly built object supplies the defaults, so a second load does not take the values of
    // the first one for them.
    const TBelegFensterEinstellungen v;
    const auto bool_ = [&seite](TSetup &setup, const char *key, bool vorgabe) {
        return setup.ReadBoolDef(seite + QLatin1String(key), vorgabe);
    };
    // Captures user because every number is read from that store; the flags name their store at
    // the call.
    const auto int_ = [&seite, &user](const char *key, int vorgabe) {
        return user.ReadIntegerDef(seite + QLatin1String(key), vorgabe);
    };
    NrReadOnly = bool_(sys, "NrReadOnly", v.NrReadOnly);
    SkontoArtikel = bool_(sys, "SkontoArtikel", v.SkontoArtikel);
    // Read without the prefix, so both sides share this one value.
    ArtNrGross = sys.ReadBoolDef(QStringLiteral("ArtNrGross"), v.ArtNrGross);
    PosAenderungAnzeigen = bool_(user, "posAenderungAnzeigen", v.PosAenderungAnzeigen);
    PosLagerAnzeigen = bool_(user, "posLagerAnzeigen", v.PosLagerAnzeigen);
    PosSeriennrAnzeigen = bool_(user, "posSeriennrAnzeigen", v.PosSeriennrAnzeigen);
    FltMaxQuestion = int_("FltMaxQuestion", v.FltMaxQuestion);
    ErledigteAenderbar = bool_(user, "ErledigteAenderbar", v.ErledigteAenderbar);
    GebuchteAenderbar = bool_(user, "GebuchteAenderbar", v.GebuchteAenderbar);
    ZahlBedUebernehmen = user.ReadStringDef(seite + QStringLiteral("ZahlBedUebernehmen"), v.ZahlBedUebernehmen);
    Artsuchemax = int_("Artsuchemax", v.Artsuchemax);
    Artnrsuche = int_("Artnrsuche", v.Artnrsuche);
    Artbezsuche = int_("Artbezsuche", v.Artbezsuche);
    ArtEANSuche = int_("ArtEANSuche", v.ArtEANSuche);
    GeaendertAmTage1 = int_("GeaendertAmTage1", v.GeaendertAmTage1);
    GeaendertAmTage2 = int_("GeaendertAmTage2", v.GeaendertAmTage2);
}
