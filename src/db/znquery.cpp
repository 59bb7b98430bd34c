/*
 * Turns a model of tables, fields and joins into SQL text and keeps the statement wrappers that
 * run it. Prepare is the way in: under a lock it calls Generate, which assigns the field
 * identifiers and builds the select list, the statements of each table, the FROM clause and the
 * re-read by key, and then it gives the texts their wrappers from the provider. The first table in
 * the collection is the main one and supplies the key for the re-read. The model also keeps
 * callbacks of its clients and a pool of idle objects, and deals with both first when it is
 * destroyed.
 */
#include "db/znquery.h"

#include "base/assertion.h"
#include "base/zdstr.h"
#include "db/znprovider.h"
#include "db/znqueryinternalfields.h"
#include "db/znquerypool.h"

#include <QSet>

// ---- TZNQueryField --------------------------------------------------------------

QString TZNQueryField::GetDefName() const
{
    if (!FTable)
        return FieldName;
    return FTable->GetAliasOrTablename() + u'.' + FieldName;
}

void TZNQueryField::Assign(const TZNQueryField &source)
{
    // FTable, FFieldID and FMetaField are not copied: the field stays with its own table, and its
    // identifier comes from GenFieldIDs.
    FieldName = source.FieldName;
    Aliasname = source.Aliasname;
    Nickname = source.Nickname;
    PrimaryKey = source.PrimaryKey;
    FieldChanged = source.FieldChanged;
    Time = source.Time;
    Mark = source.Mark;
    Inaktiv = source.Inaktiv;
    Displaylabel = source.Displaylabel;
    DisplayWidth = source.DisplayWidth;
    Ignore = source.Ignore;
    VirtualGetSet = source.VirtualGetSet;
    Visible = source.Visible;
}

// ---- TZNQueryFields -------------------------------------------------------------

TZNQueryField *TZNQueryFields::Find(const QString &name) const
{
    for (TZNQueryField &field : *this)
        if (SameText(field.FieldName, name))
            return &field;
    return nullptr;
}

int TZNQueryFields::ActiveCount() const
{
    int count = 0;
    for (const TZNQueryField &field : *this)
        if (!field.NotUse())
            ++count;
    return count;
}

QString TZNQueryFields::GetCommaText(const QString &prefix) const
{
    QStringList entries;
    for (const TZNQueryField &field : *this) {
        if (field.NotUse())
            continue;
        QString entry = field.GetDefName();
        // With prefix ART the field BEZEICHNUNG of the table alias ART becomes "ART.BEZEICHNUNG
        // ARTBEZEICHNUNG"; with neither prefix nor alias the entry is just "ARTEAN.EAN".
        if (!field.Aliasname.isEmpty() || !prefix.isEmpty())
            entry += u' ' + prefix + (field.Aliasname.isEmpty() ? field.FieldName : field.Aliasname);
        entries << entry;
    }
    return entries.join(QStringLiteral(", "));
}

// ---- TZNQueryTable --------------------------------------------------------------

TZNQueryTable::TZNQueryTable(TZNQuery *query) : FQuery(query), FFields(this) {}

TZNQueryTable::~TZNQueryTable() = default;

TZNQueryField &TZNQueryTable::AddField(const QString &fieldName, const QString &aliasname)
{
    TZNQueryField &field = FFields.Add();
    field.FieldName = fieldName;
    field.Aliasname = aliasname;
    return field;
}

TZNQueryField &TZNQueryTable::AddKeyField(const QString &fieldName)
{
    TZNQueryField &field = AddField(fieldName);
    field.PrimaryKey = true;
    return field;
}

TZNQueryField &TZNQueryTable::AddTimeField(const QString &fieldName)
{
    TZNQueryField &field = AddField(fieldName);
    field.Time = true;
    return field;
}

TZNQueryTable &TZNQueryTable::AddFields(const QStringList &fieldNames)
{
    for (const QString &name : fieldNames)
        AddField(name);
    return *this;
}

QStringList TZNQueryTable::UsedColumnNames() const
{
    QStringList names;
    for (const TZNQueryField &field : FFields)
        if (!field.NotUse())
            names << field.FieldName;
    return names;
}

void TZNQueryTable::Generate()
{
    // Old texts go first, so a table whose fields are all unused ends without statements and
    // Prepare frees their wrappers.
    for (QString &text : FSQL)
        text.clear();
    FUpdateNullTimeSQL.clear();

    const QStringList columns = UsedColumnNames();
    if (columns.isEmpty())
        return;
    const TZNQueryField *key = GetKeyField();
    const QString keyCondition = key ? QStringLiteral(" where %1=:%1").arg(key->FieldName) : QString();

    if (WritesRows()) {
        // For ARTEAN with the key LFDNR and the field EAN this gives "insert into ARTEAN(LFDNR,
        // EAN) values (:LFDNR, :EAN)" and "update ARTEAN set LFDNR=:LFDNR, EAN=:EAN where
        // LFDNR=:Old_LFDNR".
        QStringList values, assignments;
        for (const QString &column : columns) {
            values << u':' + column;
            assignments << column + QStringLiteral("=:") + column;
        }
        FSQL[skInsert] = QStringLiteral("insert into %1(%2) values (%3)")
                             .arg(TableName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        FSQL[skUpdate] = QStringLiteral("update %1 set %2").arg(TableName, assignments.join(QStringLiteral(", ")));
        if (key) {
            const QString &k = key->FieldName;
            // The key is also among the assigned columns, so the condition needs a parameter of
            // its own for the value the row has in the database.
            FSQL[skUpdate] += QStringLiteral(" where %1=:Old_%1").arg(k);
            if (const TZNQueryField *time = GetTimeField()) {
                // This text must be taken before the time condition is added below, or it would
                // ask for a NULL stamp and an equal one at once and match no row.
                FUpdateNullTimeSQL = FSQL[skUpdate] + QStringLiteral(" and %1 IS NULL").arg(time->FieldName);
                FSQL[skUpdate] += QStringLiteral(" and %1=:Old_%1").arg(time->FieldName);
            }
            FSQL[skDelete] = QStringLiteral("delete from ") + TableName + keyCondition;
            // With the same value in both parameters this writes the key back to itself, which
            // makes Firebird hold the row for the transaction while its columns keep their values.
            FSQL[skLock] = QStringLiteral("update %1 set %2=:%2 where %2=:Old_%2").arg(TableName, k);
        }
        // Joined tables are only ever updated.
        if (!IsMainTable()) {
            FSQL[skInsert].clear();
            FSQL[skDelete].clear();
        }
    }
    // A joined table that writes nothing back gets its re-read too; no alias is needed because
    // this table is read alone.
    FSQL[skRefresh] = QStringLiteral("Select %1 from %2").arg(columns.join(QStringLiteral(", ")), TableName) + keyCondition;
}

void TZNQueryTable::Prepare(TZNDBProvider &provider)
{
    // Updates built for the former columns or connection must not outlive the change of
    // statements.
    FColumnUpdates.Clear();
    for (int kind = 0; kind < ZNStatementKindCount; ++kind) {
        const QString &text = FSQL[size_t(kind)];
        std::unique_ptr<TZNDBQuery> &statement = FStatements[size_t(kind)];
        if (text.isEmpty()) {
            statement.reset();
            continue;
        }
        // An existing wrapper only gets the new text and stays on the provider that made it, so
        // after a change of provider FreeStatements has to run first.
        if (!statement)
            statement = provider.GetZNDBQuery(text, false);
        statement->Set_Commandtext(text);
    }
}

void TZNQueryTable::PrepareOnServer()
{
    for (const std::unique_ptr<TZNDBQuery> &statement : FStatements)
        if (statement)
            statement->Set_Prepared(true);
}

void TZNQueryTable::FreeStatements()
{
    // The texts in FSQL stay, so a later Prepare can make the wrappers again without Generate.
    FColumnUpdates.Clear();
    for (auto &statement : FStatements)
        statement.reset();
}

TZNQueryField *TZNQueryTable::GetKeyField() const
{
    for (TZNQueryField &field : FFields)
        if (field.PrimaryKey)
            return &field;
    return nullptr;
}

TZNQueryField *TZNQueryTable::GetTimeField() const
{
    TZNQueryField *result = nullptr;
    for (TZNQueryField &field : FFields)
        if (field.Time && !field.NotUse())
            result = &field;
    return result;
}

QString TZNQueryTable::GetRefreshFieldID() const
{
    if (FFields.IsEmpty() || !FQuery)
        return QString();
    QString tableName, fieldName;
    // For a join with lonTable ARTEAN and lonField ARTIKELLFDNR, FillBack 1 leads to the
    // identifier ARTIKELLFDNR when ARTEAN has no prefix. The result is empty when the table or
    // field is not found, and until GenFieldIDs has run.
    if (FillBack == 1) {
        tableName = lonTable;
        fieldName = lonField;
    } else if (FillBack == 2) {
        tableName = ronTable;
        fieldName = ronField;
    } else {
        return QString();
    }
    const TZNQueryTable *table = FQuery->Tables().FindAliasOrTable(tableName);
    const TZNQueryField *field = table ? table->Fields().Find(fieldName) : nullptr;
    return field ? field->FieldID() : QString();
}

QString TZNQueryTable::GetAliasOrTablename() const
{
    return Aliasname.isEmpty() ? TableName : Aliasname;
}

QString TZNQueryTable::GetDefName() const
{
    return Aliasname.isEmpty() ? TableName : TableName + u' ' + Aliasname;
}

bool TZNQueryTable::IsMainTable() const
{
    // Only the position counts, whatever the SelectType; a table without a model is not a main
    // table.
    return FQuery && FQuery->Tables().IndexOf(this) == 0;
}

void TZNQueryTable::Assign(const TZNQueryTable &source)
{
    TableName = source.TableName;
    Aliasname = source.Aliasname;
    Nickname = source.Nickname;
    Prefix = source.Prefix;
    SelectType = source.SelectType;
    lonTable = source.lonTable;
    lonField = source.lonField;
    ronTable = source.ronTable;
    ronField = source.ronField;
    JoinAddon = source.JoinAddon;
    TabChanged = source.TabChanged;
    LookNewFields = source.LookNewFields;
    LookAllFields = source.LookAllFields;
    WriteBack = source.WriteBack;
    FillBack = source.FillBack;
    FFields.Assign(source.FFields);
    TZNDBProvider *provider = FQuery ? FQuery->ZNDBProvider() : nullptr;
    if (provider)
        Prepare(*provider);
    else
        FreeStatements();
}

// ---- TZNQueryTables -------------------------------------------------------------

TZNQueryTable *TZNQueryTables::FindAliasOrTable(const QString &name) const
{
    // A table with an alias is not found by its TableName, which keeps two uses of one table
    // apart.
    for (TZNQueryTable &table : *this)
        if (SameText(table.GetAliasOrTablename(), name))
            return &table;
    return nullptr;
}

TZNQueryTable *TZNQueryTables::FindPrefix(const QString &name) const
{
    for (TZNQueryTable &table : *this)
        if (SameText(table.Prefix, name))
            return &table;
    return nullptr;
}

QString TZNQueryTables::GetFieldsCommaText() const
{
    QStringList lists;
    for (const TZNQueryTable &table : *this) {
        const QString list = table.Fields().GetCommaText(table.Prefix);
        if (!list.isEmpty())
            lists << list;
    }
    return lists.join(QStringLiteral(", "));
}

// ---- TZNQuery -------------------------------------------------------------------

TZNQuery::TZNQuery(const QString &name)
    : Name(name), FTables(this), FInternalFields(std::make_unique<TZNQueryInternalFields>(this))
{
}

TZNQuery::~TZNQuery()
{
    // The idle objects hold the model's statements and notices.
    FPool.reset();
    // The callbacks run from a swapped-out list and outside the lock, because one that calls
    // RemoveFreeNotification would otherwise wait for a lock its own thread holds.
    decltype(FFreeNotifications) notifications;
    {
        const std::lock_guard lock(FFreeNotificationsLock);
        notifications.swap(FFreeNotifications);
    }
    for (auto &notification : notifications)
        notification.second();
    SetZNMetaConnection(nullptr);
    FRefreshQuery.reset();
}

TZNQueryTable &TZNQuery::AddTable(const QString &tableName, const QString &aliasname)
{
    TZNQueryTable &table = FTables.Add();
    table.TableName = tableName;
    table.Aliasname = aliasname;
    return table;
}

TZNQueryTable &TZNQuery::AddJoin(TZNSelectType type, const QString &tableName, const QString &aliasname,
                                 const QString &lonTable, const QString &lonField, const QString &ronTable,
                                 const QString &ronField)
{
    TZNQueryTable &table = AddTable(tableName, aliasname);
    // AddTable leaves the default stFrom, which would list the table with a comma instead of
    // joining it.
    table.SelectType = type;
    table.lonTable = lonTable;
    table.lonField = lonField;
    table.ronTable = ronTable;
    table.ronField = ronField;
    return table;
}

void TZNQuery::GenFieldIDs()
{
    // Identifiers are unique over the whole model, so one set spans all tables. With no prefix or
    // alias a second LFDNR becomes LFDNR_1 and a third LFDNR_2; the order of tables and fields
    // therefore decides which one gets the plain name.
    QSet<QString> given;
    for (TZNQueryTable &table : FTables) {
        const QString prefix = AnsiUpperCase(table.Prefix);
        for (TZNQueryField &field : table.Fields()) {
            if (field.NotUse())
                continue;
            const QString base =
                prefix + AnsiUpperCase(field.Aliasname.isEmpty() ? field.FieldName : field.Aliasname);
            QString id = base;
            for (int n = 1; given.contains(id); ++n)
                id = base + u'_' + QString::number(n);
            field.FFieldID = id;
            given.insert(id);
        }
    }
}

namespace {

QString JoinWord(TZNSelectType type)
{
    switch (type) {
    case TZNSelectType::stInnerJoin:
        return QStringLiteral("join ");
    case TZNSelectType::stLeftOuterJoin:
        return QStringLiteral("left outer join ");
    case TZNSelectType::stRightOuterJoin:
        return QStringLiteral("right outer join ");
    // stFrom and stNone have no join word; FromTextOf takes the empty text as the sign to skip the
    // table in its join pass.
    default:
        return QString();
    }
}

} // namespace

QString TZNQuery::FromTextOf(const std::vector<bool> &joined) const
{
    // The comma tables come first and the joins follow in collection order, wherever the tables
    // stand. ARTEAN with ARTIKEL joined as ART gives "ARTEAN left outer join ARTIKEL ART on
    // ARTEAN.ARTIKELLFDNR=ART.LFDNR ".
    QString text;
    for (const TZNQueryTable &table : FTables)
        if (table.SelectType == TZNSelectType::stFrom)
            text += table.GetDefName() + u',';
    // The last comma becomes the blank that parts the list from the first join.
    if (!text.isEmpty())
        text[text.size() - 1] = u' ';
    // The vector must hold a flag for each table, in collection order; the flags of comma tables
    // are not looked at.
    for (int i = 0; i < FTables.Count(); ++i) {
        const TZNQueryTable &table = FTables[i];
        const QString join = JoinWord(table.SelectType);
        if (join.isEmpty() || !joined[size_t(i)])
            continue;
        text += join + table.GetDefName() + QStringLiteral(" on ") + table.lonTable + u'.' + table.lonField + u'='
                + table.ronTable + u'.' + table.ronField + u' ';
        if (!table.JoinAddon.isEmpty())
            text += QStringLiteral("and ") + table.JoinAddon + u' ';
    }
    return text;
}

void TZNQuery::Generate()
{
    GenFieldIDs();
    FFieldsText.clear();
    FFromText.clear();
    FRefreshSQL.clear();
    if (FTables.IsEmpty())
        return;

    FFieldsText = FTables.GetFieldsCommaText();
    for (TZNQueryTable &table : FTables)
        table.Generate();
    FFromText = FromTextOf(std::vector<bool>(size_t(FTables.Count()), true));

    const TZNQueryTable &main = FTables[0];
    // Without a key on the main table there is no re-read text, and Prepare then drops the refresh
    // query. The column is qualified because a joined table may have one of the same name, as
    // ARTEAN.LFDNR and ART.LFDNR.
    if (const TZNQueryField *key = main.GetKeyField())
        FRefreshSQL = QStringLiteral("select ") + FFieldsText + QStringLiteral(" from ") + FFromText
                      + QStringLiteral(" where ") + main.GetAliasOrTablename() + u'.' + key->FieldName
                      + QStringLiteral("=:") + key->FieldName;
}

void TZNQuery::Prepare()
{
    if (FPrepared)
        return;
    const std::lock_guard<std::mutex> lock(FPrepareLock);
    // Another thread may have finished the work while this one waited for the lock.
    if (FPrepared)
        return;
    TZNDBProvider *provider = ZNDBProvider();
    if (!provider)
        throw EAssertionFailed(QStringLiteral("Die Abfrage %1 hat keine Datenbankverbindung.").arg(Name));
    Generate();
    if (FRefreshSQL.isEmpty()) {
        FRefreshQuery.reset();
    } else {
        if (!FRefreshQuery)
            FRefreshQuery = provider->GetZNDBQuery(FRefreshSQL, false);
        FRefreshQuery->Set_Commandtext(FRefreshSQL);
    }
    for (TZNQueryTable &table : FTables)
        table.Prepare(*provider);
    // Set last, because threads that see it skip the lock and use the texts and wrappers at once.
    // If anything above throws, it stays false and the next call starts again.
    FPrepared = true;
}

void TZNQuery::PrepareOnServer()
{
    Prepare();
    if (FRefreshQuery)
        FRefreshQuery->Set_Prepared(true);
    for (TZNQueryTable &table : FTables)
        table.PrepareOnServer();
}

// The model is shared: table objects of background threads (each on its own
// connection) register and leave while others do, and an entry lost to a race
// would leave a freed slave to be told at the model's end.
void TZNQuery::AddFreeNotification(const void *client, std::function<void()> onFree)
{
    const std::lock_guard lock(FFreeNotificationsLock);
    // A client that registers again replaces its entry, so it is told once and through its latest
    // callback. The pointer serves only as a key.
    std::erase_if(FFreeNotifications, [client](const auto &entry) { return entry.first == client; });
    FFreeNotifications.emplace_back(client, std::move(onFree));
}

void TZNQuery::RemoveFreeNotification(const void *client)
{
    const std::lock_guard lock(FFreeNotificationsLock);
    std::erase_if(FFreeNotifications, [client](const auto &entry) { return entry.first == client; });
}

// ---- the pool of idle table objects -----------------------------------------------

TZNQueryPool &TZNQuery::Pool()
{
    // The pool comes into being on first use, by taking an object as well as by dropping one.
    if (!FPool)
        FPool = std::make_unique<TZNQueryPool>();
    return *FPool;
}

IZNPoolItem *TZNQuery::GetFromPool(TZNDBProvider *provider, int poolKind)
{
    return Pool().GetFromPool(provider, poolKind);
}

bool TZNQuery::DropIntoPool(TZNDBProvider *provider, int poolKind, IZNPoolItem *object)
{
    return Pool().DropIntoPool(provider, poolKind, object);
}

void TZNQuery::FreePool()
{
    // A model that never pooled anything has no pool, and clearing must not create one.
    if (FPool)
        FPool->FreePool();
}

void TZNQuery::FreePoolFromZNDBProvider(TZNDBProvider *provider)
{
    if (FPool)
        FPool->FreePoolFromZNDBProvider(provider);
}

void TZNQuery::PoolLoadDisplayformat()
{
    if (FPool)
        FPool->PoolLoadDisplayformat();
}
