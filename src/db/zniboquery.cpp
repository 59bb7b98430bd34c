/*
 * Runs one SQL statement, either as the source of a dataset's rows or through ExecSQL, and keeps
 * its parameters in step with the SQL text. A change of the text closes the query, drops the
 * prepared statement and derives the parameters again; Prepare later fills in types that are still
 * unknown. Before each execution the values are lined up in the order of the placeholders.
 * FParamCheck decides how: when on, by the names found in the text, otherwise by position. Opening
 * also makes the packer that the record methods use to fetch and decode rows.
 */
#include "db/zniboquery.h"

TZNIBOQuery::TZNIBOQuery(TFBDatabase *database) : FStatement(database)
{
    FSQL.OnChange = [this] { SQLChanged(); };
}

TZNIBOQuery::~TZNIBOQuery()
{
    // The handler holds this object's pointer, so it is removed before the members go. Close has
    // to run here as well: FStatement no longer exists when a base class destructor runs.
    FSQL.OnChange = nullptr;
    Close();
}

void TZNIBOQuery::SetDatabase(TFBDatabase *database)
{
    if (database == Database())
        return;
    Close();
    FStatement.SetDatabase(database);
}

// The flag decides which text is sent to the server, so a statement prepared under the old setting
// is dropped first. DeriveParams must come after the assignment because it reads the flag.
void TZNIBOQuery::SetParamCheck(bool check)
{
    if (check == FParamCheck)
        return;
    Close();
    Unprepare();
    FParamCheck = check;
    DeriveParams();
}

void TZNIBOQuery::SetSQLText(const QString &text)
{
    // Setting the same text again closes the query but keeps the prepared statement and the
    // parameters with their values, which saves a prepare when one text is run repeatedly.
    if (text == FSetText && !FSetText.isEmpty()) {
        Close();
        return;
    }
    FSQL.SetText(text);
    // Must follow SetText: the change handler clears FSetText. For the same reason a direct edit
    // of FSQL makes the next SetSQLText take the full way, even with the text set last.
    FSetText = text;
}

void TZNIBOQuery::SQLChanged()
{
    FSetText.clear();
    Close();
    Unprepare();
    DeriveParams();
}

// Rebuilds the parameters from the names in the SQL and carries over bound values by name. Without
// FParamCheck the list belongs to the caller and is left alone. The remembered indexes are dropped
// in both cases, as they refer to the old names.
void TZNIBOQuery::DeriveParams()
{
    FParsed = ParseSQLParams(FSQL.Text());
    FPlaceholderParams.clear();
    if (!FParamCheck)
        return;
    TParams previous;
    for (int i = 0; i < FParams.Count(); ++i)
        if (FParams[i].Bound())
            previous.Add(FParams[i].Name()).SetValue(FParams[i].Value());
    FParams.Clear();
    // ParamNames has one entry per placeholder, FParams one per name: a name used twice gives two
    // entries but a single parameter.
    for (const QString &name : FParsed.ParamNames)
        if (!FParams.FindParam(name))
            FParams.Add(name);
    FParams.AssignValues(previous);
}

QString TZNIBOQuery::StatementText() const
{
    return FParamCheck ? FParsed.SQL : FSQL.Text();
}

// Does nothing when already prepared, so ExecSQL and InternalOpen can call it each time.
void TZNIBOQuery::Prepare()
{
    if (Prepared())
        return;
    FStatement.Prepare(StatementText());
    const std::vector<TFieldDef> &defs = FStatement.ParamDefs();
    for (size_t i = 0; i < defs.size(); ++i) {
        TParam *param = nullptr;
        if (FParamCheck && i < size_t(FParsed.ParamNames.size()))
            param = FParams.FindParam(FParsed.ParamNames[qsizetype(i)]);
        else if (!FParamCheck && int(i) < FParams.Count())
            param = &FParams[int(i)];
        // A type the caller has set is kept. When one name serves several placeholders, the first
        // one with a known type decides for all of them.
        if (param && param->DataType() == TFieldType::ftUnknown) {
            param->SetDataType(defs[i].DataType);
            param->SetSize(defs[i].Size);
            param->SetPrecision(defs[i].Precision);
        }
    }
}

void TZNIBOQuery::Unprepare()
{
    if (Active())
        Close();
    FStatement.Unprepare();
}

// Returns a reference to a member that the next call overwrites. By position, too few parameters
// are an error and surplus ones are ignored; by name, there is one value per placeholder, so a
// parameter used twice appears twice.
const QVariantList &TZNIBOQuery::PlaceholderValues() const
{
    const int needed = int(FStatement.ParamDefs().size());
    if (!FParamCheck && FParams.Count() < needed)
        throw EDatabaseError(QStringLiteral("Die SQL-Anweisung erwartet %1 Parameter, es sind nur %2 vorhanden.")
                                 .arg(needed)
                                 .arg(FParams.Count()));
    const int count = FParamCheck ? int(FParsed.ParamNames.size()) : needed;
    FPlaceholderValues.resize(count);
    for (int i = 0; i < count; ++i)
        FPlaceholderValues[i] = FParamCheck ? PlaceholderParam(i).Value() : FParams[i].Value();
    return FPlaceholderValues;
}

// A statement run once per row would otherwise search its parameters by name
// for every placeholder; the index found is checked against the name at each
// use, so parameters replaced through Params() are looked up again.
const TParam &TZNIBOQuery::PlaceholderParam(int placeholder) const
{
    // DeriveParams empties the list, so the first use after a change of the SQL starts again with
    // -1, an index not yet found.
    if (FPlaceholderParams.size() != size_t(FParsed.ParamNames.size()))
        FPlaceholderParams.assign(size_t(FParsed.ParamNames.size()), -1);
    return FParams.ParamByNameAt(FParsed.ParamNames[placeholder], FPlaceholderParams[size_t(placeholder)]);
}

// Runs parallel to PlaceholderValues: the name at an index belongs to the value at that index.
QStringList TZNIBOQuery::PlaceholderNames() const
{
    if (FParamCheck)
        return FParsed.ParamNames;
    QStringList names;
    for (int i = 0; i < FParams.Count() && i < int(FStatement.ParamDefs().size()); ++i)
        names << FParams[i].Name();
    return names;
}

void TZNIBOQuery::CheckInactive(const QString &operation) const
{
    if (Active())
        throw EDatabaseError(QStringLiteral("%1 ist bei einer geöffneten Abfrage nicht möglich.").arg(operation));
}

// Refused while the query is open, because the rows being read come from the same FStatement. The
// cursor is closed before the count is returned, but the statement stays prepared for the next
// run.
int TZNIBOQuery::ExecSQL()
{
    CheckInactive(QStringLiteral("ExecSQL"));
    Prepare();
    FStatement.Execute(PlaceholderValues(), PlaceholderNames());
    FStatement.CloseCursor();
    return FStatement.RowsAffected();
}

// ---- the dataset's source -----------------------------------------------------------

void TZNIBOQuery::InternalOpen(std::vector<TFieldDef> &defs)
{
    Prepare();
    // Known only after Prepare. A procedure call is accepted as a source of rows even when
    // ReturnsRows is false.
    const bool hasRows = FStatement.ReturnsRows() || FStatement.StatementType() == TFBStatementType::stExecProcedure;
    if (!hasRows)
        throw EDatabaseError(QStringLiteral("Die SQL-Anweisung liefert keine Datenmenge."));
    FStatement.Execute(PlaceholderValues(), PlaceholderNames());
    defs = FStatement.Columns();
    FPacker = FStatement.MakeRowPacker();
}

bool TZNIBOQuery::FetchRow(std::vector<QVariant> &values)
{
    return FStatement.Fetch(values);
}

bool TZNIBOQuery::FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values)
{
    // Without a packer, as before the first opening, the base class handles the record.
    if (!FPacker)
        return TZNObjectHooks<TDataSet>::FetchRecord(arena, record, values);
    return FStatement.FetchPacked(*FPacker, arena, record, values);
}

void TZNIBOQuery::FetchRecords(TRecordArena &arena, const char **records, int capacity, int &count)
{
    // Set first, so that the caller sees 0 records, and not an old count, when there is no packer.
    count = 0;
    if (FPacker)
        FStatement.FetchPackedRows(*FPacker, arena, records, capacity, count);
}

QVariant TZNIBOQuery::RecordValue(const char *record, int column) const
{
    return FPacker ? FPacker->Value(record, column) : QVariant();
}

bool TZNIBOQuery::RecordDirect(const char *record, int column, TDirectValue &value) const
{
    return FPacker && FPacker->Direct(record, column, value);
}

// Ends the cursor but keeps the statement prepared, so opening again needs no new prepare. FPacker
// also stays until the next InternalOpen replaces it.
void TZNIBOQuery::InternalClose()
{
    FStatement.CloseCursor();
}

// ---- notifications: the ordinary event first, then the object's hook ------------------

