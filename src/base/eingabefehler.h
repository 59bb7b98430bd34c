#pragma once
// What the program says of a value typed into a field that it cannot take
// as a number or a date. Every window that refuses such a value says it in
// the same words, naming the text typed and the field by its caption:
//
//   MsgBox(this, KeineGueltigeZahl(edit->text(), ControlCaption(edit)), MB_OK | MB_ICONWARNING);

#include <QString>

// '"<eingabe>" im Feld "<feld>" ist keine gültige Zahl.'
QString KeineGueltigeZahl(const QString &eingabe, const QString &feld);
// '"<eingabe>" im Feld "<feld>" ist kein gültiges Datum.'; without a
// caption '"<eingabe>" ist kein gültiges Datum.'
QString KeinGueltigesDatum(const QString &eingabe, const QString &feld);
