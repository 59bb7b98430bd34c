/*
 * Builds the preset filters as folder, caption and condition and hands them to
 * FilterTreeVorgabenEintragen together with the common value Filterart=1. The SQL conditions go
 * through FilterTreeSqlBedingung; the entry for all addresses has an empty condition and the one
 * for marked addresses spells out its own text. Dates are compared with current_date, so the
 * database works out the window when a filter runs, not when the tree is filled.
 */
#include "addresses/adressenfilter.h"

namespace {

QString SqlFilter(const QString &sql)
{
    return FilterTreeSqlBedingung(sql);
}

QString GeaendertSeit(int tage)
{
    // Both %1 take the same number, since arg replaces all occurrences of the lowest marker. With
    // 7 the condition covers seven days ago up to today.
    return SqlFilter(QStringLiteral("K.GEAENDERTAM>=current_date-%1 or K.ANGELEGTAM>=current_date-%1").arg(tage));
}

} // namespace

QString GeburtstagFensterSQL(int tage)
{
    const QString d = QString::number(tage);
    // Month and day become one number: 28 December is 1228 and 4 January is 104. Seven days from
    // 28 December the end day lies in the next year, so between would find nothing; the last part
    // then accepts numbers up to 104 or from 1228 on.
    const QString tag = QStringLiteral("extract(month from K.GEBURTSTAG) * 100 + extract(day from K.GEBURTSTAG)");
    const QString heute = QStringLiteral("extract(month from current_date) * 100 + extract(day from current_date)");
    const QString bis = QStringLiteral("extract(month from current_date+%1) * 100 + extract(day from current_date+%1)").arg(d);
    return QStringLiteral("((extract(year from current_date) = extract(year from current_date+%1)) and (%2 between %3 and "
                          "%4)) or ((extract(year from current_date) < extract(year from current_date+%1)) and ((%2 <= "
                          "%4) or (%2 >= %3)))")
        .arg(d, tag, heute, bis);
}

std::vector<TFilterTreeVorgabe> AdressenFilterVorgaben()
{
    const QString neue = QStringLiteral("neue/geänderte");
    const QString vorlagen = QStringLiteral("Fällige Vorlagen");
    const QString geburtstag = QStringLiteral("Geburtstag");
    std::vector<TFilterTreeVorgabe> vorgaben{
        {QString(), QStringLiteral("alle"), QString()},
        {QString(), QStringLiteral("markierte"),
         QStringLiteral("Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\nBValue0=1")},
        {neue, QStringLiteral("heute"),
         SqlFilter(QStringLiteral("K.GEAENDERTAM>=current_date or K.ANGELEGTAM>=current_date"))},
        {neue, QStringLiteral("gestern"), GeaendertSeit(1)},
    };
    for (int tage : {7, 30})
        vorgaben.push_back({neue, QStringLiteral("letzte %1 Tage").arg(tage), GeaendertSeit(tage)});
    vorgaben.push_back({vorlagen, QStringLiteral("überfällige"), SqlFilter(QStringLiteral("K.VORLAGEAM<current_date"))});
    // The half-open range also catches a date stored with a time of day.
    vorgaben.push_back({vorlagen, QStringLiteral("heute"),
                        SqlFilter(QStringLiteral("K.VORLAGEAM>=current_date and K.VORLAGEAM<current_date+1"))});
    vorgaben.push_back({vorlagen, QStringLiteral("morgen"),
                        SqlFilter(QStringLiteral("K.VORLAGEAM>=current_date+1 and K.VORLAGEAM<current_date+2"))});
    for (int tage : {7, 30})
        vorgaben.push_back(
            {vorlagen, QStringLiteral("nächste %1 Tage").arg(tage),
             SqlFilter(QStringLiteral("\"K.VORLAGEAM>=current_date and K.VORLAGEAM<=current_date+%1\"").arg(tage))});
    vorgaben.push_back({geburtstag, QStringLiteral("heute"),
                        SqlFilter(QStringLiteral("extract(day from K.GEBURTSTAG)=extract(day from current_date) and "
                                                 "extract(month from K.GEBURTSTAG)=extract(month from current_date)"))});
    vorgaben.push_back({geburtstag, QStringLiteral("morgen"), SqlFilter(GeburtstagFensterSQL(1))});
    for (int tage : {7, 30})
        vorgaben.push_back({geburtstag, QStringLiteral("nächste %1 Tage").arg(tage), SqlFilter(GeburtstagFensterSQL(tage))});
    return vorgaben;
}

void AdressenFilterVorgabenEintragen(TZNFilterTree &tree)
{
    FilterTreeVorgabenEintragen(tree, AdressenFilterVorgaben(), QStringLiteral("Filterart=1"));
}
