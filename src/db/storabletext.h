#pragma once
// Texts the database can hold. Its character set (ISO8859_1, whose bytes are
// read and written as Windows-1252) has no "Ω", no Cyrillic letters and no
// "Ł"; writing them would put "?" in their place without a word. A table
// object therefore looks at the texts of a row before it writes it and
// refuses the row, naming each field as the user reads it (its display
// label) with the characters it cannot hold. The row stays in its edit, so
// the user can change them; nothing is written until then.

#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;

// Each character of the text the database cannot store, once, in the
// order typed; empty when every one fits.
QStringList UnstorableCharacters(const QString &text);
// A text as the user entered it, and the name under which he reads it.
struct TNamedText {
    QString Name;
    QString Text;
};

// The message naming each text that holds characters the database cannot
// store, with those characters; empty when every text fits. The settings
// store is refused the same way (the options name their fields).
QString UnstorableTextMessage(const QList<TNamedText> &texts);
// The same for the text fields of the current row. Calculated fields are
// left out: they are not written.
QString UnstorableTextMessage(const TDataSet &rows);
// Raises EUserMessage with that message when there is one.
void CheckStorableText(const TDataSet &rows);
