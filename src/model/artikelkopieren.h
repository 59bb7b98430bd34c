#pragma once
// Copying an article: a new article (made before with a number of the range
// and the template's values) is completed from a source article, with the
// parts the user chose. The whole completion is one transaction: an error
// leaves nothing of it written.
//
// Always: the shop id is emptied; stock, reserved and ordered quantities and
// turnover are zero; the average purchase price is the new purchase price.
// With "all fields" every column of the source is taken except record number,
// article number and creation stamp (the further EAN codes of ARTEAN are not
// copied); without it the new article keeps the template's values. Part-list
// lines and customer and/or supplier prices are copied as new rows of the new
// article; the picture with its zoom only when asked, else it is cleared.

#include <QString>

class TCustomArtikel;

struct TArtikelKopierOptionen {
    bool Alle = true;        // ArtCopyAlle
    bool Stueckliste = true; // ArtCopyStlst
    bool KunPreise = false;  // ArtCopyKunPreis
    bool LfrPreise = false;  // ArtCopyLfrPreis
    bool Bild = false;       // ArtCopyBild
    bool Aufruf = true;      // ArtCopyAufruf: show the new article afterwards
};

// neu: the new article as its current row, written; it is posted, completed
// from the source with the record number quelleLfdnr and posted again.
// Raises what a write raises, after the rollback.
void ArtikelKopieren(TCustomArtikel &neu, qint64 quelleLfdnr, const TArtikelKopierOptionen &optionen);

// A number typed for the current row (edit state): trimmed, right-aligned to
// the column when it is digits only, upper-cased with gross (ArtNrGross);
// empty gives gemerkt. The row is posted with it. False when another article
// has that number already, or one that differs from it only in letter case
// (artikelnrsuchform.h): the row then holds gemerkt again, still in edit state.
// Other errors pass, the typed number in the row.
bool ArtikelnrSchreiben(TCustomArtikel &artikel, const QString &eingabe, bool gross, const QString &gemerkt);
