#pragma once
// What the customer, supplier and staff windows differ in: one row of values
// per kind of address (ADRESSEN.ART "K", "L", "M"), read by the address
// window they share. Index 0 customers, 1 suppliers, 2 staff.

#include <QString>
#include <array>

struct TAdressenArtWerte {
    const char *Art;           // "K"
    int AdrArt;                // 0, 1, 2
    const char *Prefix;        // settings prefix "Kun"
    const char *Wort;          // kind word, the text-block group "Kunde"
    const char *NrBeschriftung; // "Kundennr."
    const char *Generator;     // "GEN_KUNNR"
    int FilterID;              // saved filter tree 5, 6, 7
    const char *GridName;      // layout prefix "KUN"
    int Recht;                 // right to open the window
    int RechtNeu, RechtAendern, RechtLoeschen;
    int APRecht;               // contact persons (0: none)
    int KontakteRecht;         // contact history
    int DruckRecht;            // prints (0: none)
    int FibuRecht;             // changing the accounting account (0: no field)
    int UmsatzRecht;           // clearing the turnover fields (0: no action)
    int ExportRecht;           // exporting the list grid
    const char *Caption;       // "Kundenverwaltung"
    const char *MailCaption;   // "Aufruf des angewählten Kunden in KV3"
    const char *EtikettCaption; // "Etikett aktueller Kunde"
    const char *EtikettenCaption; // "Etikett alle Kunden"
    const char *Fenster;       // window class "TfrmKunden"
    std::array<const char *, 10> Freifelder; // default captions of the free fields
};

// The values of the kind index 0 to 2; any other index is a programming error.
const TAdressenArtWerte &AdressenArtWerte(int adrArt);
// The values of the kind letter (case ignored); none for another letter.
const TAdressenArtWerte *AdressenArtWerteVon(const QString &art);
// The caption of free field n (1 to 10) from the kind's company setting.
QString FreifeldBeschriftung(const TAdressenArtWerte &werte, int n);
