/*
 * Builds the select text of one table object from the model's column list and FROM clause plus the
 * object's own condition, order and row window, and passes writes, locks and re-reads on to the
 * slave tables. LoadFromQuery has to run first, with field dataset and query wrapper set, as it
 * fills the tables, field list and refresh query the rest relies on. Filters gather in
 * PendingWhere while the select reads Where, so GenFilter must come between them. Model and thread
 * provider are borrowed pointers; their free notifications drop whatever depends on them.
 */
#include "db/znqueryslave.h"

#include "base/assertion.h"
#include "base/onerror.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/zndbfields.h"
#include "db/znqueryinternalfields.h"

#include <QRegularExpression>

// The tables keep this pointer and ask the slave for the field dataset, the provider and their own
// position, so the slave must stay at its address.
TZNQuerySlave::TZNQuerySlave() : FSlaveTables(this) {}

TZNQuerySlave::~TZNQuerySlave()
{
    // Statements go first, while the connection they were made on is still there. The two setters
    // then take back the free notifications, which would otherwise call into a destroyed slave.
    FSlaveTables.Clear();
    FOwnedRefreshQuery.reset();
    SetZNQuery(nullptr);
    SetThreadZNDBProvider(nullptr);
}

// ---- what the slave works with ------------------------------------------------------

void TZNQuerySlave::SetZNQuery(TZNQuery *query)
{
    // Leaving early for the same model keeps it at one registration per slave.
    if (query == FZNQuery)
        return;
    if (FZNQuery)
        FZNQuery->RemoveFreeNotification(this);
    FZNQuery = query;
    if (FZNQuery)
        FZNQuery->AddFreeNotification(this, [this] { ForgetModel(); });
}

// Switches only the pointer and the notification. Statements loaded earlier stay on their former
// connection until LoadFromQuery builds them again, so set the provider before loading.
void TZNQuerySlave::SetThreadZNDBProvider(TZNDBProvider *provider)
{
    if (provider == FThreadProvider)
        return;
    if (FThreadProvider)
        FThreadProvider->RemoveFreeNotification(this);
    FThreadProvider = provider;
    if (FThreadProvider)
        FThreadProvider->AddFreeNotification(this, [this] { ForgetThreadProvider(); });
}

void TZNQuerySlave::ForgetModel()
{
    FZNQuery = nullptr;
    // The tables may borrow the model's statements and cannot outlive it. A refresh query copied
    // onto the thread's provider is owned here and stays usable; a borrowed one is dropped.
    FSlaveTables.Clear();
    if (!FOwnedRefreshQuery)
        FRefreshQuery = nullptr;
}

// The copies on the thread's connection must go before the connection does.
void TZNQuerySlave::ForgetThreadProvider()
{
    // Set directly, so that no RemoveFreeNotification goes to the provider from inside its own
    // notification.
    FThreadProvider = nullptr;
    FSlaveTables.Clear();
    FOwnedRefreshQuery.reset();
    // FetchRow asserts on this pointer, so a re-read before the next LoadFromQuery is reported
    // instead of using a freed statement.
    FRefreshQuery = nullptr;
}

TZNDBProvider *TZNQuerySlave::ZNDBProvider() const
{
    if (FThreadProvider)
        return FThreadProvider;
    return FZNQuery ? FZNQuery->ZNDBProvider() : nullptr;
}

TDBaseType TZNQuerySlave::DBaseType() const
{
    const TZNDBProvider *provider = ZNDBProvider();
    // Without any provider the text is written in the Firebird form.
    return provider ? provider->DBaseType() : TDBaseType::dbtFirebird;
}

// ---- the select ------------------------------------------------------------------------

void TZNQuerySlave::LoadFromQuery()
{
    FSlaveTables.Clear();
    if (!FZNQuery)
        return;
    FZNQuery->Prepare();
    Distinct = FZNQuery->Distinct;
    FFieldsText = FZNQuery->FieldsText();
    FFromText = FZNQuery->FromText();

    // The refresh select is built again from its text on the thread's provider and owned here, or
    // else borrowed from the model. If the model has none, the pointer stays null in both cases.
    if (FThreadProvider) {
        FOwnedRefreshQuery.reset();
        if (TZNDBQuery *model = FZNQuery->RefreshQuery()) {
            FOwnedRefreshQuery = FThreadProvider->GetZNDBQuery(model->Get_Commandtext(), false);
        }
        FRefreshQuery = FOwnedRefreshQuery.get();
    } else {
        FOwnedRefreshQuery.reset();
        FRefreshQuery = FZNQuery->RefreshQuery();
    }

    if (FZNQuery->Tables().IsEmpty())
        return;
    // Tables are added in model order, and that order carries meaning: the one at index 0 counts
    // as the main table in IsMainTable, Lock, QLock and RefreshJoins.
    for (const TZNQueryTable &table : FZNQuery->Tables())
        FSlaveTables.Add().LoadFromQueryTable(table, FThreadProvider);
    // Kept in dataset order, because FetchRow pairs these fields with the columns of the refresh
    // select by position.
    FFieldList.clear();
    if (FFieldDataset)
        for (const auto &field : FFieldDataset->Fields())
            FFieldList.push_back(field.get());
    // The text only: the object's filters usually change it before the first
    // open, which prepares what it runs.
    GenerateSelectText();
}

QString TZNQuerySlave::FromTextReading(const std::vector<const TZNQueryTable *> &readTables) const
{
    // Condition and order go along because the joins they name are needed too, even if no column
    // of those tables is read. Without a model the full FROM clause serves.
    return FZNQuery ? FZNQuery->FromTextReading(readTables, {Where, OrderByText}) : FFromText;
}

namespace {

// The terms of an ordering as written, split at the commas between terms:
// a comma inside brackets separates a function's arguments
// ("coalesce(OFFPOS.OFFENERBETRAG, 0) + ..."), not terms.
QStringList OrderTerms(const QString &order)
{
    QStringList terms;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i] == u'(')
            ++depth;
        else if (order[i] == u')')
            --depth;
        else if (order[i] == u',' && depth == 0) {
            terms << order.mid(start, i - start);
            start = i + 1;
        }
    }
    // The rest after the last comma, so an order without commas gives one term and an empty one
    // gives a single empty term. Blanks stay: "A.X, f(B.Y, 0)" yields "A.X" and " f(B.Y, 0)".
    terms << order.mid(start);
    return terms;
}

// The order with each item turned round ("K.NAME" to "K.NAME desc" and
// back).
QString ReversedOrder(const QString &order)
{
    // "K.NAME desc, K.NR asc, K.ID" becomes "K.NAME, K.NR desc, K.ID desc". Items are trimmed
    // before the ending is tested, and the ending includes its blank, so a column called K.XDESC
    // is not taken for a descending one.
    QStringList items;
    for (QString item : OrderTerms(order)) {
        item = item.trimmed();
        if (item.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
            item.chop(5);
        else if (item.endsWith(QStringLiteral(" asc"), Qt::CaseInsensitive))
            item = item.left(item.size() - 4) + QStringLiteral(" desc");
        else
            item += QStringLiteral(" desc");
        items << item.trimmed();
    }
    return items.join(QStringLiteral(", "));
}

} // namespace

QString TZNQuerySlave::GenerateSelectCommand(const QString &fieldsText, const QString &fromText) const
{
    const TDBaseType kind = DBaseType();
    QString text = QStringLiteral("select");
    // Firebird wants the window right after "select" and before "distinct", InterBase at the very
    // end. With MaxRows 50 and StartRow 100 the first gets "first 50 skip 100", the second "rows
    // 101 to 150". StartRow has no effect while MaxRows is 0.
    if (MaxRows > 0 && kind == TDBaseType::dbtFirebird) {
        text += QStringLiteral(" first ") + QString::number(MaxRows);
        if (StartRow > 0)
            text += QStringLiteral(" skip ") + QString::number(StartRow);
    }
    if (Distinct)
        text += QStringLiteral(" distinct");
    text += u' ' + fieldsText + QStringLiteral(" from ") + fromText;
    if (!Where.isEmpty())
        text += QStringLiteral(" where ") + Where;
    // Only the generated text is turned round; OrderByText keeps its direction, so generating
    // repeatedly does not flip it back and forth.
    if (!OrderByText.isEmpty())
        text += QStringLiteral(" order by ") + (OrderReversed ? ReversedOrder(OrderByText) : OrderByText);
    if (MaxRows > 0 && kind == TDBaseType::dbtInterbase) {
        if (StartRow != 0)
            text += QStringLiteral(" rows %1 to %2 ").arg(StartRow + 1).arg(StartRow + MaxRows);
        else
            text += QStringLiteral(" rows %1 ").arg(MaxRows);
    }
    return text;
}

void TZNQuerySlave::GenerateSelectText()
{
    Assert(FZNDBQuery, QStringLiteral("GenerateSelect: Keine ZNDBQuery!"));
    FZNDBQuery->Set_Commandtext(GenerateSelectCommand());
}

void TZNQuerySlave::GenerateSelect()
{
    GenerateSelectText();
    FZNDBQuery->Set_Prepared(true);
}

// ---- filters ------------------------------------------------------------------------------

void TZNQuerySlave::AddFilter(const QString &table, const QString &field, const QString &param)
{
    // AddFilter("K", "NR") gives "K.NR=:NR". Filters on equally named fields of two tables share
    // that parameter unless one is given a name of its own.
    AddAndFilter(table + u'.' + field + QStringLiteral("=:") + (param.isEmpty() ? field : param));
}

void TZNQuerySlave::AddAndFilter(const QString &condition)
{
    if (condition.isEmpty())
        return;
    if (!PendingWhere.isEmpty())
        PendingWhere += QStringLiteral(" and ");
    // Conditions are joined without brackets. One that contains "or" must bring its own, since
    // "and" binds tighter and would otherwise split it.
    PendingWhere += condition;
}

void TZNQuerySlave::AddAndTabFilter(const QString &table, const QString &field, const QString &operatorAndParam)
{
    AddAndFilter(table + u'.' + field + operatorAndParam);
}

void TZNQuerySlave::Set_Filterart(int kind)
{
    // The kind steers two separate ways to the wildcards: MakeLikeWithParam reads it and writes
    // them into the SQL, while prefix and suffix put them into the value in AddUpperParamVal.
    FFilterart = kind;
    const QString any = QStringLiteral("%");
    switch (kind) {
    case 0:
        FLikePrefix.clear();
        FLikeSuffix.clear();
        break;
    case 1:
        FLikePrefix.clear();
        FLikeSuffix = any;
        break;
    case 2:
        FLikePrefix = any;
        FLikeSuffix = any;
        break;
    case 3:
        FLikePrefix = any;
        FLikeSuffix.clear();
        break;
    default:
        break;
    }
}

// For the parameter NAME, kind 1 gives "like (:NAME)||'%'" and kind 2 "like '%'||(:NAME)||'%'";
// the bound value then needs no wildcards itself.
QString TZNQuerySlave::MakeLikeWithParam(const QString &param) const
{
    const QString any = QuotedStr(QStringLiteral("%"));
    QString text = QStringLiteral("like ");
    if (FFilterart == 2 || FFilterart == 3)
        text += any + QStringLiteral("||");
    text += QStringLiteral("(:") + param + u')';
    if (FFilterart == 1 || FFilterart == 2)
        text += QStringLiteral("||") + any;
    return text;
}

void TZNQuerySlave::AddUpperParamVal(TParams &params, const QString &paramName, const QString &value, int mode) const
{
    // With kind 1 the value "abc" is bound as "ABC" in mode 0 and as "ABC%" in mode 1. Another
    // mode leaves the parameter as it was.
    const QString upper = AnsiUpperCase(value);
    if (mode == 0)
        params.ParamByName(paramName).SetAsString(upper);
    else if (mode == 1)
        params.ParamByName(paramName).SetAsString(FFilterart != 0 ? FLikePrefix + upper + FLikeSuffix : upper);
}

// ---- order ----------------------------------------------------------------------------------

namespace {

bool IsStringField(const TField &field)
{
    return field.DataType() == TFieldType::ftString || field.DataType() == TFieldType::ftFixedChar;
}

void AppendOrder(QString &text, const QString &entry)
{
    if (!text.isEmpty())
        text += u',';
    text += entry;
}

// The collation the order text gives the column ("K.NR collate ISO8859_1"),
// empty when it names the column without one or not at all.
QString CollationIn(const QString &order, const QString &column)
{
    // From "K.NR collate ISO8859_1" it captures "K.NR" and "ISO8859_1". Being static, the
    // expression is compiled once and not for every sort column.
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\S+)\\s+collate\\s+(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &item : order.split(u',')) {
        const QRegularExpressionMatch match = entry.match(item);
        if (match.hasMatch() && match.captured(1).compare(column, Qt::CaseInsensitive) == 0)
            return match.captured(2);
    }
    return {};
}

// An ordering of several terms ("ATR.NAME, ATR.VORNAME") descending: every
// term descending.
QString Descending(const QString &ordering)
{
    // The terms must come without a direction, as " desc" is appended to whatever is there.
    QStringList terms = OrderTerms(ordering);
    for (QString &term : terms)
        term += QStringLiteral(" desc");
    return terms.join(u',');
}

} // namespace

void TZNQuerySlave::OrderBy(const TQSOrderByData &items, const QString &collate, const QString &defaultOrder)
{
    // Each call replaces the former order. Items with a null field, or with a name found neither
    // among the model's fields nor its internal ones, add nothing.
    OrderByText.clear();
    if (!FZNQuery)
        return;
    for (const auto &[field, descending] : items) {
        if (!field)
            continue;
        const QString &name = field->FieldName();
        for (const TZNQueryTable &table : FZNQuery->Tables()) {
            for (const TZNQueryField &modelField : table.Fields()) {
                if (!SameText(modelField.FieldID(), name))
                    continue;
                QString entry = table.GetAliasOrTablename() + u'.' + modelField.FieldName;
                // Looked up while the entry is still the bare "K.NR", which is what CollationIn
                // compares. The collation must also precede "desc" in the finished term, and is
                // legal for character columns only.
                const QString collation = collate.isEmpty() ? CollationIn(defaultOrder, entry) : collate;
                if (!collation.isEmpty() && IsStringField(*field))
                    entry += QStringLiteral(" collate ") + collation;
                if (descending)
                    entry += QStringLiteral(" desc");
                AppendOrder(OrderByText, entry);
            }
        }
        // Internal fields bring their own order text, possibly of several terms. One without such
        // text cannot be sorted by and is passed over.
        for (const TZNQueryInternalField &internal : FZNQuery->InternalFields()) {
            if (!SameText(internal.FieldName, name) || internal.OrderBy.isEmpty())
                continue;
            AppendOrder(OrderByText, descending ? Descending(internal.OrderBy) : internal.OrderBy);
        }
    }
    AppendTieOrder(items);
}

// Rows equal in the sorted columns come by the model's tie order, in the
// direction of the first column: read from the end (the order turned
// round), the list is then exactly this one backwards.
void TZNQuerySlave::AppendTieOrder(const TQSOrderByData &items)
{
    const QString &tie = FZNQuery->TieOrder;
    if (tie.isEmpty() || OrderByText.isEmpty())
        return;
    // A sort column with unique values leaves no ties to settle.
    for (const auto &[field, descending] : items)
        if (field && FZNQuery->UniqueFields.contains(field->FieldName(), Qt::CaseInsensitive))
            return;
    // Only the first word counts, so "K.NR desc" is recognised as the tie column K.NR and not
    // added twice.
    for (const QString &term : OrderTerms(OrderByText))
        if (term.trimmed().section(u' ', 0, 0).compare(tie, Qt::CaseInsensitive) == 0)
            return;
    // A non-empty OrderByText means items has a first entry. "K.NAME desc" with tie K.NR becomes
    // "K.NAME desc,K.NR desc", and turned round "K.NAME, K.NR".
    AppendOrder(OrderByText, items.front().second ? Descending(tie) : tie);
}

// ---- writes and re-reads ---------------------------------------------------------------------

void TZNQuerySlave::Insert()
{
    for (TZNQuerySlaveTable &table : FSlaveTables)
        table.Insert();
}

void TZNQuerySlave::Update()
{
    // The loop opens no transaction: if a later table throws, the updates of the earlier ones have
    // already been sent.
    for (TZNQuerySlaveTable &table : FSlaveTables)
        table.Update();
}

void TZNQuerySlave::Delete()
{
    // A joined table that has a delete statement fails its assertion, so in practice the main
    // table alone is deleted from.
    for (TZNQuerySlaveTable &table : FSlaveTables)
        table.Delete();
}

bool TZNQuerySlave::Lock()
{
    // Every table is locked even when the main row is missing, but only index 0 decides the
    // result; a vanished joined row still gives true.
    bool found = true;
    for (int i = 0; i < FSlaveTables.Count(); ++i) {
        const int locked = FSlaveTables[i].Lock();
        if (i == 0 && locked == 0)
            found = false;
    }
    return found;
}

bool TZNQuerySlave::QLock(const QVariant &key)
{
    // Locks the main table's row by a key from the caller, without needing it in the dataset.
    // Having no tables counts as locked.
    return FSlaveTables.IsEmpty() || FSlaveTables[0].LockKey(key) > 0;
}

void TZNQuerySlave::RefreshJoins()
{
    // Starts at 1, because index 0 is the main table, which is not a join.
    for (int i = 1; i < FSlaveTables.Count(); ++i)
        FSlaveTables[i].RefreshJoin();
}

bool TZNQuerySlave::FetchRow(const QString &keyParamName, const QVariant &key)
{
    Assert(FRefreshQuery, QStringLiteral("FetchRow: Keine Abfrage zum Nachlesen!"));
    TDataSet &result = FRefreshQuery->Dataset();
    result.Close();
    // Run for every row edited: the fields of the same columns are kept between the reads.
    result.SetKeepDefaultFields(true);
    FRefreshQuery->Params().ParamByName(keyParamName).SetValue(key);
    bool found = false;
    {
        TOnError close([&result] { result.Close(); });
        result.Open();
        // Copying goes by position, so the refresh select must list its columns in dataset order;
        // this checks the number only. Dataset fields beyond the select's columns keep their
        // values.
        Assert(int(FFieldList.size()) >= result.FieldCount(),
               QStringLiteral("Feldanzahl des Dataset ist gegenüber FetchRow-Dataset zu klein"));
        // If the key finds no row, the dataset fields stay untouched.
        found = !result.Eof();
        if (found)
            for (int i = 0; i < result.FieldCount(); ++i)
                AssignFieldValue(*FFieldList[size_t(i)], result.Fields()[i]);
    }
    result.Close();
    return found;
}

void TZNQuerySlave::SaveTime()
{
    // Has to run as editing begins, before any field changes, since Update later compares with
    // what is kept here.
    for (TZNQuerySlaveTable &table : FSlaveTables)
        table.SaveTime();
}
