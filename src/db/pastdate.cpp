/*
 * Gives a field a text handler that reads a typed date with two-digit years taken as past ones,
 * and hands a text it cannot read to SetAsString unchanged.
 */
#include "db/pastdate.h"

#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "db/field.h"

void TypedDatesLieInThePast(TField &field)
{
    field.OnSetText = [](TField &sender, const QString &text) {
        QDate date;
        QTime time;
        if (TryStrToDateTime(text.trimmed(), FormatSettings(), date, time, TZweistelligesJahr::Vergangen))
            sender.SetAsDateTime(QDateTime(date, time));
        else
            sender.SetAsString(text);
    };
}
