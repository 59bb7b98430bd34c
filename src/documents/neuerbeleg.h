#pragma once
// The main menu's new sales ('A') or purchase ('B') document of a kind
// (sales 1-6, purchase 1-5). When the active list window is the customers'
// (purchase: the suppliers') window, the user is asked whether its current
// address is taken over ("Soll der aktive Kunde in den Auftrag übernommen
// werden?"); then the document window's service ServiceNeuerBeleg makes the
// document, with the address or without one (0).

#include <QChar>

void NeuerBelegAusHauptmenue(QChar art, int kind);
