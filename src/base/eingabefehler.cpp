/*
 * Fills the typed text, then the caption, into fixed German sentences, so the argument order must
 * follow the placeholders.
 */
#include "base/eingabefehler.h"

#include "base/format.h"

QString KeineGueltigeZahl(const QString &eingabe, const QString &feld)
{
    return Format(QStringLiteral("\"%s\" im Feld \"%s\" ist keine gültige Zahl."), {eingabe, feld});
}

QString KeinGueltigesDatum(const QString &eingabe, const QString &feld)
{
    // Otherwise the sentence would name a field with empty quotes.
    if (feld.isEmpty())
        return Format(QStringLiteral("\"%s\" ist kein gültiges Datum."), {eingabe});
    return Format(QStringLiteral("\"%s\" im Feld \"%s\" ist kein gültiges Datum."), {eingabe, feld});
}
