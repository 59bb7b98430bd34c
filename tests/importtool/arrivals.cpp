/*
 * Compares target rows with the fixture rows they came from and gives each mismatch as a line of
 * text. ExpectArrived calls ArrivalDifferences once per arrival; that settles the column pairs,
 * reads the target rows into a hash by key, then walks the source rows value by value. Keys must
 * come out alike on both sides: the source's from KeyText, joined by "|", the target's from the
 * SQL expression in TargetKey.
 */
#include "arrivals.h"

#include "base/bcd.h"
#include "schema/boundstatement.h"

#include <QDateTime>
#include <QHash>
#include <gtest/gtest.h>

namespace {

QString TrimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The columns of the target table, by upper-case name.
QHash<QString, QString> TargetColumns(TZNDBProvider &target, const QString &table)
{
    QHash<QString, QString> columns;
    // The system table pads its names with blanks and holds them in upper case, so the caller
    // passes the table name in upper case.
    TBoundStatement names(target, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                 "WHERE RDB$RELATION_NAME = :TABLE"));
    for (const QVariant &name : names.Column({{QStringLiteral("TABLE"), table}}))
        columns.insert(name.toString().trimmed().toUpper(), name.toString().trimmed());
    return columns;
}

QList<QPair<QString, QString>> CarriedColumns(TZNDBProvider &target, const TPdxFixture &source, const TArrival &arrival)
{
    if (!arrival.Columns.isEmpty())
        return arrival.Columns;
    // The first word of From is the table: "ARTIKELPREISE T JOIN ..." gives ARTIKELPREISE.
    const QHash<QString, QString> columns = TargetColumns(target, arrival.From.section(QLatin1Char(' '), 0, 0).toUpper());
    QList<QPair<QString, QString>> pairs;
    for (const TPdxColumn &column : source.Columns) {
        const QString upper = column.Name.toUpper();
        // Ruled is searched with the upper-case name, so its entries must be in upper case.
        if (columns.contains(upper) && upper != QLatin1String("LFDNR") && !arrival.Ruled.contains(upper))
            pairs.append({column.Name, columns.value(upper)});
    }
    return pairs;
}

int ColumnIndex(const TPdxFixture &source, const QString &name)
{
    for (int i = 0; i < int(source.Columns.size()); ++i)
        if (source.Columns[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // QList::value(-1) gives an invalid QVariant, so a column the source lacks compares as an
    // empty value.
    return -1;
}

QString KeyText(const QVariant &value)
{
    // A whole number held as a double loses its fraction: 4711.0 becomes "4711", as the target's
    // key text has it.
    if (value.typeId() == QMetaType::Double && value.toDouble() == double(qint64(value.toDouble())))
        return QString::number(qint64(value.toDouble()));
    return value.toString().trimmed();
}

bool Empty(const QVariant &value)
{
    // An empty string counts as NULL, so either may stand on either side.
    return !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// Numbers and moments as the access layer delivers them, typed or as text.
TBcd Decimal(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return TBcd::FromDouble(value.toDouble(), 15);
    return BcdOf(value);
}

QDateTime Moment(const QVariant &value)
{
    // A plain date counts as midnight, so it can be compared with a timestamp column.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return DateTimeOf(value);
}

bool SameValue(const QVariant &source, const QVariant &target)
{
    if (Empty(source) || Empty(target))
        return Empty(source) && Empty(target);
    // The source's type picks the comparison, since the target may deliver the same value in
    // another type. Blanks at the end of a text do not count.
    switch (source.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: return TrimmedRight(source.toString()) == TrimmedRight(target.toString());
    case QMetaType::Int:
    case QMetaType::Double: return Decimal(source) == Decimal(target);
    case QMetaType::QDate:
    case QMetaType::QDateTime: return Moment(source) == Moment(target);
    case QMetaType::QTime: return source.toTime() == target.toTime();
    default: return source == target;
    }
}

QString Shown(const QVariant &value)
{
    if (Empty(value))
        return QStringLiteral("(leer)");
    if (value.userType() == qMetaTypeId<TBcd>())
        return value.value<TBcd>().ToString();
    if (value.typeId() == QMetaType::QDateTime || Moment(value).isValid())
        return Moment(value).toString(Qt::ISODateWithMs);
    return QLatin1Char('"') + value.toString() + QLatin1Char('"');
}

} // namespace

QStringList ArrivalDifferences(TZNDBProvider &target, const TPdxFixture &source, const TArrival &arrival, int &compared)
{
    compared = 0;
    const QList<QPair<QString, QString>> pairs = CarriedColumns(target, source, arrival);
    QStringList selected{arrival.TargetKey};
    // An expression such as a CAST has a bracket and goes in as it stands; a plain column gets the
    // prefix T, because a join could make its name ambiguous.
    for (const auto &pair : pairs)
        selected << (pair.second.contains(QLatin1Char('(')) ? pair.second : QStringLiteral("T.") + pair.second);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), arrival.From);
    if (!arrival.Where.isEmpty())
        sql += QStringLiteral(" WHERE ") + arrival.Where;
    QStringList differences;
    QHash<QString, QList<QVariant>> rows;
    for (const QList<QVariant> &row : TBoundStatement(target, sql).Rows()) {
        const QString key = row.at(0).toString().trimmed();
        if (rows.contains(key))
            differences << QStringLiteral("%1 %2: zweimal im Ziel").arg(arrival.File, key);
        // A repeated key is reported above, and the later row replaces the earlier one for the
        // comparison.
        rows.insert(key, row);
    }
    for (const QVariantList &sourceRow : source.Rows) {
        QStringList keyParts;
        for (const QString &column : arrival.SourceKey)
            keyParts << KeyText(sourceRow.value(ColumnIndex(source, column)));
        const QString key = keyParts.join(QLatin1Char('|'));
        // A row listed as absent is checked only for not being there and adds nothing to compared.
        if (arrival.Absent.contains(key)) {
            if (rows.contains(key))
                differences << QStringLiteral("%1 %2: übernommen, obwohl es fehlen soll").arg(arrival.File, key);
            continue;
        }
        if (!rows.contains(key)) {
            differences << QStringLiteral("%1 %2: fehlt im Ziel").arg(arrival.File, key);
            continue;
        }
        const QList<QVariant> &row = rows.value(key);
        // The row counts as one and each of its values as one more: seven pairs add 8.
        ++compared;
        for (int i = 0; i < pairs.size(); ++i) {
            const QVariant value = sourceRow.value(ColumnIndex(source, pairs.at(i).first));
            ++compared;
            // Column 0 of the target row is the key, so pair i stands at i + 1.
            if (!SameValue(value, row.at(i + 1)))
                differences << QStringLiteral("%1 %2 %3: %4 <> %5")
                                   .arg(arrival.File, key, pairs.at(i).second, Shown(value), Shown(row.at(i + 1)));
        }
    }
    return differences;
}

int ExpectArrived(TZNDBProvider &target, const std::map<QString, TPdxFixture> &tables,
                  const std::vector<TArrival> &arrivals, const QString &what)
{
    int compared = 0;
    for (const TArrival &arrival : arrivals) {
        int values = 0;
        const QStringList differences = ArrivalDifferences(target, tables.at(arrival.File), arrival, values);
        EXPECT_TRUE(differences.isEmpty()) << what.toStdString() << "\n" << differences.join("\n").toStdString();
        // An empty source table would yield no differences and pass unnoticed; this makes it fail.
        EXPECT_GT(values, 0) << what.toStdString() << " " << arrival.File.toStdString();
        compared += values;
    }
    return compared;
}
