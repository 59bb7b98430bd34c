#pragma once
// The settings that steer the document editor (TfrmAtrBst), read by side:
// the sales window reads the "Atr" keys, the purchase window their "Bst"
// (and "BstLfr") twins. Company-wide keys come from SysSetup, per-user keys
// from UserSetup; a missing key reads as its defined default. Read again on
// every settings reload of the window.
//
// The kind names are the captions of the new/continue/copy actions and the
// kind label of the card.

#include <QString>
#include <array>

class TCustomAtrBst;

struct TAtrBstNamen {
    std::array<QString, 6> Atr;  // AN, AB, LS, RG, RB, GS
    QString SR;                  // collective invoice
    std::array<QString, 5> Bst;  // BA, BE, WE, ST, SO

    void Load();
    // The kind of the document's current row: a sales invoice with
    // SAMMELRECHNUNG the collective name, else the name of its AUFTRAGART
    // on its side ("A" sales, "B" purchase); "???" when no name fits.
    QString ArtName(const TCustomAtrBst &beleg) const;
};

struct TAtrBstEinstellungen {
    bool ErledigteAenderbar = false;  // finished documents stay editable (user)
    bool GebuchteAenderbar = false;   // posted documents stay editable (user)
    bool KontaktAktual = false;       // address's LETZTERKONTAKT set at each save (company)
    bool KunEditierbar = true;        // the address lines of the header may be edited (user)
    bool NrReadOnly = false;          // the number edit is read-only (company)
    int KunDSEintragen = 0;           // write-back: 0 none, 1 address lines, 2 and name lines (user)
    TAtrBstNamen Namen;

    void Load(bool isAuftrag);
};
