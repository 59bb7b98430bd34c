/*
 * Builds the field objects of a table class from its query model and gives typed reads and writes
 * on a single field object. CreateTableFields comes first: it walks the model and the slot list in
 * step, adds a field to the dataset for each selected column that exists, and leaves its pointer
 * in the slot. The field accessors later receive that pointer and pass it through Existing, which
 * turns a null pointer into an EDatabaseError naming the field. The setters also decide when an
 * empty value is stored as NULL.
 */
#include "schema/tableclassfields.h"

#include "base/assertion.h"
#include "base/dberror.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/znfields.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "schema/btobjmodell.h"
#include "schema/schemalookup.h"

namespace {

std::unique_ptr<TField> DecimalField(const QString &name, int precision, TTableFieldKinds kinds)
{
    if (kinds.FloatDecimals)
        return std::make_unique<TFloatField>(name);
    // The scale is fixed for every exact decimal, whatever the column declares; only the precision
    // varies, with 15 digits where none is given.
    return std::make_unique<TZNFmtBcdField>(name, TableDecimalPlaces, precision > 0 ? precision : 15);
}

std::unique_ptr<TField> NewField(const QString &name, TZNFieldTypes type, int size, int precision,
                                 TTableFieldKinds kinds)
{
    switch (type) {
    case znftInteger:
        return std::make_unique<TIntegerField>(name);
    case znftSmallint:
        return std::make_unique<TSmallintField>(name);
    case znftVarchar:
    case znftChar:
        return std::make_unique<TStringField>(name, size);
    case znftMemo:
        return std::make_unique<TMemoField>(name);
    case znftBlob:
        return std::make_unique<TBlobField>(name);
    case znftDecimal:
    case znftNumeric:
        return DecimalField(name, precision, kinds);
    case znftDouble:
    case znftFloat:
        return std::make_unique<TFloatField>(name);
    case znftTimestamp:
        if (kinds.DateTimeStamps)
            return std::make_unique<TDateTimeField>(name);
        return CreateDefaultField({name, TFieldType::ftTimeStamp});
    case znftDate:
        return std::make_unique<TDateField>(name);
    case znftTime:
        return CreateDefaultField({name, TFieldType::ftTime});
    case znftNone:
    case znftDomain:
        break;
    }
    // Reached by the two types that break out of the switch and by a value outside the enum. With
    // no default branch, a compiler that warns about switches can point out a newly added type.
    throw EAssertionFailed(QStringLiteral("Feld %1: Feldtyp %2 wird nicht unterstützt").arg(name).arg(int(type)));
}

// The slot names a field ID that the model field can have: its own name, or
// that name numbered because an earlier table already took it.
bool SlotFits(const QString &fieldID, const QString &prefix, const TZNQueryField &field)
{
    // The alias replaces the field name when there is one. Prefix "Kun" and field "Name" give
    // "KUNNAME"; the field ID itself is not converted, so it must already be in upper case.
    const QString base =
        AnsiUpperCase(prefix) + AnsiUpperCase(field.Aliasname.isEmpty() ? field.FieldName : field.Aliasname);
    if (fieldID == base)
        return true;
    // The underscore is required: "KUNNAME_2" passes as a numbered form of "KUNNAME", while
    // "KUNNAME2" and "KUNNAME_X" do not.
    if (!fieldID.startsWith(base + u'_'))
        return false;
    bool number = false;
    fieldID.mid(base.size() + 1).toInt(&number);
    return number;
}

class TFieldCreation {
public:
    TFieldCreation(const QString &className, const TZNQuery &model, TDataSet &dataset, TTableFieldKinds kinds,
                   std::span<const TTableFieldSlot> slots)
        : FClassName(className), FModel(model), FDataset(dataset), FKinds(kinds), FSlots(slots)
    {
    }

    void Run()
    {
        // This order must be the order of the slots. An inactive field has no slot at all, whereas
        // an ignored one has a slot that stays null.
        for (const TZNQueryTable &table : FModel.Tables())
            for (const TZNQueryField &field : table.Fields())
                if (!field.Inaktiv)
                    AddDataField(table, field);
        for (const TZNQueryInternalField &field : FModel.InternalFields())
            AddCalculatedField(field);
        // Too few slots are noticed in NextSlot, too many only here, once the whole model has been
        // walked.
        Assert(FNext == FSlots.size(), Mismatch(QStringLiteral("zu viele Felder")));
    }

private:
    const TTableFieldSlot &NextSlot(const QString &expected)
    {
        Assert(FNext < FSlots.size(), Mismatch(expected));
        // The pointer is cleared before anything is decided, so a column that is skipped leaves
        // null behind and not the field of an earlier run.
        const TTableFieldSlot &slot = FSlots[FNext++];
        *slot.Field = nullptr;
        return slot;
    }

    QString Mismatch(const QString &field) const
    {
        return QStringLiteral("Die Tabellenklasse %1 passt nicht zum Abfragemodell %2 (Feld %3).")
            .arg(FClassName, FModel.Name, field);
    }

    void AddDataField(const TZNQueryTable &table, const TZNQueryField &field)
    {
        // The slot is taken before the column is looked up. A missing column thus uses up its slot
        // too, and the slots after it stay aligned with the model.
        const TTableFieldSlot &slot = NextSlot(field.FieldName);
        const QString fieldID = QString::fromLatin1(slot.FieldID);
        Assert(SlotFits(fieldID, table.Prefix, field), Mismatch(fieldID));
        const int tableIndex = MetaTableIndex(table.TableName);
        const int columnIndex = MetaFieldIndex(tableIndex, field.FieldName);
        // A column the model no longer selects keeps out as well: its field
        // object would have no column of the select to read.
        if (!MetaFieldExists(tableIndex, columnIndex) || field.Ignore)
            return;
        // Both indexes serve as subscripts only after MetaFieldExists has accepted them.
        const SchemaData::TColumnDecl &column = SchemaData::DeclaredTables()[size_t(tableIndex)]->Columns[size_t(columnIndex)];
        std::unique_ptr<TField> created =
            NewField(fieldID, SchemaData::FieldTypeOf(column.Type.Type), MetaFieldSize(tableIndex, columnIndex),
                     column.Type.Precision, FKinds);
        if (*column.Label)
            created->SetDisplayLabel(QString::fromUtf8(column.Label));
        // The column's own digits are passed on apart from the field's fixed scale: precision 15
        // and scale 2 give 13 digits before the point and 2 after it. Columns without a precision
        // are left alone.
        if (column.Type.Precision > column.Type.Scale)
            created->SetColumnDigits(column.Type.Precision - column.Type.Scale, column.Type.Scale);
        *slot.Field = &FDataset.AddField(std::move(created));
    }

    void AddCalculatedField(const TZNQueryInternalField &field)
    {
        const TTableFieldSlot &slot = NextSlot(field.FieldName);
        // A calculated field has no table prefix or numbering, so its ID must equal the model name
        // exactly, including case.
        Assert(QLatin1String(slot.FieldID) == field.FieldName, Mismatch(QString::fromLatin1(slot.FieldID)));
        std::unique_ptr<TField> created = NewField(field.FieldName, field.Fieldtype, field.Size, field.Precision, FKinds);
        // There is no column to look up here: type, size and precision come from the model, and
        // the field is marked as calculated so that it is not taken for a column of the select.
        created->SetFieldKind(TFieldKind::fkCalculated);
        if (!field.Displaylabel.isEmpty())
            created->SetDisplayLabel(field.Displaylabel);
        *slot.Field = &FDataset.AddField(std::move(created));
    }

    // The class name, model, dataset and slots are only referred to, so they must outlive this
    // object; CreateTableFields uses it as a temporary within one statement.
    const QString &FClassName;
    const TZNQuery &FModel;
    TDataSet &FDataset;
    TTableFieldKinds FKinds;
    std::span<const TTableFieldSlot> FSlots;
    // Index of the next unused slot; it equals the number of slots after a complete run.
    size_t FNext = 0;
};

[[noreturn]] void RaiseMissing(const char *fieldID)
{
    throw EDatabaseError(
        QStringLiteral("Das Feld %1 gibt es in der geöffneten Datenbank nicht.").arg(QLatin1String(fieldID)));
}

const TField &Existing(const TField *field, const char *fieldID)
{
    if (!field)
        RaiseMissing(fieldID);
    return *field;
}

TField &Existing(TField *field, const char *fieldID)
{
    if (!field)
        RaiseMissing(fieldID);
    return *field;
}

// Day 0 of the date-time values of the other access tools.
QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

} // namespace

void CreateTableFields(const QString &className, const TZNQuery &model, TDataSet &dataset, TTableFieldKinds kinds,
                       std::span<const TTableFieldSlot> slots)
{
    TFieldCreation(className, model, dataset, kinds, slots).Run();
}

int GetFieldInteger(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsInteger();
}

void SetFieldInteger(TField *field, const char *fieldID, int value, TEmptyValue empty)
{
    // The field is checked before the value, so even writing an empty value to a missing column
    // raises the error.
    TField &target = Existing(field, fieldID);
    if (empty == NullIfEmpty && value == 0)
        target.Clear();
    else
        target.SetAsInteger(value);
}

QString GetFieldText(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsString();
}

void SetFieldText(TField *field, const char *fieldID, const QString &value, TEmptyValue empty)
{
    TField &target = Existing(field, fieldID);
    if (empty == NullIfEmpty && value.isEmpty())
        target.Clear();
    else
        target.SetAsString(value);
}

bool GetFieldJN(const TField *field, const char *fieldID)
{
    return IsJ(Existing(field, fieldID).AsString());
}

bool IsJ(const QString &text)
{
    // Asked of every yes/no field read: one character compared, no string comparison.
    return text.size() == 1 && text.front() == u'J';
}

void SetFieldJN(TField *field, const char *fieldID, bool value)
{
    Existing(field, fieldID).SetAsString(value ? QStringLiteral("J") : QStringLiteral("N"));
}

TBcd GetFieldBcd(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsBcd();
}

void SetFieldBcd(TField *field, const char *fieldID, const TBcd &value, TEmptyValue empty)
{
    TField &target = Existing(field, fieldID);
    // Rounding comes before the zero test: 0.0000004 becomes zero and is cleared under
    // NullIfEmpty, while 0.0000005 becomes 0.000001 and is stored.
    const TBcd stored = value.Round(TableDecimalPlaces);
    if (empty == NullIfEmpty && stored.IsZero())
        target.Clear();
    else
        target.SetAsBcd(stored);
}

QDateTime GetFieldDateTime(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsDateTime();
}

void SetFieldDateTime(TField *field, const char *fieldID, const QDateTime &value, TEmptyValue empty)
{
    TField &target = Existing(field, fieldID);
    if (empty == NullIfEmpty && value == QDateTime(ZeroDate(), QTime(0, 0)))
        target.Clear();
    else
        target.SetAsDateTime(value);
}

QDate GetFieldDate(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsDateTime().date();
}

void SetFieldDate(TField *field, const char *fieldID, const QDate &value, TEmptyValue empty)
{
    // An invalid date counts as no value whatever the caller asks for; the zero date does so only
    // under NullIfEmpty.
    const bool none = !value.isValid() || (empty == NullIfEmpty && value == ZeroDate());
    Existing(field, fieldID).SetAsVariant(none ? QVariant() : QVariant(value));
}

QTime GetFieldTime(const TField *field, const char *fieldID)
{
    const QVariant value = Existing(field, fieldID).AsVariant();
    // An invalid QTime means no value, which keeps it distinct from midnight.
    return value.isValid() ? value.toTime() : QTime();
}

void SetFieldTime(TField *field, const char *fieldID, const QTime &value)
{
    // Midnight is a valid time and is stored as such, so no empty-value choice is needed here.
    Existing(field, fieldID).SetAsVariant(value.isValid() ? QVariant(value) : QVariant());
}

QByteArray GetFieldBlob(const TField *field, const char *fieldID)
{
    return Existing(field, fieldID).AsBytes();
}

void SetFieldBlob(TField *field, const char *fieldID, const QByteArray &value)
{
    Existing(field, fieldID).SetAsBytes(value);
}
