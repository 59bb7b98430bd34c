#pragma once
// The expressions the standard forms share: amounts and quantities in the
// company's number formats, today's date, the country line of an address
// abroad, and the frame of a list of the firm's own.

#include "briefformular.h"

#include <map>

inline QString StdQuote(const QString &text)
{
    return u'"' + text + u'"';
}

inline QString StdBetrag(const QString &name)
{
    return QStringLiteral("FStr$(%1, ZahlFormatGPreis)").arg(name);
}

inline QString StdPreis(const QString &name)
{
    return QStringLiteral("FStr$(%1, ZahlFormatPreis)").arg(name);
}

inline QString StdMenge(const QString &name)
{
    return QStringLiteral("FStr$(%1, ZahlFormatMenge)").arg(name);
}

inline QString StdHeute()
{
    return QStringLiteral("Date$(\"dd.MM.yyyy\")");
}

inline TBriefSummenzeile StdSumme(const QString &label, std::map<int, QString> werte = {},
                                  const QString &bedingung = {}, bool fett = false)
{
    return {label, std::move(werte), bedingung, fett};
}

// The country line of an address abroad: the country's name in capitals,
// none for an address in the company's own country (Germany when the
// company data name none).
inline QString StdLandzeile(const QString &code, const QString &name)
{
    return QStringLiteral("If(Empty(%1) or Upper$(Trim(%1)) = Upper$(Trim(If(Empty(Firma_Land), \"D\", Firma_Land))), "
                          "\"\", Upper$(If(Empty(%2), %1, %2)))")
        .arg(code, name);
}

// A list of the firm's own, in list layout: its caption as the heading.
inline TBriefFormular StdListe(const QString &modul, const QString &bezeichnung)
{
    TBriefFormular f;
    f.Modul = modul;
    f.Bezeichnung = bezeichnung;
    f.Liste = true;
    f.Titel = StdQuote(bezeichnung);
    return f;
}
