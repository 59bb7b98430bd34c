#pragma once
// The settings of the purchase-document window and the window state it keeps
// between two openings, apart from its widgets so that they are read and
// tested without a desktop.
//
// TBestellungEinstellungen is read in one go (LoadSetupData) from the
// company-wide and the user's store; a key a store lacks reads as its
// default. Kinds are numbered 1 to 5 (BA, BE, WE, ST, SO, atrkinds.h).
//
// TBestellungFensterStand reads the two page indexes once at start-up and
// writes them back at closing only when the user changed the page, so an
// untouched window leaves the user's settings as they were.

#include "documents/belegfenstersetup.h"

#include <QString>
#include <array>

class TSetup;

struct TBestellungEinstellungen : TBelegFensterEinstellungen {
    bool LfrKontaktAktual = false;
    // Stock mode per kind: "B" post, "R" reserve (marked as ordered), "N" none.
    std::array<QString, 5> MenBuchen{QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("B"),
                                     QStringLiteral("B"), QStringLiteral("B")};
    // Open items per kind; a purchase request never has one, whatever is stored.
    std::array<bool, 5> OPBuchen{false, false, true, false, false};
    std::array<bool, 5> SernrEing{false, true, true, true, true};
    std::array<bool, 5> SernrBuch{true, true, true, true, true};
    bool LfrBemerkungAnzeigen = false;
    bool PosEANAnzeigen = true;
    bool LfrSteuerWarnung = true;
    bool ArtNotExitsHinweis = true;
    bool LfrEditierbar = true;
    int LfrDSEintragen = 0;

    void Load(TSetup &sys, TSetup &user);

    // The stock mode of the kind 1 to 5; "N" outside.
    QString MenBuchenModus(int kind) const;
    // "N" for no open item, "B" to create one (kind 1 to 5; "N" outside).
    QString OPBuchenModus(int kind) const;
    bool SernrBuchen(int kind) const;
};

// The main page (read modulo 2) and the card page (modulo 4) of the window.
class TBestellungFensterStand {
public:
    void Load(TSetup &user, int kartei, int pKartei);
    int Kartei() const { return FKartei; }
    int PKartei() const { return FPKartei; }
    // Writes each page index that differs from the one read at Load.
    void Save(TSetup &user, int kartei, int pKartei) const;

private:
    int FKartei = 0;
    int FPKartei = 0;
};
