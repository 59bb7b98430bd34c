#pragma once
// Deleting the current serial number of a list window: one bound to a sales
// or a purchase position is refused (it is freed by taking it off the
// position); any other goes after the user's yes.

class QWidget;
class TCustomArtsernr;

// True when the row was deleted.
bool ArtsernrLoeschen(QWidget *owner, TCustomArtsernr &seriennummer);
