// The column steps of the schema check for one declared table: creating the
// table and missing columns, changing columns with their values kept,
// dropping surplus columns and what depends on a column.

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znprovider.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QString kTempField = QStringLiteral("ZNTEMPFIELD");

// What an empty row receives when its column becomes NOT NULL.
QString Filler(const TZNField &field)
{
    if (!field.DefaultValue.isEmpty())
        return field.DefaultValue;
    if (IsDateTimeType(field.Fieldtype))
        return QStringLiteral("'now'");
    if (IsNumberType(field.Fieldtype))
        return QStringLiteral("0");
    return QStringLiteral("''");
}

// True when the server's CAST turns the text into the number without loss:
// whole numbers in range for the integer kinds, plain decimals ("-12.5")
// whose integer part fits for numeric and decimal, and any number the C
// locale reads for the floating kinds.
bool ConvertsToNumber(const QString &text, const TZNField &target)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]*)(\\.[0-9]*)?$"));
    switch (target.Fieldtype) {
    case znftSmallint:
    case znftInteger: {
        if (!whole.match(text).hasMatch())
            return false;
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        const qlonglong limit = target.Fieldtype == znftSmallint ? 32767 : 2147483647;
        return ok && value <= limit && value >= -limit - 1;
    }
    case znftNumeric:
    case znftDecimal: {
        const QRegularExpressionMatch match = decimal.match(text);
        if (!match.hasMatch() || text == u"." || text.endsWith(u'-') || text.endsWith(u'+'))
            return false;
        QString integerPart = match.captured(1);
        while (integerPart.startsWith(u'0'))
            integerPart.remove(0, 1);
        return integerPart.size() <= target.Precision - target.Scale;
    }
    default: {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value);
    }
    }
}

} // namespace

// ---- columns ------------------------------------------------------------------------------------

void TZNMetaTable::ChangeFields()
{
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
            CheckConvertible(declared, *column);
            DropFieldDependency(declared.Fieldname(), *live);
            ChangeField(declared, *column);
        }
    }
    for (int i = live->Fields.Count() - 1; i >= 0; --i) {
        const QString name = live->Fields[i].Fieldname();
        const TZNField *declared = Fields.Find(name);
        if (declared && !declared->Deleted)
            continue;
        if (AskDropFields)
            AskDrop(Format(ZNMetaConnection()->DeleteFieldMsg, {name, TableName}), AskDropFields, CanDropFields);
        if (CanDropFields) {
            DropFieldDependency(name, *live);
            DropField(name);
            live->Fields.Delete(i);
        }
    }
}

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
    if (!declared.AfterCreateSQL.trimmed().isEmpty())
        Exec(declared.AfterCreateSQL);
    FieldCreated = true;
}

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
            try {
                Connection().ExecDDLSQL(statement);
            } catch (const EDatabaseError &) {
                // it is a procedure or a trigger, not both, or it is gone already
            }
        }
    }
}

void TZNMetaTable::CheckConvertible(const TZNField &declared, const TZNField &live)
{
    const QString column = SQLName(declared.Fieldname());
    if (IsTextType(live.Fieldtype) && IsNumberType(declared.Fieldtype)) {
        std::unique_ptr<TZNDBQuery> query = Connection().ZNDBProvider()->GetZNDBQuery(
            QStringLiteral("select distinct ") + column + QStringLiteral(" from ") + SQLName(TableName)
                + QStringLiteral(" where ") + column + QStringLiteral(" is not null"),
            false);
        TDataSet &rows = query->Dataset();
        QStringList wrong;
        for (rows.Open(); !rows.Eof(); rows.Next()) {
            const QString value = rows.Fields()[0].AsString().trimmed();
            if (!value.isEmpty() && !ConvertsToNumber(value, declared))
                wrong << u'"' + value + u'"';
        }
        rows.Close();
        if (!wrong.isEmpty())
            throw EZNSchemaError(Format(
                QStringLiteral("Das Feld %s der Tabelle %s kann nicht in %s umgewandelt werden: %d Werte sind keine "
                               "passenden Zahlen (%s). Die Spalte bleibt unverändert."),
                {declared.Fieldname(), TableName, declared.GetSQLType(), int(wrong.size()),
                 QStringList(wrong.mid(0, 5)).join(QStringLiteral(", ")) + (wrong.size() > 5 ? QStringLiteral(", …") : QString())}));
    } else if (IsBlobType(live.Fieldtype) && IsTextType(declared.Fieldtype)) {
        const QString length = live.Fieldtype == znftMemo ? QStringLiteral("char_length") : QStringLiteral("octet_length");
        std::unique_ptr<TZNDBQuery> query = Connection().ZNDBProvider()->GetZNDBQuery(
            QStringLiteral("select count(*) from ") + SQLName(TableName) + QStringLiteral(" where ") + length + u'('
                + column + QStringLiteral(") > ") + QString::number(declared.Size),
            false);
        query->Dataset().Open();
        const int tooLong = query->Dataset().Fields()[0].AsInteger();
        query->Dataset().Close();
        if (tooLong > 0)
            throw EZNSchemaError(Format(
                QStringLiteral("Das Feld %s der Tabelle %s kann nicht in %s umgewandelt werden: %d Einträge sind "
                               "länger als %d Zeichen. Die Spalte bleibt unverändert."),
                {declared.Fieldname(), TableName, declared.GetSQLType(), tooLong, declared.Size}));
    }
}

void TZNMetaTable::RebuildColumn(const TZNField &declared, const QString &valueExpression)
{
    const QString table = SQLName(TableName);
    const QString column = SQLName(declared.Fieldname());
    const QString temp = SQLName(kTempField);
    Exec(QStringLiteral("alter table ") + table + QStringLiteral(" add ") + temp + u' '
         + ColumnDefinition(declared, false));
    try {
        Exec(QStringLiteral("update ") + table + QStringLiteral(" set ") + temp + u'=' + valueExpression);
    } catch (const EDatabaseError &) {
        // The original column is untouched: take the temporary one away again.
        try {
            Connection().ExecDDLSQL(QStringLiteral("alter table ") + table + QStringLiteral(" drop ") + temp);
        } catch (const EDatabaseError &) {
            // the next run drops it
        }
        throw;
    }
    // Dropping the old column and naming the new one go together, so no
    // moment exists in which the values live only in the temporary column.
    Connection().ExecDDLTransaction({QStringLiteral("alter table ") + table + QStringLiteral(" drop ") + column,
                                     QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + temp
                                         + QStringLiteral(" to ") + column});
    if (declared.isNotNull) {
        FillNulls(declared);
        Exec(QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + column + QStringLiteral(" set not null"));
    }
    if (!declared.AfterCreateSQL.trimmed().isEmpty())
        Exec(declared.AfterCreateSQL);
}

void TZNMetaTable::ChangeField(const TZNField &declared, TZNField &live)
{
    Log(QStringLiteral("Feld ") + declared.Fieldname() + QStringLiteral(" wird geändert"));
    DropBlacklisted(declared.Fieldname(), true);
    const QString table = SQLName(TableName);
    const QString column = SQLName(declared.Fieldname());
    const bool typeKept = live.isSameType(declared, true);
    const int liveSize = live.Size;
    if (IsTextType(live.Fieldtype) && IsNumberType(declared.Fieldtype)) {
        RebuildColumn(declared, QStringLiteral("cast(nullif(trim(") + column + QStringLiteral("), '') as ")
                                    + declared.GetSQLType() + u')');
    } else if (IsBlobType(live.Fieldtype) && IsTextType(declared.Fieldtype)) {
        RebuildColumn(declared, QStringLiteral("cast(") + column + QStringLiteral(" as ") + declared.GetSQLType() + u')');
    } else {
        if (!typeKept)
            Exec(QStringLiteral("alter table ") + table + QStringLiteral(" alter ") + column + QStringLiteral(" type ")
                 + declared.GetSQLType());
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

void TZNMetaTable::DropFieldDependency(const QString &fieldName, TZNTable &live)
{
    TZNMetaData *meta = MetaData();
    if (!meta)
        throw Exception(QStringLiteral("Kein ZNMetaData Verbindung!"));
    for (TZNTable &other : meta->Tables()) {
        for (int i = other.Keys.Count() - 1; i >= 0; --i) {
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
        if (!ContainsName(live.Keys[i].Fields, fieldName))
            continue;
        Log(QStringLiteral("Key ") + live.Keys[i].Keyname + QStringLiteral(" wird entfernt"));
        DropKey(live.Keys[i].Keyname);
        live.Keys.Delete(i);
    }
    for (int i = live.Indices.Count() - 1; i >= 0; --i) {
        if (!ContainsName(live.Indices[i].Fields, fieldName))
            continue;
        Log(QStringLiteral("Index ") + live.Indices[i].Indexname + QStringLiteral(" wird entfernt"));
        DropIndex(live.Indices[i].Indexname);
        live.Indices.Delete(i);
    }
}

void TZNMetaTable::DropField(const QString &fieldName)
{
    DropBlacklisted(fieldName, false);
    // Every drop is logged, also the ones a change makes on its way.
    Log(QStringLiteral("Feld ") + fieldName + QStringLiteral(" wird gelöscht"));
    Exec(QStringLiteral("alter table ") + SQLName(TableName) + QStringLiteral(" drop ") + SQLName(fieldName));
}
