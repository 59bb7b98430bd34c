/*
 * Builds the list of fields an import can fill and derives the mapping lines and the UPDATE
 * statement for it. ImpZielFelder joins the schema's columns with name fields that have no column
 * of their own, and both the lookup and the offered mapping read that list. BuildUpdateSQL works
 * from the mapping lines alone: it keeps those with a source, and ImpLinkColumn swaps a name field
 * for the column that stores its link. Names in the mapping are matched without regard to case.
 */
#include "tools/impzielfelder.h"

#include "schema/schemalookup.h"

#include <array>

namespace sd = SchemaData;

// A blob belongs to none of these four groups, so ImpWert tests for it by its type.
bool TImpZielFeld::IsText() const
{
    return Typ.Type == sd::znftVarchar || Typ.Type == sd::znftChar || Typ.Type == sd::znftMemo;
}

bool TImpZielFeld::IsDecimal() const
{
    return Typ.Type == sd::znftDecimal || Typ.Type == sd::znftNumeric || Typ.Type == sd::znftDouble
           || Typ.Type == sd::znftFloat;
}

bool TImpZielFeld::IsInteger() const
{
    return Typ.Type == sd::znftInteger || Typ.Type == sd::znftSmallint;
}

bool TImpZielFeld::IsDateTime() const
{
    return Typ.Type == sd::znftTimestamp || Typ.Type == sd::znftDate || Typ.Type == sd::znftTime;
}

namespace {

// Typed as a Varchar so that a source name is converted and cut like any text, with the size as
// its limit.
TImpZielFeld NameField(const char *name, int size)
{
    return TImpZielFeld{QLatin1String(name), sd::Varchar(size), sd::Plain, true};
}

QList<TImpZielFeld> ReadFields(const char *table, std::initializer_list<TImpZielFeld> calculated)
{
    QList<TImpZielFeld> fields;
    // A table the schema does not know adds no columns; the list then holds only the calculated
    // fields.
    if (const sd::TTableDecl *decl = sd::FindTableDecl(QLatin1String(table)))
        for (const sd::TColumnDecl &column : decl->Columns)
            fields << TImpZielFeld{QLatin1String(column.Name), column.Type, column.Flags, false};
    for (const TImpZielFeld &field : calculated)
        fields << field;
    return fields;
}

QStringList MapLines(TImpArt art, std::initializer_list<const char *> without)
{
    QStringList lines;
    for (const TImpZielFeld &field : ImpZielFelder(art)) {
        bool left = false;
        for (const char *name : without)
            left = left || field.Name == QLatin1String(name);
        if (!left)
            lines << field.Name + u'=';
    }
    return lines;
}

// "FIELD=source" split at the first "=".
std::pair<QString, QString> SplitLine(const QString &line)
{
    // Only the first "=" splits: "VK1=A=B" gives "VK1" and "A=B". A line without one has an empty
    // source, which BuildUpdateSQL skips.
    const int eq = line.indexOf(u'=');
    return eq < 0 ? std::pair{line, QString()} : std::pair{line.left(eq), line.mid(eq + 1)};
}

} // namespace

const QList<TImpZielFeld> &ImpZielFelder(TImpArt art)
{
    // Both lists are built once, at the first call, and never change. The pointers FindImpZielFeld
    // returns into them therefore stay valid between calls.
    static const QList<TImpZielFeld> adressen = ReadFields("ADRESSEN", {NameField("KUNDENGRUPPE", 80)});
    static const QList<TImpZielFeld> artikel =
        ReadFields("ARTIKEL", {NameField("ARTIKELGRUPPE", 60), NameField("LIEFERANTENNR", 40),
                               NameField("LAGERNAME", 60), NameField("KUNDENGRUPPE", 80)});
    return IsAdressImport(art) ? adressen : artikel;
}

const TImpZielFeld *FindImpZielFeld(TImpArt art, const QString &name)
{
    for (const TImpZielFeld &field : ImpZielFelder(art))
        if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

QStringList CreateAdrMapping()
{
    // The address kinds share one field list, so iaKunden stands for all of them here.
    return MapLines(iaKunden, {"LFDNR", "ART", "GRUPPE", "LFDNRZWEITADRESSE"});
}

QStringList CreateArtMapping()
{
    return MapLines(iaArtikel, {"LFDNR", "KUNDENGRUPPELFDNR", "LAGERLFDNR", "GRUPPELFDNR", "LIEFERANTLFDNR"});
}

QStringList CreateMapList(TImpArt art)
{
    return IsAdressImport(art) ? CreateAdrMapping() : CreateArtMapping();
}

QString ImpLinkColumn(const QString &field, bool artikel)
{
    static const std::array<std::pair<const char *, const char *>, 4> kLinks = {
        {{"LIEFERANTENNR", "LIEFERANTLFDNR"},
         {"ARTIKELGRUPPE", "GRUPPELFDNR"},
         {"LAGERNAME", "LAGERLFDNR"},
         {"KUNDENGRUPPE", "KUNDENGRUPPELFDNR"}}};
    // The comparison is exact, so the name must come in capitals, as BuildUpdateSQL passes it. For
    // articles KUNDENGRUPPE gives KUNDENGRUPPELFDNR; for addresses it comes back unchanged.
    for (const auto &[name, column] : kLinks)
        if (field == QLatin1String(name) && (artikel || field != QLatin1String("KUNDENGRUPPE")))
            return QLatin1String(column);
    return field;
}

QStringList BuildUpdateSQL(const QString &table, const QStringList &mappings)
{
    const bool artikel = table.compare(QLatin1String("ARTIKEL"), Qt::CaseInsensitive) == 0;
    QStringList lines{QStringLiteral("UPDATE ") + table + QStringLiteral(" SET")};
    // A mapped audit field gets its line in the loop below; writing it here as well would set the
    // column twice. Either way both audit columns are set, so the SET list is never empty.
    if (!CheckMapField(mappings, QStringLiteral("GEAENDERTAM")))
        lines << QStringLiteral("GEAENDERTAM  = :GEAENDERTAM,");
    if (!CheckMapField(mappings, QStringLiteral("GEAENDERTVON")))
        lines << QStringLiteral("GEAENDERTVON = :GEAENDERTVON,");
    for (const QString &line : mappings) {
        const auto [target, source] = SplitLine(line);
        if (source.trimmed().isEmpty())
            continue;
        const QString field = target.trimmed().toUpper();
        if (field == QLatin1String("ARTIKELNR") || field == QLatin1String("NR"))
            continue;
        if (!artikel && field == QLatin1String("KUNDENGRUPPE"))
            continue;
        // The parameter carries the column's name, not the mapped one: "LAGERNAME=Lager" for
        // articles gives "LAGERLFDNR = :LAGERLFDNR,". The value bound to it must be the link, not
        // the name.
        const QString column = ImpLinkColumn(field, artikel);
        lines << column + QStringLiteral(" = :") + column + u',';
    }
    // Must run before WHERE is added, while the last assignment is still the last line.
    if (lines.last().endsWith(u','))
        lines.last().chop(1);
    lines << QStringLiteral("WHERE LFDNR = :OLD_LFDNR ");
    return lines;
}

bool CheckMapField(const QStringList &mappings, const QString &name)
{
    return !MapSource(mappings, name).trimmed().isEmpty();
}

QString MapSource(const QStringList &mappings, const QString &field)
{
    // The "=" is part of the comparison, so NR does not match the line "NRKTO=". The first
    // matching line decides, even when its source is empty.
    for (const QString &line : mappings)
        if (line.startsWith(field + u'=', Qt::CaseInsensitive))
            return line.mid(field.size() + 1);
    return QString();
}
