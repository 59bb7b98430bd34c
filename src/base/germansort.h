#pragma once
// The German order of texts, as the company database sorts its text columns
// (their collation DE_DE): a list sorted in memory shows its rows in the
// order the same list sorted by the database shows them, whatever the
// desktop's locale.
//
// Four levels, each deciding only where the ones before are equal:
//   1. the letters without accents and case, digits before letters; "Ä" is
//      "A", "Ö" "O", "ß" "ss", "Æ" "AE"; spaces and punctuation are left out;
//   2. the accents, read from the end of the text back ("Muller" before
//      "Müller", "ss" before "ß");
//   3. the case, lower before upper ("apfel" before "Apfel");
//   4. spaces and punctuation by their place ("ab" before "a b").
// Blanks at the end count for nothing.

#include <QByteArray>
#include <QString>

// A key whose byte order is the German order of the texts.
QByteArray GermanSortKey(const QString &text);
// -1, 0 or 1 as a sorts before, with or after b.
int CompareGerman(const QString &a, const QString &b);
