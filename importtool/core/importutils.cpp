/*
 * Copies the current row of one table into another by matching column names. Date columns take a
 * path of their own, through the wall clock conversion and a test of the year, while other values
 * are passed on as read. A failure is noted in the result and the loop goes on, so a row can end
 * up partly filled.
 */
#include "importtool/core/importutils.h"

#include "base/bcd.h"
#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "db/dataset.h"
#include "db/field.h"
#include "base/pdxtable.h"

namespace {

bool IsDateKind(TFieldType type)
{
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime || type == TFieldType::ftTimeStamp;
}

// The source value as a date and time the target may take; invalid otherwise.
QDateTime SourceDateTime(const QVariant &value)
{
    const QDateTime result = WallClock(value);
    if (!result.isValid() || result.date().year() < 1900 || result.date().year() > 2500)
        return QDateTime();
    return result;
}

} // namespace

QDateTime WallClock(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QDateTime();
    switch (value.userType()) {
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // Takes over the clock digits and relabels them as UTC. Converting with toUTC() would
        // shift them: 14:00 at an offset of one hour would become 13:00.
        return QDateTime(moment.date(), moment.time(), Qt::UTC);
    }
    default: {
        QDate date;
        QTime time;
        // A text with a date but no time counts as midnight.
        if (TryStrToDateTime(value.toString(), FormatSettings(), date, time))
            return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
        return QDateTime();
    }
    }
}

TTransferResult TransferFields(const TPdxTable &source, TDataSet &target, const QString &key, const TTransferLog &log)
{
    TTransferResult result;
    for (int i = 0; i < source.FieldCount(); ++i) {
        TField *field = target.FindField(source.FieldName(i));
        if (!field)
            continue;
        QVariant value;
        // Reading has its own try block so that a failed read sets the flag without counting or
        // logging a write error.
        try {
            value = source.Value(i);
        } catch (const Exception &) {
            result.ReadFailed = true;
            continue;
        }
        try {
            if (IsDateKind(field->DataType())) {
                const QDateTime when = SourceDateTime(value);
                // An unusable date is no error: the column is left untouched and nothing is
                // counted.
                if (when.isValid())
                    field->SetAsDateTime(when);
            } else {
                field->SetAsVariant(value);
            }
        } catch (const Exception &e) {
            ++result.WriteErrors;
            if (log)
                log(QStringLiteral("Tabelle %1, Spalte %2, Schlüssel %3: %4")
                        .arg(source.TableName(), field->FieldName(), key, e.Message()));
        }
    }
    return result;
}
