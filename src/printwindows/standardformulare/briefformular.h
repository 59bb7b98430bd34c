#pragma once
// The letter every standard print form shares: an A4 page after DIN 5008
// form B. Fold marks at 105 and 210 mm and the hole mark at 148.5 mm on the
// left edge; the sender line and the address in the envelope window (20 mm
// from the left, 45 mm from the top, 85 x 45 mm); the info block beside it;
// title and head text; the table of rows; on the following pages a short
// head; company and bank in the foot of every page.
//
// A form says only what is its own: its title, the names of address, info
// block and head text, its columns, and its summary lines. Rows of a
// document table come in kinds the print data marks: "#zw" and "#zwb" in
// "Bezeichnung" are a subtotal and a block subtotal, "TextPos" a row of text
// only, printed across all columns.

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
// rows show, and the column under which a position's long text starts.
struct TBriefBelegzeilen {
    std::map<int, QString> Zwischensumme; // "#zw"
    std::map<int, QString> Blocksumme;    // "#zwb"
    int TextSpalte = 2;
};

struct TBriefFormular {
    QString Modul;
    QString Bezeichnung;                 // the caption in the catalogue
    QString Titel;                       // expression of the heading on page 1
    QString Folgekopf;                   // expression of the head on the following pages
    std::vector<QString> Anschrift;      // one expression per line of the address
    std::vector<QString> Infoblock;
    std::vector<QString> Kopftext;
    std::vector<TBriefSpalte> Spalten;
    std::vector<TBriefSummenzeile> Zeilenkopf; // between the column titles and the first row
    std::vector<TBriefSummenzeile> Seitenfuss;  // at the foot of each page of the table
    std::vector<TBriefSummenzeile> Ende;        // once, after the last row
    // Set for sales and purchase documents: their rows come in the kinds above.
    bool Beleg = false;
    TBriefBelegzeilen Belegzeilen;
};

// The window of the envelope, in millimetres from the page's top left corner.
QRectF BriefAnschriftfenster();

TLLProject BriefProjekt(const TBriefFormular &formular);
