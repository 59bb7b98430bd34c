#pragma once
// The settings of the sales-document window apart from its widgets, read in
// one go (LoadSetupData, also on form message 1) from the company-wide and
// the user's store; a key a store lacks reads as its default. Kinds are
// numbered 1 to 6 (AN, AB, LS, RG, RB, GS; a collective invoice counts as
// an invoice). The editor's own keys (finished and posted documents
// editable, header write-back) are read by the editor (atrbsteinstellungen.h).

#include "documents/belegfenstersetup.h"

#include <QString>
#include <array>

class TSetup;

struct TAuftragEinstellungen : TBelegFensterEinstellungen {
    bool KunKontaktAktual = true;
    // Stock mode per kind: "B" post, "R" reserve, "N" none.
    std::array<QString, 6> MenBuchen{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("B"),
                                     QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B")};
    // Open-item mode per kind: "J", "N", and for cash invoices "B" (made and paid at once);
    // an offer never has one, whatever is stored.
    std::array<QString, 6> OPBuchen{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                                    QStringLiteral("J"), QStringLiteral("B"), QStringLiteral("J")};
    std::array<bool, 6> SernrEing{false, false, false, true, true, false};
    std::array<bool, 6> SernrBuch{false, false, false, true, true, false};
    bool GedrTypenAnzeigen = false;
    bool VertreterNrAnzeigen = true;
    bool ErtragAnzeigen = true;
    // Only true when the margin is shown.
    bool ErtragProzAnzeigen = true;
    bool KunBemerkungAnzeigen = false;
    bool PosEANAnzeigen = false;
    bool OPKunWarnung = false;
    bool KunSteuerWarnung = true;
    bool ArtNotExistsHinweis = true;
    bool KunEditierbar = true;
    int KunDSEintragen = 0;
    bool HoehereAtrDrucken = true;

    void Load(TSetup &sys, TSetup &user);

    // The modes of the kind 1 to 6 (9: the invoice's); "N" outside.
    QString MenBuchenModus(int kind) const;
    QString OPBuchenModus(int kind) const;
    bool SernrBuchen(int kind) const;
};
