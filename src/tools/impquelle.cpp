#include "tools/impquelle.h"

#include "base/format.h"

#include <QFileInfo>
#include <array>

namespace {

struct TFormatName {
    TImpFormat Format;
    const char *Name;
    const char *Filter;
};

const std::array<TFormatName, 4> kFormate = {{
    {ifText, "Text", "Textdateien (*.txt;*.csv)|*.txt;*.csv|Alle Dateien (*.*)|*.*"},
    {ifDBase, "dBase", "dBase-Dateien (*.dbf)|*.dbf|Alle Dateien (*.*)|*.*"},
    {ifParadox, "Paradox", "Paradox-Tabellen (*.db)|*.db|Alle Dateien (*.*)|*.*"},
    {ifXML, "XML", "XML-Dateien (*.xml)|*.xml|Alle Dateien (*.*)|*.*"},
}};

} // namespace

int TImpQuelle::Spalte(const QString &name) const
{
    for (int i = 0; i < Spalten.size(); ++i)
        if (Spalten.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TImpQuelle LeseImpQuelle(const TImpQuellFormat &format)
{
    try {
        if (!QFileInfo(format.Datei).isFile())
            throw EImpQuelle(QStringLiteral("Die Datei existiert nicht."));
        switch (format.Format) {
        case ifDBase:
            return LeseDBaseQuelle(format.Datei);
        case ifParadox:
            return LeseParadoxQuelle(format.Datei);
        case ifXML:
            return LeseXMLQuelle(format.Datei, format.Zeilenelement);
        case ifText:
            break;
        }
        return LeseTextQuelle(format);
    } catch (const Exception &e) {
        throw EImpQuelle(Format(QStringLiteral("Die Datei \"%s\" kann nicht gelesen werden:\r\n%s"),
                                format.Datei, e.Message()));
    }
}

QString ImpFormatName(TImpFormat format)
{
    return QLatin1String(kFormate.at(format).Name);
}

bool ImpFormatOfName(const QString &name, TImpFormat &format)
{
    for (const TFormatName &each : kFormate)
        if (name.compare(QLatin1String(each.Name), Qt::CaseInsensitive) == 0) {
            format = each.Format;
            return true;
        }
    return false;
}

QString ImpFormatFilter(TImpFormat format)
{
    return QLatin1String(kFormate.at(format).Filter);
}
