/*
 * Builds the ready-made entries of the filter tree, each made of a folder, a caption and a stored
 * condition, and enters them in the tree with search kind 1. An empty folder puts an entry at the
 * top level. Relative days are written with current_date, so the database works them out when the
 * filter runs.
 */
#include "articles/artikelfilter.h"

namespace {

// One arg call fills both places of %1: for 7 days each of the two columns is compared with
// current_date-7.
QString GeaendertSeit(int tage)
{
    return FilterTreeSqlBedingung(
        QStringLiteral("ART.GEAENDERTAM>=current_date-%1 or ART.ANGELEGTAM>=current_date-%1").arg(tage));
}

// Conditions stored enclosed in double quotes.
QString Zitiert(const char *sql)
{
    return FilterTreeSqlBedingung(u'"' + QLatin1String(sql) + u'"');
}

} // namespace

std::vector<TFilterTreeVorgabe> ArtikelFilterVorgaben()
{
    const QString neue = QStringLiteral("neue/geänderte");
    const QString vorlagen = QStringLiteral("Fällige Vorlagen");
    const QString sonstige = QStringLiteral("Sonstige");
    // "alle" has an empty condition and so restricts nothing. "markierte" is a stored field filter
    // on the table MARK, not SQL on the article.
    std::vector<TFilterTreeVorgabe> vorgaben{
        {QString(), QStringLiteral("alle"), QString()},
        {QString(), QStringLiteral("markierte"),
         QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\nBValue0=1")},
        {neue, QStringLiteral("heute"),
         FilterTreeSqlBedingung(QStringLiteral("ART.GEAENDERTAM>=current_date or ART.ANGELEGTAM>=current_date"))},
        {neue, QStringLiteral("gestern"), GeaendertSeit(1)},
    };
    for (int tage : {7, 30})
        vorgaben.push_back({neue, QStringLiteral("letzte %1 Tage").arg(tage), GeaendertSeit(tage)});
    vorgaben.push_back(
        {vorlagen, QStringLiteral("überfällige"), FilterTreeSqlBedingung(QStringLiteral("ART.VORLAGEAM<current_date"))});
    // The upper bound is excluded, so a time of 23:59 still belongs to "heute" and the midnight
    // after it to "morgen".
    vorgaben.push_back({vorlagen, QStringLiteral("heute"),
                        FilterTreeSqlBedingung(QStringLiteral("ART.VORLAGEAM>=current_date and ART.VORLAGEAM<current_date+1"))});
    vorgaben.push_back(
        {vorlagen, QStringLiteral("morgen"),
         FilterTreeSqlBedingung(QStringLiteral("ART.VORLAGEAM>=current_date+1 and ART.VORLAGEAM<current_date+2"))});
    for (int tage : {7, 30})
        vorgaben.push_back({vorlagen, QStringLiteral("nächste %1 Tage").arg(tage),
                            FilterTreeSqlBedingung(QStringLiteral("\"ART.VORLAGEAM>=current_date and "
                                                                  "ART.VORLAGEAM<=current_date+%1\"")
                                                       .arg(tage))});
    // The selections may overlap: an article with a turnover of 50 but no LETZTERVERKAUF meets
    // both "ohne Umsatz" and "mit Umsatz".
    const std::pair<const char *, const char *> weitere[] = {
        {"Bestellvorschläge", "ART.BESTAND<ART.BESTANDMINDEST and ART.BESTANDFUEHREN='J'"},
        {"ohne Umsatz", "ART.UMSATZ=0 or ART.UMSATZ is NULL or ART.LETZTERVERKAUF is NULL"},
        {"mit Umsatz", "ART.UMSATZ>0"},
        {"bestellt", "ART.BESTELLT>0"},
        {"mit Seriennr.", "ART.SERIENNRAKTIV='J'"},
        {"Shopartikel", "ART.SHOPARTIKEL='J'"}};
    for (const auto &[name, sql] : weitere)
        vorgaben.push_back({sonstige, QString::fromUtf8(name), Zitiert(sql)});
    return vorgaben;
}

void ArtikelFilterVorgabenEintragen(TZNFilterTree &tree)
{
    FilterTreeVorgabenEintragen(tree, ArtikelFilterVorgaben(), QStringLiteral("Filterart=1"));
}
