// The column steps of the schema check for one declared table: creating the
// table and missing columns, changing columns with their values kept,
// dropping surplus columns and what depends on a column.

#include "base/bcd.h"
#include "base/dberror.h"
#include "base/format.h"
#include "base/onerror.h"
#include "base/zdmsgbox.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znprovider.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Helper column in which RebuildColumn converts values. ChangeFields drops any live column of this
// name, so no table may declare it as a field.
const QString kTempField = QStringLiteral("ZNTEMPFIELD");

// What an empty row receives when its column becomes NOT NULL.
QString Filler(const TZNField &field)
{
    // The result goes into the update as it stands, so a default must already be written as SQL: a
    // text default carries its own quotes.
    if (!field.DefaultValue.isEmpty())
        return field.DefaultValue;
    if (IsDateTimeType(field.Fieldtype))
        return QStringLiteral("'now'");
    if (IsNumberType(field.Fieldtype))
        return QStringLiteral("0");
    return QStringLiteral("''");
}

// How a stored text fares as a number of the declared type.
enum class TTextAsNumber { Fits, Rounded, NoNumber };

// Whole numbers in range for the integer kinds; plain decimals ("-12.5")
// for numeric and decimal, rounded to the declared scale (a value that
// rounds past the precision does not fit); any number the C locale reads
// for the floating kinds.
TTextAsNumber TextAsNumber(const QString &text, const TZNField &target)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // This pattern also matches an empty text, "-" and ".", which is why the digit test below is
    // needed.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]*(\\.[0-9]*)?$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    switch (target.Fieldtype) {
    case znftSmallint:
    case znftInteger: {
        if (!whole.match(text).hasMatch())
            return TTextAsNumber::NoNumber;
        bool ok = false;
        // ok turns false for digits beyond 64 bits. For smallint -32768 still fits and 32768 does
        // not.
        const qlonglong value = text.toLongLong(&ok);
        const qlonglong limit = target.Fieldtype == znftSmallint ? 32767 : 2147483647;
        return ok && value <= limit && value >= -limit - 1 ? TTextAsNumber::Fits : TTextAsNumber::NoNumber;
    }
    case znftNumeric:
    case znftDecimal: {
        TBcd value;
        if (!decimal.match(text).hasMatch() || !text.contains(digit) || !TBcd::TryParse(text, value))
            return TTextAsNumber::NoNumber;
        // With precision 5 and scale 2 the limit is 1000: "12.5" fits, "12.346" becomes 12.35 and
        // counts as rounded, "999.996" becomes 1000.00 and is refused. The range is tested after
        // rounding because rounding itself can reach the limit.
        const TBcd rounded = value.Round(target.Scale);
        TBcd limit = 1;
        for (int i = 0; i < target.Precision - target.Scale; ++i)
            limit *= 10;
        if (rounded.Abs() >= limit)
            return TTextAsNumber::NoNumber;
        return rounded == value ? TTextAsNumber::Fits : TTextAsNumber::Rounded;
    }
    default: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? TTextAsNumber::Fits : TTextAsNumber::NoNumber;
    }
    }
}

const QString kRoundingQuestion = QStringLiteral(
    "Soll das Feld %s der Tabelle %s von %s in %s geändert werden?\r\n\r\nDabei werden die gespeicherten Werte "
    "in %d Datensätzen gerundet. Mit \"Nein\" bleiben das Feld und seine Werte unverändert.");

} // namespace

// ---- columns ------------------------------------------------------------------------------------

void TZNMetaTable::ChangeFields()
{
    // The order is fixed: create an absent table whole, else clear a left-over helper column, add
    // or change the declared columns, and drop the surplus ones last. Each change to the database
    // is repeated in the meta data's copy, live, so the following steps see the current state. A
    // field marked Ignore is neither created, changed nor dropped.
    TZNMetaData *meta = MetaData();
    if (!meta)
        throw Exception(QStringLiteral("Kein ZNMetaData Verbindung!"));
    TZNTable *live = LiveTable();
    if (!live) {
        CreateTable();
        TZNTable &created = meta->Tables().FindOrAdd(TableName);
        for (const TZNField &field : Fields)
            if (!field.Deleted && !field.Ignore)
                created.Fields.AddCopy(field);
        return;
    }
    // A rebuild that broke off can leave this column behind, and the next RebuildColumn could not
    // add another of the same name.
    if (TZNField *leftOver = live->Fields.Find(kTempField)) {
        DropField(kTempField);
        live->Fields.Remove(leftOver);
    }
    for (const TZNField &declared : Fields) {
        if (declared.Deleted || declared.Ignore)
            continue;
        TZNField *column = live->Fields.Find(declared.Fieldname());
        if (!column) {
            CreateField(declared);
            live->Fields.AddCopy(declared);
        } else if (!column->isIdentical(declared, true)) {
            // Checked before anything is dropped: if the values do not convert, this throws while
            // keys, indices and column are still in place. A declined rounding skips the column,
            // which still differs and is asked about again at the next check.
            const int rounded = CheckConvertible(declared, *column);
            if (rounded > 0 && !ConfirmRounding(declared, *column, rounded))
                continue;
            DropFieldDependency(declared.Fieldname(), *live);
            ChangeField(declared, *column);
        }
    }
    // Backwards, because Delete(i) moves the later entries down. Surplus means not declared at
    // all, or declared with Deleted.
    for (int i = live->Fields.Count() - 1; i >= 0; --i) {
        const QString name = live->Fields[i].Fieldname();
        const TZNField *declared = Fields.Find(name);
        if (declared && !declared->Deleted)
            continue;
        if (AskDropFields)
            AskDrop(Format(Connection().DropQuestion(TZNDropKind::dkField), {name, TableName}), AskDropFields, CanDropFields);
        if (CanDropFields) {
            DropFieldDependency(name, *live);
            DropField(name);
            live->Fields.Delete(i);
        }
    }
}

// Creates all columns in one statement, NOT NULL included, since a new table has no rows that
// could violate it. Without a usable field nothing is created. TableCreated is set last, so it
// stays unchanged when a statement throws.
void TZNMetaTable::CreateTable()
{
    QStringList columns;
    for (const TZNField &field : Fields)
        if (!field.Deleted && !field.Ignore)
            columns << SQLName(field.Fieldname()) + u' ' + ColumnDefinition(field, true);
    if (columns.isEmpty())
        return;
    Log(QStringLiteral("Erzeuge Tabelle"));
    // No grant to public: the program's role receives its rights from the grant creator.
    Exec(QStringLiteral("create table ") + SQLName(TableName) + u'(' + columns.join(u',') + u')');
    for (const TZNField &field : Fields)
        if (!field.Deleted && !field.Ignore && !field.AfterCreateSQL.trimmed().isEmpty())
            Exec(field.AfterCreateSQL);
    TableCreated = true;
}

// Touches only rows without a value. An integer field AMOUNT without a default gets "set AMOUNT=0
// where AMOUNT is NULL". Must run before "set not null" on a table with rows.
void TZNMetaTable::FillNulls(const TZNField &field)
{
    Exec(QStringLiteral("update ") + SQLName(TableName) + QStringLiteral(" set ") + SQLName(field.Fieldname())
         + u'=' + Filler(field) + QStringLiteral(" where ") + SQLName(field.Fieldname()) + QStringLiteral(" is NULL"));
}

void TZNMetaTable::CreateField(const TZNField &declared)
{
    Log(QStringLiteral("Erzeuge Feld ") + declared.Fieldname());
    // Added nullable first: the server refuses a NOT NULL column on a table
    // with rows until every row has a value.
    Exec(QStringLiteral("alter table ") + SQLName(TableName) + QStringLiteral(" add ") + SQLName(declared.Fieldname())
         + u' ' + ColumnDefinition(declared, false));
    if (declared.isNotNull) {
        FillNulls(declared);
        Exec(QStringLiteral("alter table ") + SQLName(TableName) + QStringLiteral(" alter ")
             + SQLName(declared.Fieldname()) + QStringLiteral(" set not null"));
    }
    // Runs last, so this SQL finds the column filled and in its final form.
    if (!declared.AfterCreateSQL.trimmed().isEmpty())
        Exec(declared.AfterCreateSQL);
    FieldCreated = true;
}

// STPBlacklist holds lines of the form field=procedure; the procedures named for a field are
// dropped before it is changed or dropped. Every matching line counts, so a field can have
// several. With triggersToo the name is tried as a trigger as well.
void TZNMetaTable::DropBlacklisted(const QString &fieldName, bool triggersToo)
{
    for (int i = 0; i < STPBlacklist.Count(); ++i) {
        if (!SameName(STPBlacklist.Names(i).trimmed(), fieldName))
            continue;
        const QString procedure = STPBlacklist.ValueFromIndex(i).trimmed();
        Log(QStringLiteral("Lösche ") + procedure);
        AskFirstTime();
        QStringList statements{QStringLiteral("drop procedure ") + SQLName(procedure)};
        if (triggersToo)
            statements << QStringLiteral("drop trigger ") + SQLName(procedure);
        for (const QString &statement : statements) {
            // One try per statement, so a failed "drop procedure" does not keep "drop trigger"
            // from running.
            try {
                Connection().ExecDDLSQL(statement);
            } catch (const EDatabaseError &) {
                // it is a procedure or a trigger, not both, or it is gone already
            }
        }
    }
}

// Looks at the stored values and alters nothing. Returns the number of rows that would be rounded
// and throws when values cannot be converted. Blob to text either passes with 0 or throws, and
// type pairs not listed return 0 without a query.
int TZNMetaTable::CheckConvertible(const TZNField &declared, const TZNField &live)
{
    if (IsTextType(live.Fieldtype) && IsNumberType(declared.Fieldtype))
        return CheckTextToNumber(declared);
    if (IsNumberType(live.Fieldtype) && IsNumberType(declared.Fieldtype) && !live.isSameType(declared, false))
        return RowsChangedByCast(declared);
    if (IsBlobType(live.Fieldtype) && IsTextType(declared.Fieldtype))
        CheckBlobToText(declared, live);
    return 0;
}

// Always throws, so callers need no return after it. Its message promises an unchanged column, so
// call it only before the first statement that alters the column.
void TZNMetaTable::ThrowNotConvertible(const TZNField &declared, const QString &reason) const
{
    throw EZNSchemaError(Format(QStringLiteral("Das Feld %s der Tabelle %s kann nicht in %s umgewandelt werden: %s. "
                                               "Die Spalte bleibt unverändert."),
                                {declared.Fieldname(), TableName, declared.GetSQLType(), reason}));
}

// Reads each distinct text with its row count and judges it in the program. A text that needs
// rounding adds its whole group: "1.255" in 40 rows adds 40 when the new scale is 2. Unfit texts
// are gathered to the end, so the message can give their number.
int TZNMetaTable::CheckTextToNumber(const TZNField &declared)
{
    const QString column = SQLName(declared.Fieldname());
    std::unique_ptr<TZNDBQuery> query = Connection().ZNDBProvider()->GetZNDBQuery(
        QStringLiteral("select ") + column + QStringLiteral(", count(*) from ") + SQLName(TableName)
            + QStringLiteral(" where ") + column + QStringLiteral(" is not null group by ") + column,
        false);
    TDataSet &rows = query->Dataset();
    QStringList wrong;
    int rounded = 0;
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        const QString value = rows.Fields()[0].AsString().trimmed();
        // A blank text counts as no value; the cast in ChangeField turns it into NULL.
        if (value.isEmpty())
            continue;
        switch (TextAsNumber(value, declared)) {
        case TTextAsNumber::NoNumber: wrong << u'"' + value + u'"'; break;
        case TTextAsNumber::Rounded: rounded += rows.Fields()[1].AsInteger(); break;
        case TTextAsNumber::Fits: break;
        }
    }
    rows.Close();
    if (!wrong.isEmpty()) {
        // With seven unfit texts the message says 7, shows five and ends in an ellipsis. The
        // number counts groups of equal texts, not rows.
        const QString shown = QStringList(wrong.mid(0, 5)).join(QStringLiteral(", "))
                              + (wrong.size() > 5 ? QStringLiteral(", …") : QString());
        ThrowNotConvertible(declared,
                            Format(QStringLiteral("%d Werte sind keine passenden Zahlen (%s)"), {int(wrong.size()), shown}));
    }
    return rounded;
}

// The server compares each value with its own cast. Going to scale 1, 2.75 becomes 2.8 and is
// counted, while 2.50 equals 2.5 and is not. NULL compares as unknown and is left out.
int TZNMetaTable::RowsChangedByCast(const TZNField &declared)
{
    const QString column = SQLName(declared.Fieldname());
    std::unique_ptr<TZNDBQuery> query = Connection().ZNDBProvider()->GetZNDBQuery(
        QStringLiteral("select count(*) from ") + SQLName(TableName) + QStringLiteral(" where ") + column
            + QStringLiteral(" <> cast(") + column + QStringLiteral(" as ") + declared.GetSQLType() + u')',
        false);
    try {
        query->Dataset().Open();
    } catch (const EDatabaseError &e) {
        // A value too large for the new type makes the cast fail with this code, which becomes the
        // schema error below. Other database errors pass on unchanged.
        if (!e.HasCode(iscArithExcept))
            throw;
        ThrowNotConvertible(declared, QStringLiteral("Werte sind für den neuen Typ zu groß"));
    }
    const int changed = query->Dataset().Fields()[0].AsInteger();
    query->Dataset().Close();
    return changed;
}

void TZNMetaTable::CheckBlobToText(const TZNField &declared, const TZNField &live)
{
    // Memo blobs are measured in characters, other blobs in bytes. A value of exactly the declared
    // size passes, and NULL has no length and is not counted.
    const QString length = live.Fieldtype == znftMemo ? QStringLiteral("char_length") : QStringLiteral("octet_length");
    std::unique_ptr<TZNDBQuery> query = Connection().ZNDBProvider()->GetZNDBQuery(
        QStringLiteral("select count(*) from ") + SQLName(TableName) + QStringLiteral(" where ") + length + u'('
            + SQLName(declared.Fieldname()) + QStringLiteral(") > ") + QString::number(declared.Size),
        false);
    query->Dataset().Open();
    const int tooLong = query->Dataset().Fields()[0].AsInteger();
    query->Dataset().Close();
    if (tooLong > 0)
        ThrowNotConvertible(declared, Format(QStringLiteral("%d Einträge sind länger als %d Zeichen"),
                                             {tooLong, declared.Size}));
}

// Only an explicit yes returns true; "No" is the preselected button. On false ChangeFields leaves
// the column alone.
bool TZNMetaTable::ConfirmRounding(const TZNField &declared, const TZNField &live, int rows)
{
    AskFirstTime();
    const QString question =
        Format(kRoundingQuestion, {declared.Fieldname(), TableName, live.GetSQLType(), declared.GetSQLType(), rows});
    if (MsgBoxKeepingData(nullptr, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, mrNo) == mrYes) {
        Log(Format(QStringLiteral("Feld %s: die Werte von %d Datensätzen werden gerundet"), {declared.Fieldname(), rows}));
        return true;
    }
    Log(Format(QStringLiteral("Feld %s bleibt %s: die Werte von %d Datensätzen würden gerundet"),
               {declared.Fieldname(), live.GetSQLType(), rows}));
    return false;
}

// Changes a type by way of a second column: add the helper, fill it from valueExpression (SQL over
// the old column), drop the old column and give the helper its name. Keys and indices on the
// column must be gone before, or the server refuses the drop. The helper starts nullable because
// its rows are empty until the update. The new column ends up last in the table.
void TZNMetaTable::RebuildColumn(const TZNField &declared, const QString &valueExpression)
{
    const QString table = SQLName(TableName);
    const QString column = SQLName(declared.Fieldname());
    const QString temp = SQLName(kTempField);
    Exec(QStringLiteral("alter table ") + table + QStringLiteral(" add ") + temp + u' '
         + ColumnDefinition(declared, false));
    {
        // The original column is untouched: take the temporary one away again
        // (should that fail too, the next run drops it).
        TOnError dropTemporary([&] {
            Connection().ExecDDLSQL(QStringLiteral("alter table ") + table + QStringLiteral(" drop ") + temp);
        });
        // The guard ends with this block, since the swap below gives the helper the real name. If
        // the swap fails, ChangeFields clears the helper at the next check.
        Exec(QStringLiteral("update ") + table + QStringLiteral(" set ") + temp + u'=' + valueExpression);
    }
    // Dropping the old column and naming the new one go together, so no
    // moment exists in which the values live only in the temporary column.
    Connection().ExecDDLTransaction({QStringLiteral("alter table ") + table + QStringLiteral(" drop ") + column,
                                     QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + temp
                                         + QStringLiteral(" to ") + column});
    // Blank texts that the cast made NULL receive their filler here, so "set not null" does not
    // fail on them.
    if (declared.isNotNull) {
        FillNulls(declared);
        Exec(QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + column + QStringLiteral(" set not null"));
    }
    if (!declared.AfterCreateSQL.trimmed().isEmpty())
        Exec(declared.AfterCreateSQL);
}

// Conversions between kinds go through RebuildColumn, which also handles NOT NULL; the rest is
// altered in place. CheckConvertible and DropFieldDependency must have run before. live takes over
// the declaration only after the statements have succeeded.
void TZNMetaTable::ChangeField(const TZNField &declared, TZNField &live)
{
    Log(QStringLiteral("Feld ") + declared.Fieldname() + QStringLiteral(" wird geändert"));
    DropBlacklisted(declared.Fieldname(), true);
    const QString table = SQLName(TableName);
    const QString column = SQLName(declared.Fieldname());
    const bool typeKept = live.isSameType(declared, true);
    const int liveSize = live.Size;
    if (IsTextType(live.Fieldtype) && IsNumberType(declared.Fieldtype)) {
        // " 42 " becomes 42, and a blank text becomes NULL instead of failing the cast.
        RebuildColumn(declared, QStringLiteral("cast(nullif(trim(") + column + QStringLiteral("), '') as ")
                                    + declared.GetSQLType() + u')');
    } else if ((IsNumberType(live.Fieldtype) && IsNumberType(declared.Fieldtype) && !typeKept)
               || (IsBlobType(live.Fieldtype) && IsTextType(declared.Fieldtype))) {
        // The server changes few number types in place (not to a larger
        // scale, not to a smaller integer kind) and no blob into text; a new
        // column takes every kind alike.
        RebuildColumn(declared, QStringLiteral("cast(") + column + QStringLiteral(" as ") + declared.GetSQLType() + u')');
    } else {
        if (!typeKept)
            Exec(QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + column + QStringLiteral(" type ")
                 + declared.GetSQLType());
        // Comes after the type change, because the filler is chosen for the declared type.
        if (live.isNotNull != declared.isNotNull) {
            if (declared.isNotNull)
                FillNulls(declared);
            Exec(QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + column
                 + (declared.isNotNull ? QStringLiteral(" set not null") : QStringLiteral(" drop not null")));
        }
    }
    live.Assign(declared);
    if (typeKept)
        live.Size = liveSize; // a longer live column stays as long as it is
}

// Foreign keys that point at the column go first, because the server does not drop a primary or
// unique key that is still referenced. The table's own keys follow, then its indices. Each entry
// also leaves the meta data's lists. Nothing is created again here.
void TZNMetaTable::DropFieldDependency(const QString &fieldName, TZNTable &live)
{
    TZNMetaData *meta = MetaData();
    if (!meta)
        throw Exception(QStringLiteral("Kein ZNMetaData Verbindung!"));
    for (TZNTable &other : meta->Tables()) {
        for (int i = other.Keys.Count() - 1; i >= 0; --i) {
            // key refers into the list and must not be used after the Delete below.
            const TZNKey &key = other.Keys[i];
            if (key.KeyType != ktForeignKey || !SameName(key.Desttable, TableName)
                || !ContainsName(key.Destfields, fieldName))
                continue;
            Log(QStringLiteral("Key ") + key.Keyname + u'(' + other.TableName() + QStringLiteral(") wird entfernt"));
            DropExternKey(other.TableName(), key.Keyname);
            other.Keys.Delete(i);
        }
    }
    for (int i = live.Keys.Count() - 1; i >= 0; --i) {
        // A key over two fields goes as a whole even if only one of them is affected.
        if (!ContainsName(live.Keys[i].Fields, fieldName))
            continue;
        Log(QStringLiteral("Key ") + live.Keys[i].Keyname + QStringLiteral(" wird entfernt"));
        DropKey(live.Keys[i].Keyname);
        live.Keys.Delete(i);
    }
    for (int i = live.Indices.Count() - 1; i >= 0; --i) {
        if (!live.Indices[i].UsesColumn(fieldName))
            continue;
        Log(QStringLiteral("Index ") + live.Indices[i].Indexname + QStringLiteral(" wird entfernt"));
        DropIndex(live.Indices[i].Indexname);
        live.Indices.Delete(i);
    }
}

// Changes the database only; the caller removes the entry from the live fields. Keys and indices
// on the column are not handled here, so DropFieldDependency has to run first where there are
// such.
void TZNMetaTable::DropField(const QString &fieldName)
{
    DropBlacklisted(fieldName, false);
    // Every drop is logged, also the ones a change makes on its way.
    Log(QStringLiteral("Feld ") + fieldName + QStringLiteral(" wird gelöscht"));
    Exec(QStringLiteral("alter table ") + SQLName(TableName) + QStringLiteral(" drop ") + SQLName(fieldName));
}
