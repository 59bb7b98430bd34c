#pragma once
// The layouts every standard print form shares.
//
// The letter: an A4 page after DIN 5008 form B. Fold marks at 105 and 210 mm
// and the hole mark at 148.5 mm on the left edge; on page 1 the letterhead
// (the company's logo when the company data hold one, else its name in
// large type, with its address), the return line at the bottom of the
// address field's upper zone and the address below it (both on the text's
// left line, 25 mm; empty lines left out; a line too long shrinks, and
// wraps when that is not enough; a country line in capitals for an address
// abroad), the info block beside it with "Seite n von m", title and head
// text (which pushes the table down when it is long); the table of rows; on
// the following pages a short head; company and bank in the foot of every
// page.
//
// The list: the firm's own lists (open items, payments, addresses,
// articles, stock ...) on pages without letter parts: title, company, what
// the list covers and "Seite n von m" at the top of every page, then the
// table.
//
// The label: one record per label of a common label sheet, its lines
// shrunk to the label's width.
//
// A form says only what is its own: its title, the names of address, info
// block and head text, its columns, and its summary lines. Rows of a
// document table come in kinds the print data marks: "#zw" and "#zwb" in
// "Bezeichnung" are a subtotal and a block subtotal, "TextPos" a row of text
// only, printed across all columns: its description, then its whole text
// (the description alone where the text merely goes on from it).

#include "printing/llproject.h"

#include <QString>
#include <map>
#include <vector>

struct TBriefSpalte {
    QString Titel;
    QString Ausdruck;
    double BreiteMm = 20;
    TLLAlign Align = TLLAlign::Left;
};

// A line below or between the rows: a label across the columns before the
// first value, then values under the columns they name.
struct TBriefSummenzeile {
    QString Label;
    std::map<int, QString> Werte; // column index -> expression
    QString Bedingung;
    bool Fett = false;
};

// The marked rows of a document: what the subtotal and the block subtotal
// rows show (none: such rows are not printed), the column under which a
// position's long text starts, the discount line under a discounted
// position, the line that marks an alternative position, and the tax rate
// of a position, shown in a column of its own on documents with more than
// one rate.
struct TBriefBelegzeilen {
    std::map<int, QString> Zwischensumme; // "#zw"
    std::map<int, QString> Blocksumme;    // "#zwb"
    int TextSpalte = 2;
    TBriefSummenzeile Rabatt;             // label under the long text's column, empty: none
    TBriefSummenzeile Alternativ;         // the same
    QString Steuersatz;                   // the tax column's cell, empty: none
    QString MehrereSteuersaetze;          // the condition of the tax column
};

struct TBriefFormular {
    QString Modul;
    QString Bezeichnung;                 // the caption in the catalogue
    QString Titel;                       // expression of the heading on page 1
    QString Folgekopf;                   // expression of the head on the following pages
    std::vector<QString> Anschrift;      // one expression per line of the address, the country line last
    std::vector<QString> Infoblock;
    std::vector<QString> Kopftext;
    std::vector<TBriefSpalte> Spalten;
    std::vector<TBriefSummenzeile> Zeilenkopf; // below the column titles, before the first row
    std::vector<TBriefSummenzeile> Zeilenzusatz; // under each row of a table that is no document's
    std::vector<TBriefSummenzeile> Seitenfuss;  // at the foot of each page of the table
    std::vector<TBriefSummenzeile> Ende;        // once, after the last row
    // Set for sales and purchase documents: their rows come in the kinds above.
    bool Beleg = false;
    TBriefBelegzeilen Belegzeilen;
    // The print data offers the company's logo ("FirmenLogoBild").
    bool Logo = false;
    // A list of the firm's own, not a letter.
    bool Liste = false;
    // A label of a common sheet: its lines, empty ones left out; the first
    // in bold when EtikettKopf is set.
    bool Etikett = false;
    std::vector<QString> Etikettzeilen;
    bool EtikettKopf = false;
};

// The label sheet of the standard labels: A4 with 3 x 8 labels of 70 x 37 mm
// without gaps (the common address-label sheet), each printed 5 mm inside
// its edges.
TLLLabelGrid BriefEtikettenbogen();

// The window of the envelope, in millimetres from the page's top left corner.
QRectF BriefAnschriftfenster();
// The text column of the letter: from its left line to 20 mm from the right edge.
inline constexpr double BriefLinks = 25;
inline constexpr double BriefBreite = 165;
// The text column of the lists.
inline constexpr double ListeLinks = 15;
inline constexpr double ListeBreite = 180;

TLLProject BriefProjekt(const TBriefFormular &formular);
// The name of the form's files in the catalogue, without extension: the
// module, for a label with "-E" (a module may have both).
QString BriefDateiname(const TBriefFormular &formular);
// The remark the catalogue gives the form: its layout.
QString BriefBemerkung(const TBriefFormular &formular);
