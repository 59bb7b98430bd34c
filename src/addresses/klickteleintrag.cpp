/*
 * Reads a directory document with one forward-only stream reader that is handed down through three
 * levels: the root, its entries and their elements. Each level has to consume its element to the
 * end, because the loop above continues from where the reader stands. The text of an element
 * reaches its member through a table of names and member pointers.
 */
#include "addresses/klickteleintrag.h"

#include "base/zdexception.h"

#include <QXmlStreamReader>

namespace {

QString KlickTelWert(QXmlStreamReader &reader)
{
    // Text inside nested elements is included; the reader's default would treat a nested element
    // as an error.
    QString wert = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    // The pair goes first, otherwise "a\r\nb" would end up with two blanks instead of one.
    wert.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    wert.replace(u'\n', u' ').replace(u'\r', u' ');
    return wert;
}

void KlickTelFeld(TKlickTelEintrag &eintrag, QStringView element, const QString &wert)
{
    const std::pair<const char *, QString TKlickTelEintrag::*> felder[] = {
        {"Anrede", &TKlickTelEintrag::Anrede},         {"Vorname", &TKlickTelEintrag::Vorname},
        {"Name", &TKlickTelEintrag::Name},             {"Land", &TKlickTelEintrag::Land},
        {"PLZ", &TKlickTelEintrag::PLZ},               {"Ort", &TKlickTelEintrag::Ort},
        {"Vorwahl", &TKlickTelEintrag::Vorwahl},       {"Telefon", &TKlickTelEintrag::Telefon},
        {"Strasse", &TKlickTelEintrag::Strasse},       {"Hausnummer", &TKlickTelEintrag::Hausnummer},
        {"TelZusatz", &TKlickTelEintrag::TelZusatz},   {"EMail", &TKlickTelEintrag::EMail},
        {"WWW", &TKlickTelEintrag::WWW}};
    // An unknown element matches nothing and is dropped; its text has already been consumed. A
    // repeated element overwrites the earlier value.
    for (const auto &[name, feld] : felder)
        if (element.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            eintrag.*feld = wert;
}

TKlickTelEintrag LeseKlickTelEintrag(QXmlStreamReader &reader)
{
    TKlickTelEintrag eintrag;
    while (reader.readNextStartElement()) {
        const QString element = reader.name().toString();
        KlickTelFeld(eintrag, element, KlickTelWert(reader));
    }
    return eintrag;
}

} // namespace

QString TKlickTelEintrag::Rufnummer() const
{
    // The hyphen stays when only one part is present: Telefon "1234" alone gives "-1234".
    return Vorwahl.isEmpty() && Telefon.isEmpty() ? QString() : Vorwahl + u'-' + Telefon;
}

TKlickTelNummer KlickTelNummerArt(const QString &telZusatz)
{
    if (telZusatz.compare(QLatin1String("Telefax"), Qt::CaseInsensitive) == 0
        || telZusatz.compare(QLatin1String("Tel/Fax"), Qt::CaseInsensitive) == 0)
        return TKlickTelNummer::Fax;
    if (telZusatz.compare(QLatin1String("Mobil"), Qt::CaseInsensitive) == 0)
        return TKlickTelNummer::Mobil;
    return TKlickTelNummer::Telefon;
}

bool LeseKlickTelEintraege(const QString &xml, QList<TKlickTelEintrag> &eintraege)
{
    eintraege.clear();
    QXmlStreamReader reader(xml);
    bool passend = false;
    if (reader.readNextStartElement() && reader.name().compare(QLatin1String("KlickTel"), Qt::CaseInsensitive) == 0) {
        passend = true;
        while (reader.readNextStartElement())
            eintraege.append(LeseKlickTelEintrag(reader));
    }
    // The loops end on a parse error just as at the end of the document, so only this check tells
    // them apart.
    if (reader.hasError())
        throw EzdException(QStringLiteral("Das XML ist fehlerhaft (Zeile %1, Spalte %2): %3")
                               .arg(reader.lineNumber())
                               .arg(reader.columnNumber())
                               .arg(reader.errorString()));
    if (!passend)
        eintraege.clear();
    return passend;
}
