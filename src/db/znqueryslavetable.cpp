// The writes of one table of a table object's row.

#include "base/assertion.h"
#include "db/dataset.h"
#include "db/fieldfit.h"
#include "db/znprovider.h"
#include "db/zndbfields.h"
#include "db/znqueryslave.h"

#include "base/zdstr.h"

void TZNQuerySlaveField::Assign(const TZNQuerySlaveField &source)
{
    // Source and copy point at the same dataset field; neither owns it.
    Field = source.Field;
    ColumnName = source.ColumnName;
    PrimaryKey = source.PrimaryKey;
    Time = source.Time;
}

TZNQuerySlaveTable::TZNQuerySlaveTable(TZNQuerySlave *slave) : FSlave(slave) {}

TZNQuerySlaveTable::~TZNQuerySlaveTable() = default;

bool TZNQuerySlaveTable::IsMainTable() const
{
    // Decided by position in the slave's collection. A table without a slave is never the main
    // one, so its updates take the joined path.
    return FSlave && FSlave->SlaveTables().IndexOf(this) == 0;
}

void TZNQuerySlaveTable::UseStatements(const std::array<TZNDBQuery *, ZNStatementKindCount> &source,
                                       TZNDBProvider *provider)
{
    // Everything tied to the former provider is dropped before the new statements are taken. A
    // kind missing in the source stays null, which the write methods read as nothing to do.
    FProvider = provider;
    FOwnColumnUpdates.Clear();
    for (int kind = 0; kind < ZNStatementKindCount; ++kind) {
        const size_t k = size_t(kind);
        FOwnedStatements[k].reset();
        FStatements[k] = nullptr;
        if (!source[k])
            continue;
        // Borrowed pointers, valid as long as the model lives; the slave clears its tables when
        // the model goes.
        if (!provider) {
            FStatements[k] = source[k];
            continue;
        }
        // Prepared by the server on its first run, as the model's own.
        FOwnedStatements[k] = provider->GetZNDBQuery(source[k]->Get_Commandtext(), false);
        FStatements[k] = FOwnedStatements[k].get();
    }
}

void TZNQuerySlaveTable::LoadFromQueryTable(const TZNQueryTable &table, TZNDBProvider *provider)
{
    FTableName = table.TableName;
    std::array<TZNDBQuery *, ZNStatementKindCount> statements{};
    for (int kind = 0; kind < ZNStatementKindCount; ++kind)
        statements[size_t(kind)] = table.Statement(TZNStatementKind(kind));
    UseStatements(statements, provider);
    // Column updates follow the same rule as the statements: on a thread's provider the table's
    // own collection, otherwise the model's.
    FColumnUpdates = provider ? &FOwnColumnUpdates : &table.ColumnUpdates();

    FSlaveFields.Clear();
    // All of this belongs to the former field list. SavedValues in particular is indexed like
    // FSlaveFields, so the two must be reset together.
    KeyField = LinkField = TimeField = nullptr;
    SavedTime = QDateTime();
    SavedValues.clear();
    FKeyColumn.clear();
    FTimeColumn.clear();
    FMainUpdateTexts.clear();
    TDataSet *dataset = FSlave ? FSlave->FieldDataset() : nullptr;
    for (const TZNQueryField &modelField : table.Fields()) {
        if (modelField.NotUse())
            continue;
        TZNQuerySlaveField &field = FSlaveFields.Add();
        // A model field the dataset lacks still gets an entry with a null Field. Dropping it would
        // shift the positions by which SetFieldParams and RefreshJoin pair columns.
        field.Field = dataset ? dataset->FindField(modelField.FieldID()) : nullptr;
        field.ColumnName = modelField.FieldName;
        field.PrimaryKey = modelField.PrimaryKey;
        field.Time = modelField.Time;
        // The writes address a row through this single key column.
        if (field.PrimaryKey) {
            KeyField = field.Field;
            FKeyColumn = field.ColumnName;
        }
        if (field.Time) {
            TimeField = field.Field;
            FTimeColumn = field.ColumnName;
        }
    }
    // Only a joined table has a link, the row's column from which RefreshJoin takes the key to
    // read. If none is found, RefreshJoin does nothing.
    if (dataset && !table.IsMainTable() && !table.Fields().IsEmpty()) {
        const QString linkID = table.GetRefreshFieldID();
        LinkField = linkID.isEmpty() ? nullptr : dataset->FindField(linkID);
    }
}

void TZNQuerySlaveTable::Assign(const TZNQuerySlaveTable &source)
{
    FTableName = source.FTableName;
    FSlaveFields.Assign(source.FSlaveFields);
    KeyField = source.KeyField;
    LinkField = source.LinkField;
    TimeField = source.TimeField;
    SavedTime = source.SavedTime;
    SavedValues = source.SavedValues;
    // Copies on a provider are made anew from their texts, so each table owns its statements and
    // either one can be freed first.
    UseStatements(source.FStatements, source.FProvider);
    // Must not point at the source's own collection, which ends with the source. The model's
    // collection can be shared.
    FColumnUpdates = source.FProvider ? &FOwnColumnUpdates : source.FColumnUpdates;
    FKeyColumn = source.FKeyColumn;
    FTimeColumn = source.FTimeColumn;
    FMainUpdateTexts = source.FMainUpdateTexts;
}

bool TZNQuerySlaveTable::RowIsEmpty() const
{
    // Tells Update whether a join without partner was left alone or had something typed into it.
    // Columns without a dataset field do not count.
    for (const TZNQuerySlaveField &field : FSlaveFields)
        if (field.Field && !field.Field->IsNull())
            return false;
    return true;
}

void TZNQuerySlaveTable::SetFieldParams(TParams &params) const
{
    if (params.Count() < FSlaveFields.Count()) // the message is made only when it is needed: this runs per row
        Assert(false, QStringLiteral("Zu wenige Parameter in der Anweisung für Tabelle %1").arg(FTableName));
    // Parameter i receives slave field i, so the insert statement must name its columns in the
    // order of the model's used fields.
    for (int i = 0; i < FSlaveFields.Count(); ++i) {
        if (const TField *field = FSlaveFields[i].Field)
            CheckFitsColumn(*field);
        AssignParamValue(params[i], FSlaveFields[i].Field);
    }
}

// Reached when an update matched no row. That cannot show whether the row was changed or deleted,
// so the text names both.
void TZNQuerySlaveTable::RaiseChanged() const
{
    // The engine's own words follow the German lead, for whoever reads the diagnosis log.
    if (IsMainTable())
        throw EDSChangedException(QStringLiteral("Die Änderung wurde nicht gespeichert: Der Datensatz wurde inzwischen "
                                                 "von einem anderen Benutzer geändert oder gelöscht.\r\n"
                                                 "(Dataset changed)"));
    throw EDSChangedException(QStringLiteral("Die Änderung der Tabelle %1 wurde nicht gespeichert: Der Datensatz "
                                             "wurde inzwischen von einem anderen Benutzer geändert oder gelöscht.")
                                  .arg(FTableName));
}

void TZNQuerySlaveTable::Insert()
{
    TZNDBQuery *statement = FStatements[skInsert];
    if (!statement)
        return;
    SetFieldParams(statement->Params());
    statement->ExecSQL();
}

void TZNQuerySlaveTable::Update()
{
    // The prepared update only marks the table as one that is written; the SQL actually run is
    // built from the changed columns.
    if (!FStatements[skUpdate])
        return;
    // Without a key the update would change every row of the table.
    Assert(KeyField, QStringLiteral("Update ohne Schlüsselfeld in Tabelle %1").arg(FTableName));
    if (IsMainTable()) {
        UpdateMainRow();
        return;
    }
    // A joined row that does not exist (outer join without partner) has
    // nothing to write back; what was typed into its columns has no place.
    if (KeyField->IsNull()) {
        // Without a key and with all columns null there is nothing to save. One value typed into
        // such a row raises the exception, as it would otherwise be lost without notice.
        if (RowIsEmpty())
            return;
        throw EDSChangedException(QStringLiteral("Die Änderung der Tabelle %1 wurde nicht gespeichert: Zu dieser "
                                                 "Zeile gibt es keinen Datensatz der Tabelle %1.")
                                      .arg(FTableName));
    }
    UpdateJoinedRow();
}

std::vector<int> TZNQuerySlaveTable::ChangedColumns(bool withTime) const
{
    std::vector<int> changed;
    // Indexes come out in ascending order, so the same set of columns always gives an equal
    // vector, which MainUpdateText needs to find its text again.
    for (int f = 0; f < FSlaveFields.Count(); ++f) {
        const TZNQuerySlaveField &field = FSlaveFields[f];
        if (!field.Field || field.PrimaryKey || (field.Time && !withTime))
            continue;
        // Compared with the saved value in place: this runs per column of each posted row.
        const QVariant *saved = SavedValue(f);
        // Without saved values the field's OldValue stands in as the value read.
        if (saved ? field.Field->AsVariant() != *saved : field.Field->AsVariant() != field.Field->OldValue())
            changed.push_back(f);
    }
    return changed;
}

TZNDBQuery &TZNQuerySlaveTable::ColumnUpdate(const QString &sql)
{
    // Provider and collection belong together: a table with its own provider uses its own
    // collection, any other the model's collection on the slave's provider.
    TZNDBProvider *provider = FProvider ? FProvider : (FSlave ? FSlave->ZNDBProvider() : nullptr);
    Assert(provider && FColumnUpdates,
           QStringLiteral("Keine Verbindung für die Änderung der Tabelle %1").arg(FTableName));
    return FColumnUpdates->Statement(*provider, sql);
}

const QString &TZNQuerySlaveTable::MainUpdateText(const std::vector<int> &changed, bool nullTime)
{
    // The null-stamp flag is part of the search because it changes the WHERE clause for the same
    // columns.
    for (const TMainUpdateText &text : FMainUpdateTexts)
        if (text.NullTime == nullTime && text.Changed == changed)
            return text.SQL;
    FMainUpdateTexts.push_back({changed, nullTime, BuildMainUpdateText(changed, nullTime)});
    // The reference points into the vector; a later call that adds a text may move it, so use it
    // before asking again.
    return FMainUpdateTexts.back().SQL;
}

QString TZNQuerySlaveTable::BuildMainUpdateText(const std::vector<int> &changed, bool nullTime) const
{
    // Columns A and B of table T with key ID and stamp TS give "update T set A=:C0, B=:C1 where
    // ID=:OLD_KEY and TS=:OLD_TIME". UpdateMainRow fills the parameters by position, so a change
    // of order here needs the same change there.
    QString sql = QStringLiteral("update ") + FTableName + QStringLiteral(" set ");
    if (changed.empty()) {
        // Nothing to write: the key set to itself still finds out whether the
        // row is there and unchanged, and fires the table's triggers as any save.
        sql += FKeyColumn + QStringLiteral("=:C0");
    } else {
        for (size_t i = 0; i < changed.size(); ++i) {
            if (i > 0)
                sql += QStringLiteral(", ");
            sql += FSlaveFields[changed[i]].ColumnName + QStringLiteral("=:C") + QString::number(i);
        }
    }
    sql += QStringLiteral(" where ") + FKeyColumn + QStringLiteral("=:OLD_KEY");
    // A stored NULL stamp never equals a parameter: such rows are matched with "is null".
    if (TimeField)
        sql += QStringLiteral(" and ") + FTimeColumn
               + (nullTime ? QStringLiteral(" is null") : QStringLiteral("=:OLD_TIME"));
    return sql;
}

void TZNQuerySlaveTable::UpdateMainRow()
{
    const std::vector<int> changed = ChangedColumns(true);
    // SaveTime must have run before: a stamp never saved looks like a NULL one, and a row that has
    // a stamp then matches nothing and is reported as changed.
    const bool nullTime = TimeField && SavedTime.isNull();
    const QString &sql = MainUpdateText(changed, nullTime);
    TZNDBQuery &statement = ColumnUpdate(sql);
    TParams &params = statement.Params();
    int p = 0;
    // Fills the :C0 of the key set to itself, the only assignment when no column changed.
    if (changed.empty())
        AssignParamValue(params[p++], KeyField);
    for (const int f : changed) {
        CheckFitsColumn(*FSlaveFields[f].Field);
        AssignParamValue(params[p++], FSlaveFields[f].Field);
    }
    // The row is found by the key the field holds now, so the key must not have been altered since
    // the row was read.
    AssignParamValue(params[p++], KeyField);
    // With a NULL stamp the text has no :OLD_TIME, and p would lie past the last parameter. The
    // saved stamp is bound, not the field, which may already hold the new one.
    if (TimeField && !nullTime) {
        TParam &param = params[p];
        param.SetDataType(TFieldType::ftTimeStamp);
        param.SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(SavedTime));
    }
    if (statement.ExecSQL() == 0)
        RaiseChanged();
}

void TZNQuerySlaveTable::UpdateJoinedRow()
{
    // The stamp is left out here, so a joined row with no other change sends no statement at all,
    // unlike the main row.
    const std::vector<int> changed = ChangedColumns(false);
    if (changed.empty())
        return;
    QStringList assignments;
    QStringList checks;
    for (size_t i = 0; i < changed.size(); ++i) {
        const QString &column = FSlaveFields[changed[i]].ColumnName;
        assignments << column + QStringLiteral("=:C%1").arg(i);
        // "is not distinct from" treats two NULLs as equal, so a column read as NULL needs no text
        // of its own as the main table's stamp does.
        checks << column + QStringLiteral(" is not distinct from :O%1").arg(i);
    }
    // The row must still hold what was read in the columns written: another
    // user's change to the same column is not overwritten, one to any other
    // column (its stamp included, which every save sets) is kept.
    const QString sql = QStringLiteral("update %1 set %2 where %3=:OLD_KEY and %4")
                            .arg(FTableName, assignments.join(QStringLiteral(", ")), FKeyColumn,
                                 checks.join(QStringLiteral(" and ")));
    TZNDBQuery &statement = ColumnUpdate(sql);
    TParams &params = statement.Params();
    int p = 0;
    // The parameters follow the text: new values, key, values read. Two changed columns make five,
    // in the order C0, C1, OLD_KEY, O0, O1.
    for (const int f : changed) {
        CheckFitsColumn(*FSlaveFields[f].Field);
        AssignParamValue(params[p++], FSlaveFields[f].Field);
    }
    AssignParamValue(params[p++], KeyField);
    for (const int f : changed)
        AssignParamValue(params[p++], FSlaveFields[f].Field, ValueRead(f));
    if (statement.ExecSQL() == 0)
        RaiseChanged();
}

void TZNQuerySlaveTable::Delete()
{
    TZNDBQuery *statement = FStatements[skDelete];
    if (!statement)
        return;
    // Only the main table's row may be deleted; a joined table that reaches this point has a
    // statement it should not have.
    Assert(IsMainTable(), QStringLiteral("Delete in Query!"));
    Assert(statement->Params().Count() > 0 && KeyField,
           QStringLiteral("Delete ohne Schlüsselfeld in Tabelle %1").arg(FTableName));
    AssignParamValue(statement->Params()[0], KeyField);
    // The number of rows is not looked at, so a row already gone raises no error here.
    statement->ExecSQL();
}

int TZNQuerySlaveTable::Lock()
{
    TZNDBQuery *statement = FStatements[skLock];
    // A table without lock statement is not written: it counts as locked.
    if (!statement)
        return 1;
    // A joined row that does not exist (outer join without partner) has nothing to lock.
    if (!IsMainTable() && KeyField && KeyField->IsNull())
        return 1;
    Assert(statement->Params().Count() > 1 && KeyField,
           QStringLiteral("Lock ohne Schlüsselfeld in Tabelle %1").arg(FTableName));
    // The lock statement takes the key in two places, and both get the same value. The row count
    // returned is 0 when the row no longer exists.
    AssignParamValue(statement->Params()[0], KeyField);
    AssignParamValue(statement->Params()[1], KeyField);
    return statement->ExecSQL();
}

int TZNQuerySlaveTable::LockKey(const QVariant &key)
{
    // The key comes from the caller, so neither KeyField nor a loaded row is needed. As in Lock, a
    // table without the statement counts as locked.
    TZNDBQuery *statement = FStatements[skLock];
    if (!statement)
        return 1;
    Assert(statement->Params().Count() > 1, QStringLiteral("Lock ohne Schlüsselfeld in Tabelle %1").arg(FTableName));
    statement->Params()[0].SetValue(key);
    statement->Params()[1].SetValue(key);
    return statement->ExecSQL();
}

void TZNQuerySlaveTable::RefreshJoin()
{
    TZNDBQuery *statement = FStatements[skRefresh];
    if (!statement || !LinkField)
        return;
    TDataSet &result = statement->Dataset();
    result.Close();
    // No link means no partner: the joined columns are emptied without asking the database, and
    // those already null are not touched.
    if (LinkField->IsNull()) {
        for (const TZNQuerySlaveField &field : FSlaveFields)
            if (field.Field && !field.Field->IsNull())
                field.Field->Clear();
        return;
    }
    AssignParamValue(statement->Params()[0], LinkField);
    try {
        result.Open();
        const bool found = !result.IsEmpty();
        for (int i = 0; i < FSlaveFields.Count(); ++i) {
            TField *field = FSlaveFields[i].Field;
            if (!field)
                continue;
            // Column i of the refresh select belongs to slave field i. If the linked row is not
            // found, or the select has fewer columns, the field is emptied so that no value of the
            // former partner remains.
            if (found && i < result.FieldCount())
                AssignFieldValue(*field, result.Fields()[i]);
            else if (!field->IsNull())
                field->Clear();
        }
    } catch (...) {
        // The statement may be the model's and shared with other objects, so its result must not
        // stay open after a failure.
        result.Close();
        throw;
    }
    result.Close();
}

void TZNQuerySlaveTable::SaveTime()
{
    SavedTime = TimeField && !TimeField->IsNull() ? TimeField->AsDateTime() : QDateTime();
    SavedValues.clear();
    SavedValues.reserve(size_t(FSlaveFields.Count()));
    // One entry per slave field, with an empty value where the dataset has no field, so that an
    // index from ChangedColumns fits SavedValues too.
    for (int i = 0; i < FSlaveFields.Count(); ++i) {
        const TField *field = FSlaveFields[i].Field;
        SavedValues.push_back(field ? field->AsVariant() : QVariant());
    }
}

QVariant TZNQuerySlaveTable::ValueRead(int index) const
{
    // The row may have been read again since the dataset went into edit mode:
    // what was saved as editing began is what the user saw.
    const QVariant *saved = SavedValue(index);
    // Needs a non-null Field for the fallback; the indexes come from ChangedColumns, which leaves
    // out columns without one.
    return saved ? *saved : FSlaveFields[index].Field->OldValue();
}

const QVariant *TZNQuerySlaveTable::SavedValue(int index) const
{
    // Null until SaveTime has run since the last load. The pointer reaches into SavedValues and
    // holds only until that list is filled or cleared again.
    return size_t(index) < SavedValues.size() ? &SavedValues[size_t(index)] : nullptr;
}
