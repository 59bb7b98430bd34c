/*
 * Calls a stored procedure through an EXECUTE PROCEDURE text and keeps a positional parameter list
 * in step with it. Prepare reads the parameter names from the catalogue with a separate statement,
 * prepares the call and takes the types from what that statement declares. ExecProc prepares if
 * needed, binds the first FInputCount parameters and writes the results behind them, so both
 * depend on the inputs standing first.
 */
#include "db/fbstoredproc.h"

#include <QRegularExpression>

namespace {

// The name goes into the statement text: only a plain SQL name may.
void CheckProcedureName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!plain.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("'%1' ist kein gültiger Name einer gespeicherten Prozedur.").arg(name));
}

} // namespace

TFBStoredProc::TFBStoredProc(TFBDatabase *database) : FStatement(database) {}

void TFBStoredProc::SetDatabase(TFBDatabase *database)
{
    FStatement.SetDatabase(database);
}

void TFBStoredProc::SetStoredProcName(const QString &name)
{
    if (name.compare(FName, Qt::CaseInsensitive) == 0)
        return;
    // This must come before the new Prepare: while the old statement is still prepared, Prepare
    // returns at once and the old procedure would stay in place.
    Unprepare();
    FName = name.trimmed();
    FParams.Clear();
    FInputCount = 0;
    // Callers address the parameters right away, by position.
    if (!FName.isEmpty() && Database() && Database()->Connected())
        Prepare();
}

void TFBStoredProc::ReadParams(QStringList &inputs, QStringList &outputs)
{
    TFBStatement catalogue(FStatement.Database());
    catalogue.Prepare(QStringLiteral("SELECT RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
                                     "WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL "
                                     "ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
    // The catalogue holds unquoted names in upper case, so the lookup converts the name, while the
    // statement text keeps the spelling given.
    catalogue.Execute({FName.toUpper()});
    std::vector<QVariant> row;
    // Type 0 is an input. Within each list the parameter number sets the order, which lets Prepare
    // match names to placeholders and columns by index.
    while (catalogue.Fetch(row))
        (row[1].toInt() == 0 ? inputs : outputs) << row[0].toString().trimmed();
}

void TFBStoredProc::Prepare()
{
    if (Prepared())
        return;
    CheckProcedureName(FName);
    QStringList inputs, outputs;
    ReadParams(inputs, outputs);
    QStringList placeholders;
    for (int i = 0; i < inputs.size(); ++i)
        placeholders << QStringLiteral("?");
    QString sql = QStringLiteral("EXECUTE PROCEDURE ") + FName;
    if (!placeholders.isEmpty())
        sql += u'(' + placeholders.join(QStringLiteral(", ")) + u')';
    FStatement.Prepare(sql);

    // Clear drops the old list, so values already set are put aside first; unbound parameters are
    // left out of the copy.
    TParams previous;
    for (int i = 0; i < FParams.Count(); ++i)
        if (FParams[i].Bound())
            previous.Add(FParams[i].Name()).SetValue(FParams[i].Value());
    FParams.Clear();
    auto add = [&](const QString &name, TParamType type, const TFieldDef &def) {
        TParam &param = FParams.Add(name, type);
        param.SetDataType(def.DataType);
        param.SetSize(def.Size);
        param.SetPrecision(def.Precision);
    };
    for (int i = 0; i < inputs.size(); ++i)
        add(inputs[i], TParamType::ptInput, FStatement.ParamDefs().at(size_t(i)));
    for (int i = 0; i < outputs.size(); ++i)
        add(outputs[i], TParamType::ptOutput, FStatement.Columns().at(size_t(i)));
    FInputCount = int(inputs.size());
    FParams.AssignValues(previous);
}

void TFBStoredProc::Unprepare()
{
    FStatement.Unprepare();
}

void TFBStoredProc::ExecProc()
{
    Prepare();
    QVariantList values;
    QStringList names;
    for (int i = 0; i < FInputCount; ++i) {
        values << FParams[i].Value();
        names << FParams[i].Name();
    }
    FStatement.Execute(values, names);
    const std::vector<QVariant> &outputs = FStatement.OutputValues();
    // With two inputs and one output, output 0 goes to index 2. The second condition stops at the
    // end of the list.
    for (size_t i = 0; i < outputs.size() && FInputCount + int(i) < FParams.Count(); ++i)
        FParams[FInputCount + int(i)].SetValue(outputs[i]);
}
