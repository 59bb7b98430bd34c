#pragma once
// The four kinds of the master-data import and what each one targets: the
// table, the kind letter of ADRESSEN.ART, the number column and its width,
// the key of the per-user definition history, the mark a definition file
// carries in its section IMPART and the kind's name in the question that
// overwrites that mark. One row per kind, read by the wizard, the import
// loop and the definition files.
//
//   const TImpArtInfo &info = ImpArtInfo(iaKunden);   // "ADRESSEN", "K", "NR", 8 ...

#include <QString>

enum TImpArt : quint8 { iaKunden = 0, iaLieferanten = 1, iaMitarbeiter = 2, iaArtikel = 3 };

// What a run does with a row: imAppend adds every row; imUpdate changes the
// record of the row's number and skips the others; imAppendUpdate changes
// or adds; imDelete deletes the record of the row's number; imAppendNewOnly
// adds the rows whose number is not found. imCopy, never offered, runs as
// imAppendNewOnly.
enum TImportMode : quint8 { imAppend, imUpdate, imAppendUpdate, imDelete, imCopy, imAppendNewOnly };
// "imAppend" ...; false for another name.
QString ImportModeName(TImportMode mode);
bool ImportModeOfName(const QString &name, TImportMode &mode);

struct TImpArtInfo {
    const char *Tabelle;        // ADRESSEN or ARTIKEL
    const char *Buchstabe;      // ADRESSEN.ART; empty for articles
    const char *NummerFeld;     // NR or ARTIKELNR
    int NummerBreite;           // the number column's width
    const char *HistoryKey;     // SETUPBIN.SCHLUESSEL of the definition history
    const char *ImpArtWert;     // the IMPART mark of a definition file
    const char *Name;           // the kind's name in the overwrite question
    const char *NummerGenerator; // the number range of new records without a number
};

const TImpArtInfo &ImpArtInfo(TImpArt art);
inline bool IsAdressImport(TImpArt art) { return art != iaArtikel; }
// The kind's name for a definition file's IMPART mark, ignoring case
// ("vqImpKontakte" is the contacts import, which the program does not
// offer); empty for a mark that names no kind.
QString ImpArtNameOfWert(const QString &wert);
// "Kunden", "Lieferanten", "Mitarbeiter", "Artikel" (the menu's words); false for another word.
bool ImpArtOfMenuName(const QString &name, TImpArt &art);
