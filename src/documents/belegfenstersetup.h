#pragma once
// The settings the sales and the purchase window share, each under the key
// of its side: "Atr..." (sales) or "Bst..." (purchase), positions "Atrpos..."
// or "Bstpos..."; a key a store lacks reads as its default. The windows'
// own settings derive from it (auftragsetup.h, bestellungsetup.h).

#include <QString>

class TSetup;

struct TBelegFensterEinstellungen {
    bool NrReadOnly = false;
    bool SkontoArtikel = false;
    bool ArtNrGross = false;
    bool PosAenderungAnzeigen = true;
    bool PosLagerAnzeigen = true;
    bool PosSeriennrAnzeigen = true;
    int FltMaxQuestion = 200;
    bool ErledigteAenderbar = false;
    bool GebuchteAenderbar = false;
    QString ZahlBedUebernehmen = QStringLiteral("F");
    int Artsuchemax = 50;
    int Artnrsuche = 1;
    int Artbezsuche = 1;
    int ArtEANSuche = 1;
    // Days of the two "letzte %s Tage" saved filters.
    int GeaendertAmTage1 = 5;
    int GeaendertAmTage2 = 30;

    // seite: "Atr" or "Bst".
    void LoadGemeinsam(TSetup &sys, TSetup &user, const QString &seite);
};
