/*
 * Runs a query or a stored procedure through a QSqlQuery and hands the rows on one at a time,
 * forward only. Setting the text derives the parameters; a run then turns text and parameters into
 * a TCommand, prepares it where needed, binds by position, executes and describes the columns from
 * which the row readers are chosen. Two owners share the statement: FQuery while a result is being
 * read, FKept while it waits to be run again, and ReleaseQuery() moves it back from the first to
 * the second. Closing therefore has to come before dropping FKept. When the explicit transaction
 * ends, the remaining rows are buffered and FetchRow() serves them from there.
 */
#include "db/sqldataset.h"

#include "base/dberror.h"
#include "base/onerror.h"
#include "db/sqlrebind.h"
#include "db/sqlsinglerowinsert.h"
#include "db/sqlvalues.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Qt's prepare() turns every ":word" outside quotes into a placeholder, also
// inside comments, which ParseSQLParams leaves alone. A blank after the colon
// keeps a comment a comment.
QString ShieldCommentColons(const QString &sql)
{
    // Walks the text once, copying literals and quoted names unchanged and widening colons only in
    // comments: "-- at 10:30" becomes "-- at 10: 30", while '10:30' in quotes stays as it is.
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies up to `end` and moves the shared index i along, so the main loop goes on right behind
    // the comment.
    auto copyComment = [&](qsizetype end) {
        for (; i < end; ++i) {
            out += sql[i];
            if (sql[i] == u':')
                out += u' ';
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            out += sql[i++];
            while (i < n) {
                out += sql[i];
                // A doubled quote belongs to the literal: in 'it''s' the second quote is followed
                // by a third character that is again a quote, so both are copied and the literal
                // goes on. Ending there would treat the rest of the literal as code.
                if (sql[i++] == c) {
                    if (i < n && sql[i] == c) {
                        out += sql[i++];
                        continue;
                    }
                    break;
                }
            }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // The line break is left to the main loop; a comment on the last line has none and
            // runs to the end of the text.
            const qsizetype end = sql.indexOf(u'\n', i);
            copyComment(end < 0 ? n : end);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            copyComment(end < 0 ? n : end + 2);
        } else {
            out += sql[i++];
        }
    }
    return out;
}

// Field type of the procedure catalog (RDB$FIELDS.RDB$FIELD_TYPE).
TSQLVarType CatalogType(int type)
{
    // Codes not listed become vtOther instead of an error, so a procedure with such a parameter
    // can still be described.
    switch (type) {
    case 7: return TSQLVarType::vtShort;
    case 8: return TSQLVarType::vtLong;
    case 10: return TSQLVarType::vtFloat;
    case 12: return TSQLVarType::vtDate;
    case 13: return TSQLVarType::vtTime;
    case 14: return TSQLVarType::vtText;
    case 16: return TSQLVarType::vtInt64;
    case 23: return TSQLVarType::vtBoolean;
    case 27: return TSQLVarType::vtDouble;
    case 35: return TSQLVarType::vtTimeStamp;
    case 37:
    case 40: return TSQLVarType::vtVarying;
    case 261: return TSQLVarType::vtBlob;
    default: return TSQLVarType::vtOther;
    }
}

// The name as the catalog stores it: quoted names as written, others in upper case.
QString CatalogName(const QString &name)
{
    const QString trimmed = name.trimmed();
    // The length check keeps a single quote character, which both starts and ends with a quote,
    // from passing as a quoted name. Inside, doubled quotes become one: "My ""Tab""" gives My
    // "Tab".
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return trimmed.toUpper();
}

// Makes names distinct without regard to case, keeping their order and the first occurrence as it
// is. ID, id, ID becomes ID, id_1, ID_2: the third one finds ID_1 taken by id_1 and counts on.
QStringList UniqueNames(QStringList names)
{
    // Every opening of a select passes here: the names taken are looked up,
    // not compared with each one before.
    QSet<QString> taken;
    taken.reserve(names.size());
    for (QString &name : names) {
        QString candidate = name;
        // The suffixed candidate is checked as well, since a column may already bear that name: A,
        // A, A_1 gives A, A_1, A_1_1.
        for (int suffix = 1; taken.contains(candidate.toCaseFolded()); ++suffix)
            candidate = name + u'_' + QString::number(suffix);
        taken.insert(candidate.toCaseFolded());
        name = candidate;
    }
    return names;
}

} // namespace

QString SQLObjectName(const QString &name)
{
    // \A and \z tie the match to the whole text; $ would also accept a line break at the end. The
    // pattern is built once and shared by later calls.
    static const QRegularExpression plain(QStringLiteral("\\A[A-Z][A-Z0-9_$]*\\z"));
    // Going through the stored form gives one spelling per object: customer and "CUSTOMER" both
    // become CUSTOMER, while "my tab" keeps its quotes and its case.
    const QString stored = CatalogName(name);
    if (plain.match(stored).hasMatch())
        return stored;
    return u'"' + QString(stored).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

TSQLDataSet::TSQLDataSet(TSQLConnection *connection)
{
    SetUnidirectional(true);
    SetSQLConnection(connection);
}

TSQLDataSet::~TSQLDataSet()
{
    // With FKept gone first, ReleaseQuery() has nowhere to hand the statement back to and destroys
    // it. Both happen while the connection pointer is still set.
    ReleaseKept();
    ReleaseQuery();
    if (FConnection)
        FConnection->RemoveClient(this);
}

void TSQLDataSet::SetSQLConnection(TSQLConnection *connection)
{
    if (connection == FConnection)
        return;
    // Closing comes before the pointer changes, because ReleaseQuery() asks FConnection whether
    // the statement may be kept.
    Close();
    if (FConnection)
        FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection)
        FConnection->AddClient(this);
    ReleaseKept();
    FPrepared = false;
}

void TSQLDataSet::ConnectionClosing(TSQLConnection &)
{
    // Close() may put the open select back into FKept, so ReleaseKept() has to follow it; in the
    // other order a statement could outlive the connection.
    Close();
    ReleaseKept();
    ReleaseQuery();
    FPrepared = false;
}

void TSQLDataSet::ConnectionDestroying(TSQLConnection &connection)
{
    ConnectionClosing(connection);
    // Cleared last, since the closing steps still use it. With the pointer null the destructor
    // does not sign off from a connection that is gone.
    FConnection = nullptr;
}

TSQLConnection &TSQLDataSet::Connection() const
{
    // The gate for work that needs the server: once it has returned, callers such as
    // KeepCheckedSelect() and ExecSQL() use FConnection without testing it again.
    if (!FConnection)
        throw EDatabaseError(QStringLiteral("Der Datenmenge ist keine Datenbankverbindung zugeordnet"));
    if (!FConnection->Connected())
        throw EDatabaseError(QStringLiteral("Die Verbindung zur Datenbank ist nicht geöffnet"));
    return *FConnection;
}

void TSQLDataSet::SetCommandText(const QString &text)
{
    Close();
    // Only for a query does the same text end here, leaving parsed text, parameters and kept
    // statement alone. A procedure name set again goes on and has its parameters read anew.
    if (text == FCommandText && FCommandType == TSQLCommandType::ctQuery && !text.isEmpty())
        return;
    FCommandText = text;
    // The cached parse belongs to the old text and must go before DeriveParams(), which reads the
    // placeholders through Parsed().
    FParsed.reset();
    ReleaseKept();
    FPrepared = false;
    FProcedureParamsOf.clear();
    DeriveParams();
}

void TSQLDataSet::SetCommandType(TSQLCommandType type)
{
    if (type == FCommandType)
        return;
    Close();
    FCommandType = type;
    ReleaseKept();
    FPrepared = false;
    FProcedureParamsOf.clear();
    DeriveParams();
}

void TSQLDataSet::SetParamCheck(bool check)
{
    // A statement prepared with derived placeholders does not fit a text that is now sent as it
    // stands, and the other way round.
    if (check != FParamCheck)
        ReleaseKept();
    FParamCheck = check;
    if (check)
        DeriveParams();
}

void TSQLDataSet::DeriveParams()
{
    if (FCommandType == TSQLCommandType::ctStoredProc) {
        FParams.Clear();
        // Without an open connection the list stays empty for now; Command() and SetPrepared()
        // call DeriveProcedureParams() again before the procedure is run.
        if (FConnection && FConnection->Connected() && !FCommandText.trimmed().isEmpty()) {
            try {
                DeriveProcedureParams();
            } catch (const EDatabaseError &) {
                // a procedure that is missing now is reported when it runs
            }
        }
        return;
    }
    if (!FParamCheck)
        return;
    // The list is built anew and the old values are then carried over. A repeated name gets one
    // parameter: with :A, :B, :A there are three placeholders but only A and B in FParams.
    TParams old = std::move(FParams);
    FParams = TParams();
    for (const QString &name : Parsed().ParamNames)
        if (!FParams.FindParam(name))
            FParams.Add(name);
    FParams.AssignValues(old);
}

void TSQLDataSet::DeriveProcedureParams()
{
    const QString procedure = CatalogName(FCommandText);
    // The comparison uses the catalog spelling, so new_id and NEW_ID count as the same procedure
    // and cost no second read.
    if (FProcedureParamsOf == procedure)
        return;
    QSqlQuery query(Connection().Database());
    query.setForwardOnly(true);
    // The order matters: inputs (type 0) come before outputs, each by number. Command() writes its
    // question marks and ReadOutputParams() assigns its columns in just this order.
    query.prepare(QStringLiteral(
        "select p.RDB$PARAMETER_NAME, p.RDB$PARAMETER_TYPE, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
        "f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION, f.RDB$CHARACTER_LENGTH "
        "from RDB$PROCEDURE_PARAMETERS p join RDB$FIELDS f on f.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE "
        "where p.RDB$PROCEDURE_NAME = ? and p.RDB$PACKAGE_NAME is null "
        "order by p.RDB$PARAMETER_TYPE, p.RDB$PARAMETER_NUMBER"));
    query.addBindValue(procedure);
    if (!query.exec())
        throw FConnection->ErrorOf(query.lastError(),
                                   QStringLiteral("Die Parameter der Prozedur %1 konnten nicht gelesen werden").arg(procedure));
    TParams old = std::move(FParams);
    FParams = TParams();
    while (query.next()) {
        TSQLVarDesc desc;
        desc.Type = CatalogType(query.value(2).toInt());
        desc.SubType = query.value(3).toInt();
        // The catalog holds decimals as a negative scale, so -2 there becomes 2 here.
        desc.Scale = -query.value(4).toInt();
        // A null in the catalog reads as 0 through toInt(), so a field without a character length
        // gets length 0; one of 20 characters gets 80.
        desc.Length = query.value(6).toInt() * 4;
        const TFieldDef def = FieldDefOf(desc, query.value(5).toInt());
        // Trimming removes the blanks that pad fixed-width catalog names; with them a lookup by
        // the plain name would miss the parameter.
        TParam &param = FParams.Add(query.value(0).toString().trimmed(),
                                    query.value(1).toInt() == 0 ? TParamType::ptInput : TParamType::ptOutput);
        param.SetDataType(def.DataType);
        param.SetSize(def.Size);
        param.SetPrecision(def.Precision);
    }
    // An empty list may be right, as a procedure can have no parameters. The second query tells
    // that case from a procedure that does not exist; if the query itself fails, nothing is raised
    // here.
    if (FParams.Count() == 0) {
        QSqlQuery exists(FConnection->Database());
        exists.prepare(QStringLiteral("select 1 from RDB$PROCEDURES where RDB$PROCEDURE_NAME = ?"));
        exists.addBindValue(procedure);
        if (exists.exec() && !exists.next())
            throw EDatabaseError(QStringLiteral("Die gespeicherte Prozedur %1 gibt es in der Datenbank nicht").arg(procedure));
    }
    FParams.AssignValues(old);
    // Recorded last: an error above leaves the name unrecorded, so the next call reads the catalog
    // again.
    FProcedureParamsOf = procedure;
}

void TSQLDataSet::SetPrepared(bool prepared)
{
    if (!prepared) {
        ReleaseKept();
        FPrepared = false;
        return;
    }
    if (FPrepared)
        return;
    (void)Connection(); // raises without an open connection
    if (FCommandType == TSQLCommandType::ctStoredProc) {
        // Only the parameters are fetched for a procedure; its statement is prepared by Execute()
        // when it runs.
        DeriveProcedureParams();
        FPrepared = true;
        return;
    }
    if (!FParamCheck) {
        // Qt's prepare() would read ":NAME" in the text as placeholders; the
        // server sees the text when it runs.
        FPrepared = true;
        return;
    }
    // The server checks the statement now. Outside the explicit transaction
    // it is prepared again when it runs; inside it a select stays prepared
    // for the opening (see the header).
    std::unique_ptr<QSqlQuery> query = NewQuery();
    const QString &sql = Parsed().SQL;
    // Traced before the call, so that a statement the server rejects shows up in the trace too.
    FConnection->Trace(TTraceCategory::traceQPREPARE, TSQLConnection::TraceText(sql));
    if (!query->prepare(ToDriverText(ShieldCommentColons(sql))))
        throw FConnection->ErrorOf(query->lastError(), QStringLiteral("Fehler beim Vorbereiten der SQL-Anweisung"));
    FPrepared = true;
    KeepCheckedSelect(std::move(query));
}

void TSQLDataSet::KeepCheckedSelect(std::unique_ptr<QSqlQuery> query)
{
    // Returning without keeping the statement destroys it here, as this method owns the query it
    // was passed.
    if (!FConnection->InTransaction() || !query->isSelect())
        return;
    const TParsedSQL &parsed = Parsed();
    std::vector<TSQLVarDesc> inputs = DescribeParams(*query);
    // A count that does not fit is reported by the opening, as before.
    if (inputs.size() != size_t(parsed.ParamNames.size()))
        return;
    ReleaseKept();
    // The braces fill TKept by position. The fields left out use their defaults, among them
    // ParamHints with -1 for each name, which is why it has to stand after ParamNames in the
    // struct.
    FKept = std::make_unique<TKept>(TKept{std::move(query), parsed.ParamNames, std::move(inputs),
                                          TSQLStatementKind::skSelect, false, TSQLConnection::TraceText(parsed.SQL),
                                          FConnection->TransactionSerial()});
    // Columns are described now because OpenKept() copies them. Defs stays empty, which tells
    // InternalOpen() to build the field definitions at the first opening.
    FKept->Columns = DescribeColumns(*FKept->Query);
}

const TParsedSQL &TSQLDataSet::Parsed()
{
    // The returned reference points into FParsed and holds until SetCommandText() resets it.
    if (!FParsed)
        FParsed = ParseSQLParams(FCommandText);
    return *FParsed;
}

std::unique_ptr<QSqlQuery> TSQLDataSet::NewQuery() const
{
    auto query = std::make_unique<QSqlQuery>(Connection().Database());
    // Qt wants this set before the query is prepared or executed. Rows are then not cached, which
    // suits a dataset that never goes back.
    query->setForwardOnly(true);
    return query;
}

TSQLDataSet::TCommand TSQLDataSet::Command()
{
    TCommand command;
    if (FCommandType == TSQLCommandType::ctStoredProc) {
        // Has to run before the loop: it may rebuild FParams, and Bound holds pointers into that
        // list. For the same reason the list must not change between Command() and the run.
        DeriveProcedureParams();
        for (int i = 0; i < FParams.Count(); ++i)
            if (FParams[i].ParamType() == TParamType::ptInput || FParams[i].ParamType() == TParamType::ptInputOutput) {
                command.Bound.push_back(&FParams[i]);
                command.ParamNames << FParams[i].Name();
            }
        command.SQL = QStringLiteral("EXECUTE PROCEDURE ") + SQLObjectName(FCommandText);
        // Two inputs of NEW_ID give EXECUTE PROCEDURE NEW_ID(?, ?); without inputs the parentheses
        // are left out as well.
        if (!command.Bound.empty()) {
            QStringList marks;
            for (size_t i = 0; i < command.Bound.size(); ++i)
                marks << QStringLiteral("?");
            command.SQL += u'(' + marks.join(QStringLiteral(", ")) + u')';
        }
        command.Prepare = true;
    } else if (FParamCheck) {
        const TParsedSQL &parsed = Parsed();
        command.SQL = parsed.SQL;
        command.ParamNames = parsed.ParamNames;
        // One entry per placeholder, so a repeated name puts the same parameter in several
        // positions and its value is bound at each of them.
        for (const QString &name : parsed.ParamNames)
            command.Bound.push_back(&FParams.ParamByName(name));
        // A text without placeholders is sent directly; OpenNew() overrides this when it wants to
        // keep the select.
        command.Prepare = !command.Bound.empty();
    } else {
        command.SQL = FCommandText;
    }
    if (command.SQL.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Es ist keine SQL-Anweisung angegeben"));
    command.TraceText = TSQLConnection::TraceText(command.SQL);
    return command;
}

std::vector<TSQLVarDesc> TSQLDataSet::Execute(QSqlQuery &query, const TCommand &command)
{
    TSQLConnection &connection = Connection();
    if (!command.Prepare) {
        // As it stands: prepare() would take ":NAME" of a procedure body for a placeholder.
        connection.Trace(TTraceCategory::traceQEXECUTE, command.TraceText);
        // The text is not shielded here, because exec() with a text does no placeholder parsing.
        // No parameter descriptions exist on this path, hence the empty result.
        if (!query.exec(ToDriverText(command.SQL)))
            throw connection.ErrorOf(query.lastError(), QStringLiteral("Fehler beim Ausführen der SQL-Anweisung"));
        FPrepared = true;
        return {};
    }
    connection.Trace(TTraceCategory::traceQPREPARE, command.TraceText);
    if (!query.prepare(ToDriverText(ShieldCommentColons(command.SQL))))
        throw connection.ErrorOf(query.lastError(), QStringLiteral("Fehler beim Vorbereiten der SQL-Anweisung"));
    FPrepared = true;
    std::vector<TSQLVarDesc> inputs = DescribeParams(query);
    // BindAndRun() indexes the descriptions by the position in Bound, so both must have the same
    // length before it is called.
    if (inputs.size() != command.Bound.size())
        throw EDatabaseError(QStringLiteral("Die Anweisung erwartet %1 Parameter, angegeben sind %2")
                                 .arg(inputs.size())
                                 .arg(command.Bound.size()));
    BindAndRun(query, inputs, command.Bound, command.TraceText);
    return inputs;
}

void TSQLDataSet::BindAndRun(QSqlQuery &query, const std::vector<TSQLVarDesc> &inputs,
                             const std::vector<TParam *> &bound, const QString &traceText)
{
    TSQLConnection &connection = Connection();
    // A statement run before holds its values: they are replaced in place (see sqlrebind.h).
    const bool rebind = HoldsBoundValues(query, qsizetype(bound.size()));
    for (size_t i = 0; i < bound.size(); ++i) {
        TParam &param = *bound[i];
        if (!param.Bound())
            throw EDatabaseError(QStringLiteral("Für den Parameter '%1' wurde kein Wert angegeben").arg(param.Name()));
        // A parameter without a type takes that of its placeholder and keeps it for later runs.
        // With a name used twice, the first position decides.
        if (param.DataType() == TFieldType::ftUnknown)
            param.SetDataType(FieldDefOf(inputs[i]).DataType);
        QVariant value = ToDriverValue(param.Value(), inputs[i], param.Name());
        // An invalid QVariant stands for NULL. Raised here, the message can name the parameter,
        // and the statement is not run.
        if (!value.isValid() && !inputs[i].Nullable)
            throw EDatabaseError(QStringLiteral("Der Parameter '%1' darf nicht leer sein").arg(param.Name()));
        if (rebind)
            SetBoundValue(query, qsizetype(i), std::move(value));
        else
            query.bindValue(int(i), value);
    }
    // The names are joined only while tracing, as this runs once per row in bulk work. Values do
    // not go into the trace.
    if (connection.Tracing()) {
        QStringList names;
        for (const TParam *param : bound)
            names << param->Name();
        connection.Trace(TTraceCategory::traceDATAIN, QStringLiteral("Parameter: ") + names.join(QStringLiteral(", ")));
        connection.Trace(TTraceCategory::traceQEXECUTE, traceText);
    }
    if (!query.exec())
        throw connection.ErrorOf(query.lastError(), QStringLiteral("Fehler beim Ausführen der SQL-Anweisung"));
}

void TSQLDataSet::ReadOutputParams(QSqlQuery &query, std::vector<TSQLVarDesc> &columns)
{
    // Reads at most one row. Without a result or a row the output parameters keep what they held
    // before.
    if (!query.isSelect() || !query.next())
        return;
    // The caller's vector is filled on the first run; a kept procedure passes it in again and
    // saves describing the columns each time.
    if (columns.empty())
        columns = DescribeColumns(query);
    // Counts output columns apart from the parameters: with A in, B out, C out, B gets column 0
    // and C column 1.
    int column = 0;
    for (int i = 0; i < FParams.Count() && column < int(columns.size()); ++i) {
        TParam &param = FParams[i];
        if (param.ParamType() != TParamType::ptOutput && param.ParamType() != TParamType::ptInputOutput)
            continue;
        param.SetValue(query.isNull(column) ? QVariant() : FromDriverValue(query.value(column), columns[size_t(column)]));
        ++column;
    }
}

namespace {

bool ChangesRows(TSQLStatementKind kind)
{
    return kind == TSQLStatementKind::skInsert || kind == TSQLStatementKind::skUpdate
           || kind == TSQLStatementKind::skDelete;
}

int RowsAffected(QSqlQuery &query, TSQLStatementKind kind, bool singleRowInsert)
{
    if (singleRowInsert && kind == TSQLStatementKind::skInsert)
        return 1;
    // Qt gives -1 when the number is unknown; callers get 0 instead.
    if (ChangesRows(kind) || kind == TSQLStatementKind::skExecProcedure)
        return std::max(0, query.numRowsAffected());
    return 0;
}

} // namespace

bool TSQLDataSet::KeptFits(bool select) const
{
    // An empty Query means the statement is out with FQuery. The kinds must agree too, so that
    // ExecSQL() never picks up a kept select, nor an opening a kept insert.
    if (!FKept || !FKept->Query || (FKept->Kind == TSQLStatementKind::skSelect) != select)
        return false;
    // A select runs in the driver's transaction, which must still be the one it was prepared in.
    return FKept->TransactionSerial == Connection().TransactionSerial() && (!select || FConnection->InTransaction());
}

int TSQLDataSet::ExecSQL()
{
    if (KeptFits(false))
        return ExecKept();
    ReleaseKept();
    std::unique_ptr<QSqlQuery> query = NewQuery();
    const TCommand command = Command();
    std::vector<TSQLVarDesc> inputs = Execute(*query, command);
    std::vector<TSQLVarDesc> outputs;
    // The outputs are read while the query is still a local; without this step a procedure's
    // results would be lost when it is released.
    if (FCommandType == TSQLCommandType::ctStoredProc)
        ReadOutputParams(*query, outputs);
    const TSQLStatementKind kind = StatementKind(*query);
    const bool singleRowInsert = FCommandType == TSQLCommandType::ctQuery && IsSingleRowInsert(command.SQL);
    // Counted before the query moves into FKept, after which the local pointer is empty.
    const int rows = RowsAffected(*query, kind, singleRowInsert);
    // A text that ran unprepared has nothing to reuse. A query not kept is destroyed on return.
    if (command.Prepare && KeepsAfterExec(kind)) {
        FKept = std::make_unique<TKept>(TKept{std::move(query), command.ParamNames, std::move(inputs), kind,
                                              singleRowInsert, command.TraceText, FConnection->TransactionSerial()});
        FKept->Columns = std::move(outputs);
    }
    return rows;
}

void TSQLDataSet::RunKept(QSqlQuery &query)
{
    // Run once per row: each parameter is found where it was the last time.
    std::vector<TParam *> &bound = FKept->Bound;
    // The vector keeps its memory between runs, but the pointers are looked up each time, because
    // FParams may have been rebuilt since.
    bound.resize(size_t(FKept->ParamNames.size()));
    for (qsizetype i = 0; i < FKept->ParamNames.size(); ++i)
        bound[size_t(i)] = &FParams.ParamByNameAt(FKept->ParamNames[i], FKept->ParamHints[size_t(i)]);
    // Outside a transaction the driver keeps the failed statement's own
    // transaction open; releasing the statement ends it.
    TOnError release([this] { ReleaseKept(); });
    BindAndRun(query, FKept->Inputs, bound, FKept->TraceText);
}

bool TSQLDataSet::KeepsAfterExec(TSQLStatementKind kind) const
{
    // A statement that changes rows: the driver ends its short transaction
    // right after it ran, so the next run starts a fresh one. A procedure
    // gives a result that would hold its own transaction open: kept only
    // where it runs in the explicit one.
    if (FCommandType == TSQLCommandType::ctStoredProc)
        return FConnection->InTransaction();
    // Other kinds, such as a select or a change to the schema run through ExecSQL(), are not kept.
    return ChangesRows(kind);
}

int TSQLDataSet::ExecKept()
{
    RunKept(*FKept->Query);
    if (FCommandType == TSQLCommandType::ctStoredProc)
        ReadOutputParams(*FKept->Query, FKept->Columns);
    return RowsAffected(*FKept->Query, FKept->Kind, FKept->SingleRowInsert);
}

void TSQLDataSet::ReleaseKept()
{
    FKept.reset();
}

void TSQLDataSet::InternalOpen(std::vector<TFieldDef> &defs)
{
    TSQLConnection &connection = Connection();
    // Comes before KeptFits(): it hands a select still held in FQuery back to FKept, where the
    // check can find it.
    ReleaseQuery();
    if (KeptFits(true)) {
        OpenKept();
        // A select kept when it was checked has run no opening yet.
        if (FKept->Defs.empty())
            FKept->Defs = ColumnDefs(connection);
        // Taken from the earlier opening, which saves asking the connection for the precision of
        // each decimal column again.
        defs = FKept->Defs;
    } else {
        OpenNew(connection);
        defs = ColumnDefs(connection);
        if (FKept)
            FKept->Defs = defs;
    }
    FReaders.clear();
    // The choice by column type is made once here, so that ReadRow() only calls the reader at the
    // same index.
    for (const TSQLVarDesc &column : FColumns)
        FReaders.push_back(DriverValueReader(column));
    FColumnsReadAfterFetch = std::any_of(FColumns.begin(), FColumns.end(), [](const TSQLVarDesc &column) {
        return column.Type == TSQLVarType::vtBlob || column.Type == TSQLVarType::vtOther;
    });
    FRowsRead = 0;
    // Remembered from the opening: TransactionEnding() has to know whether this result runs in the
    // transaction that ends or in one of its own.
    FInTransaction = connection.InTransaction();
}

std::vector<TFieldDef> TSQLDataSet::ColumnDefs(TSQLConnection &connection) const
{
    QStringList names;
    for (const TSQLVarDesc &column : FColumns)
        names << column.Name;
    names = UniqueNames(names);
    std::vector<TFieldDef> defs;
    for (size_t i = 0; i < FColumns.size(); ++i) {
        const TSQLVarDesc &column = FColumns[i];
        // The precision is looked up for decimal columns only; for the others 0 is passed.
        TFieldDef def = FieldDefOf(column, column.IsDecimal() ? connection.ColumnPrecision(column.Relation, column.Field) : 0);
        def.Name = names[int(i)];
        defs.push_back(def);
    }
    return defs;
}

void TSQLDataSet::OpenKept()
{
    // Moving the query out leaves FKept->Query empty, the sign by which ReleaseQuery() knows where
    // to return the statement.
    FQuery = std::move(FKept->Query);
    RunKept(*FQuery);
    FColumns = FKept->Columns;
}

void TSQLDataSet::OpenNew(TSQLConnection &connection)
{
    ReleaseKept();
    FQuery = NewQuery();
    TCommand command = Command();
    // Only a select in the explicit transaction is kept (see the header); it
    // is prepared also without parameters, so that it can run again.
    const bool keep = connection.InTransaction() && FCommandType == TSQLCommandType::ctQuery && FParamCheck;
    command.Prepare = command.Prepare || keep;
    std::vector<TSQLVarDesc> inputs = Execute(*FQuery, command);
    if (!FQuery->isSelect())
        throw EDatabaseError(QStringLiteral("Die SQL-Anweisung liefert keine Datenmenge"));
    FColumns = DescribeColumns(*FQuery);
    if (keep) {
        // Query starts as null because FQuery holds the statement now; ReleaseQuery() puts it in
        // after reading.
        FKept = std::make_unique<TKept>(TKept{nullptr, command.ParamNames, std::move(inputs),
                                              TSQLStatementKind::skSelect, false, command.TraceText,
                                              connection.TransactionSerial()});
        FKept->Columns = FColumns;
    }
}

std::optional<QVariant> TSQLDataSet::FirstValue()
{
    Close();
    TSQLConnection &connection = Connection();
    // Released after the first row: a kept select goes back to be run again,
    // any other result ends the driver's own transaction of the statement.
    const auto release = qScopeGuard([this] { ReleaseQuery(); });
    if (KeptFits(true))
        OpenKept();
    else
        OpenNew(connection);
    const bool row = FQuery->next();
    // next() gives false at the end and on an error alike, so the error is asked for before a
    // missing row is reported as nothing.
    RaiseReadError();
    if (!row)
        return std::nullopt;
    QVariant value = FQuery->value(0);
    if (value.isNull())
        return QVariant();
    // FReaders is filled only by InternalOpen(), which this path bypasses, so the reader for the
    // one column is chosen here.
    return DriverValueReader(FColumns[0])(std::move(value), FColumns[0]);
}

bool TSQLDataSet::FetchRow(std::vector<QVariant> &values)
{
    // Buffered rows come first, then the error that stopped the reading ahead, so the caller sees
    // both in the order of the result.
    if (!FReadAhead.empty()) {
        values = std::move(FReadAhead.front());
        FReadAhead.pop_front();
        return true;
    }
    if (FReadAheadError) {
        // Copied and cleared before it is raised, so it comes once; the next call reaches
        // ReadRow(), which finds no query and reports the end.
        const EDatabaseError error = *FReadAheadError;
        FReadAheadError.reset();
        throw error;
    }
    return ReadRow(values);
}

bool TSQLDataSet::ReadRow(std::vector<QVariant> &values)
{
    if (!FQuery)
        return false;
    if (!FQuery->next()) {
        // Must precede ReleaseQuery(), which takes away the query that holds the error; a broken
        // read would otherwise look like a normal end.
        RaiseReadError();
        if (FConnection)
            FConnection->Trace(TTraceCategory::traceDATAOUT, QStringLiteral("%1 Zeilen gelesen").arg(FRowsRead));
        ReleaseQuery();
        return false;
    }
    // A blob that cannot be read leaves the row in place and the error
    // behind. Only such a column fails after the fetch: without one the
    // error (a copy each time it is asked for) is not asked for every row.
    if (FColumnsReadAfterFetch)
        RaiseReadError();
    // One read per value: the driver delivers a NULL as a null QVariant.
    values.clear();
    values.reserve(FColumns.size());
    for (size_t i = 0; i < FColumns.size(); ++i) {
        QVariant value = FQuery->value(int(i));
        if (value.isNull())
            values.emplace_back();
        else
            values.push_back(FReaders[i](std::move(value), FColumns[i]));
    }
    ++FRowsRead;
    return true;
}

void TSQLDataSet::RaiseReadError() const
{
    if (FQuery->lastError().isValid())
        throw Connection().ErrorOf(FQuery->lastError(), QStringLiteral("Fehler beim Lesen der Daten"));
}

void TSQLDataSet::TransactionEnding(TSQLConnection &)
{
    // A statement prepared in the transaction holds its handle, which ends now.
    const auto release = qScopeGuard([this] { ReleaseKept(); });
    // A result opened outside the explicit transaction does not depend on it and stays open.
    if (!FQuery || !FInTransaction)
        return;
    for (;;) {
        std::vector<QVariant> row;
        try {
            if (!ReadRow(row))
                break;
        } catch (const EDatabaseError &e) {
            // Stored instead of raised, so the transaction can end; FetchRow() raises it once the
            // rows before it are delivered.
            FReadAheadError = e;
            break;
        }
        FReadAhead.push_back(std::move(row));
    }
    // Needed after an error, since ReadRow() releases the query itself only at the end of the
    // rows. The guard runs after this and so also drops a statement just handed back to FKept.
    ReleaseQuery();
}

void TSQLDataSet::InternalClose()
{
    // FetchRow() looks at this buffer first, so rows left here would turn up in the next opening.
    FReadAhead.clear();
    FReadAheadError.reset();
    ReleaseQuery();
}

void TSQLDataSet::ReleaseQuery()
{
    // A select of the explicit transaction stays prepared for the next
    // opening (the driver closes its cursor when it runs again); destroying
    // any other result ends the driver's own transaction of the statement.
    if (FQuery && FKept && !FKept->Query && FKept->Kind == TSQLStatementKind::skSelect && FConnection
        && FConnection->Connected() && FConnection->InTransaction()
        && FKept->TransactionSerial == FConnection->TransactionSerial())
        FKept->Query = std::move(FQuery);
    // After a hand-over to FKept the pointer is already empty and this does nothing; otherwise it
    // destroys the statement.
    FQuery.reset();
    FInTransaction = false;
}
