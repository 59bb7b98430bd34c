/*
 * Measures field values against the room in their columns, then either shortens a text or raises
 * an error the user can read. Cutting and checking share HasWidth, so a text field without a size
 * is neither cut nor measured. The cutting functions change the field and report it through their
 * results, while CheckFitsColumn leaves the field as it is and throws.
 */
#include "db/fieldfit.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "db/dataset.h"
#include "db/field.h"

namespace {

bool HasWidth(const TField &field)
{
    return (field.DataType() == TFieldType::ftString || field.DataType() == TFieldType::ftFixedChar)
           && field.Size() > 0;
}

// The field as the user reads it: its label, else its name.
QString Named(const TField &field)
{
    const QString label = field.DisplayLabel();
    return label.isEmpty() || label == u"-" ? field.FieldName() : label;
}

void CheckTextFits(const TField &field)
{
    const qsizetype length = field.AsString().size();
    if (length > field.Size())
        throw EDatabaseError(QStringLiteral("Der Text im Feld \"%1\" ist %2 Zeichen lang; das Feld fasst %3 Zeichen.")
                                 .arg(Named(field))
                                 .arg(length)
                                 .arg(field.Size()));
}

void CheckDecimalFits(const TField &field)
{
    // Rounded to the column's decimals first, as the database stores it.
    const TBcd whole = field.AsBcd().Round(field.ColumnDecimals()).Abs().Trunc();
    // Rounding can add a digit: 999.996 with two decimals becomes 1000.00, four digits, and is
    // refused where the column holds three. Abs keeps a minus sign out of the count.
    if (whole.ToString(0).size() > field.ColumnIntegerDigits())
        throw EDatabaseError(QStringLiteral("Der Wert %1 ist für das Feld \"%2\" zu groß: Es fasst %3 Stellen vor dem "
                                            "Komma.")
                                 .arg(field.AsBcd().ToString(-1, u','), Named(field))
                                 .arg(field.ColumnIntegerDigits()));
}

} // namespace

bool SetAsStringFitted(TField &field, const QString &text)
{
    const bool cut = HasWidth(field) && text.size() > field.Size();
    field.SetAsString(cut ? text.left(field.Size()) : text);
    return cut;
}

QList<TFieldCut> FitTextFields(TDataSet &dataset)
{
    QList<TFieldCut> cuts;
    for (const auto &field : dataset.Fields()) {
        // Nulls and fields that cannot or need not be stored are passed over, so SetAsString is
        // reached only for a text that really is too long.
        if (!HasWidth(*field) || field->ReadOnly() || field->FieldKind() != TFieldKind::fkData || field->IsNull())
            continue;
        const QString text = field->AsString();
        if (text.size() <= field->Size())
            continue;
        field->SetAsString(text.left(field->Size()));
        // The text was read before the cut, so the entry still holds it in full.
        cuts.append({field->FieldName(), field->Size(), text});
    }
    return cuts;
}

void CheckFitsColumn(const TField &field)
{
    if (field.FieldKind() != TFieldKind::fkData || field.IsNull())
        return;
    if (HasWidth(field))
        CheckTextFits(field);
    else if (field.ColumnIntegerDigits() > 0 && field.IsNumeric())
        CheckDecimalFits(field);
}
