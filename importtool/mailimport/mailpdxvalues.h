#pragma once
// Reading the mail product's rows: a column the table lacks reads as empty,
// as the old product's field binding left such fields unbound.

#include "base/bcd.h"
#include "base/pdxtable.h"
#include "importtool/core/importutils.h"

#include <QDateTime>
#include <QVariant>

inline QVariant PdxValue(const TPdxTable &table, const char *field)
{
    const QString name = QLatin1String(field);
    return table.FindField(name) < 0 ? QVariant() : table.Value(name);
}

inline QString PdxText(const TPdxTable &table, const char *field)
{
    const QString name = QLatin1String(field);
    return table.FindField(name) < 0 ? QString() : table.AsString(name);
}

// A yes/no field as "J"/"N"; a text field as it is.
inline QVariant PdxFlag(const TPdxTable &table, const char *field)
{
    const QVariant value = PdxValue(table, field);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    return value.isValid() ? QVariant(PdxText(table, field)) : QVariant();
}

// The public flag (a number): 0 private "J", any other "N".
inline QString PrivatFrom(const TPdxTable &table)
{
    return PdxText(table, "Oeffentlich").trimmed().toDouble() == 0 ? QStringLiteral("J") : QStringLiteral("N");
}

// A date or moment as the wall clock the table holds (WallClock); invalid
// when the field holds none that can be read.
inline QDateTime PdxMoment(const TPdxTable &table, const char *field)
{
    const QVariant value = PdxValue(table, field);
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return WallClock(value);
    const QString text = value.toString().trimmed();
    for (const char *format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd"}) {
        QDateTime moment = QDateTime::fromString(text, QLatin1String(format));
        moment.setTimeSpec(Qt::UTC); // keeps the wall clock of the text
        if (moment.isValid())
            return moment;
    }
    return QDateTime();
}

inline QVariant Moment(const QDateTime &moment)
{
    return moment.isValid() ? QVariant(moment) : QVariant();
}

inline QVariant TextOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}
