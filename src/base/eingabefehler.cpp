#include "base/eingabefehler.h"

#include "base/format.h"

QString KeineGueltigeZahl(const QString &eingabe, const QString &feld)
{
    return Format(QStringLiteral("\"%s\" im Feld \"%s\" ist keine gültige Zahl."), {eingabe, feld});
}
