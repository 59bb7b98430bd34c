#pragma once
// Renumbering a document from the number edit of its card. The typed text
// is trimmed and, when it is digits only, right-aligned to the width of
// AUFTRAGNR (as numbers are stored); the user confirms, and the number is
// refused once the document has a real position (empty lines do not count).
// An open item of the document asks again. A number already taken on the
// side is reported and the old number goes back into the row, which stays
// in edit so that the user can type another.
//
// Questions and messages go through the message box owned by owner.

#include <QString>

class QWidget;
class TAPRootNode;
class TCustomAtrBst;

// True when the number was changed and the row posted. Errors of the post
// other than a taken number pass on.
bool AtrBstNummerAendern(QWidget *owner, TCustomAtrBst &beleg, const TAPRootNode &root, const QString &eingabe);

// True when the tree holds a position that is not an empty line.
bool AtrBstHatPositionen(const TAPRootNode &root);
