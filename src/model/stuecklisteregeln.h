#pragma once
// The rules of the part-list window that reach beyond one part-list line:
// which components a part list may take, and how the main article takes
// what the window shows (its typed values or the part list's sums, and its
// nine take-over flags).
//
// A part list that contains its own main article, at any depth, would make
// every booking and every sum of it run in a circle: a component whose own
// part lists lead back to the main article is refused before it is added.

#include "base/bcd.h"
#include "base/exceptions.h"

class TCustomArtikel;
class TCustomArtstlst;
class TZNDBProvider;

// Why a component cannot be added; the message is the user's.
TESSARO_EXCEPTION(EStuecklisteKomponente, Exception)

// Refuses the component of the main article: a passive article, the main
// article itself, an article already in the list, and an article whose part
// list leads back to the main article (EStuecklisteKomponente each).
void StuecklisteKomponentePruefen(TZNDBProvider &provider, qint64 hauptartikel, qint64 komponente, bool passiv);

// True when the component is the main article or its part lists, followed
// through every level, contain the main article.
bool StuecklisteWaereKreis(TZNDBProvider &provider, qint64 hauptartikel, qint64 komponente);

// What the part-list window shows for its main article.
struct TStuecklisteWerte {
    // "von Stückliste übernehmen" of purchase price, sales price and weight.
    bool EKUebern = false, VKUebern = false, GewichtUebern = false;
    // The typed values, taken where their box is not ticked.
    TBcd EK, VK, Gewicht;
    bool HauptartikelUebernehmen = false, StuecklisteUebernehmen = false;
    bool HauptartikelPreiseUebern = false, StuecklistePreiseUebern = false;
    bool BestandFuehren = false, StuecklisteBuchen = false;
};

// The current row of artikel is the main article of the part list; it is
// put into edit state and written: STUECKLISTE whether the list has lines,
// purchase price, VK1 (with its gross price) and weight from the sums
// (BerechneSumme is run here) or the typed values through the price rules
// of the article, and the nine flags. Errors pass on with the row still in
// edit state.
void StuecklisteHauptartikelSchreiben(TCustomArtikel &artikel, TCustomArtstlst &stueckliste,
                                      const TStuecklisteWerte &werte);
