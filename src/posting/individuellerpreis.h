#pragma once
// The question whether a position takes the individual price of the
// customer or supplier (an ARTIKELPREISE row) instead of the article's own.
// While it is asked, the status bar says that the question can be switched
// off in the settings.

#include "base/bcd.h"

#include <QString>

struct TIndividuellerPreis {
    QString Artikelnr;
    TBcd Preis;
    QString Rabattgruppe;
    TBcd Rabatt;
    QString Bemerkung;
};

// True on Yes.
bool FrageIndividuellerPreis(bool verkauf, const TIndividuellerPreis &preis);
