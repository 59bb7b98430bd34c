/*
 * Gives the import steps their shared work on a Paradox source and a client data set: finding and
 * checking the source, appending a numbered row, copying fields by name and filling derived
 * columns. NewRow has to run before Copy, because Copy keeps whatever number LFDNR holds when it
 * is called. Nothing here posts a row; that is left to the caller.
 */
#include "importtool/steps/stepcontext.h"

#include "db/dataset.h"
#include "db/field.h"
#include "importtool/core/importutils.h"
#include "model/datumsteile.h"

#include <QCoreApplication>
#include <QDir>

std::unique_ptr<TPdxTable> TStepContext::OpenSource(const QString &file) const
{
    auto table = std::make_unique<TPdxTable>();
    table->Open(Run.Paths.Data, file);
    return table;
}

bool TStepContext::SourceExists(const QString &file) const
{
    return !FindFileNoCase(Run.Paths.Data, file).isEmpty();
}

int TStepContext::NewRow(TDataSet &set)
{
    set.Append();
    const int lfdnr = DB.NextLfdnr();
    set.FieldByName(QStringLiteral("LFDNR")).SetAsInteger(lfdnr);
    return lfdnr;
}

void TStepContext::Copy(const TPdxTable &source, TDataSet &target, const QString &key)
{
    // An old table's own "LfdNr" column never replaces the number the row was given.
    TField *lfdnr = target.FindField(kLfdnr);
    // TransferFields goes by column name and could overwrite LFDNR, so its value is read before
    // the transfer and put back after it.
    const QVariant number = lfdnr ? lfdnr->AsVariant() : QVariant();
    TransferFields(source, target, key, [this](const QString &line) { Run.Log(line); });
    if (lfdnr)
        lfdnr->SetAsVariant(number);
}

void TStepContext::ProcessMessages()
{
    // Handles pending user input as well as repaints, so event handlers may run in the middle of a
    // step before this returns.
    QCoreApplication::processEvents();
}

void RequireColumns(const TPdxTable &table, const QStringList &columns)
{
    for (const QString &column : columns)
        if (table.FindField(column) < 0)
            throw EPdxError(QStringLiteral("Der Tabelle \"%1\" fehlt die Spalte \"%2\" (\"%3\").")
                                .arg(table.TableName(), column, QDir::toNativeSeparators(table.FilePath())));
}

QString Text(const TPdxTable &table, const QString &column)
{
    return table.FindField(column) < 0 ? QString() : table.AsString(column);
}

void SetJN(TDataSet &set, const QString &column)
{
    TField &field = set.FieldByName(column);
    // The comparison is exact: an empty field or a small "j" becomes "N" too.
    field.SetAsString(field.AsString() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N"));
}

void SetDatumsteile(TDataSet &set, const QDateTime &date, const QString &prefix)
{
    // The four columns keep what they held before; they are not cleared.
    if (!date.isValid())
        return;
    const TDatumsteile teile = DatumsteileOf(date);
    set.FieldByName(prefix + QStringLiteral("JAHR")).SetAsInteger(teile.Jahr);
    set.FieldByName(prefix + QStringLiteral("MONAT")).SetAsInteger(teile.Monat);
    set.FieldByName(prefix + QStringLiteral("WOCHE")).SetAsInteger(teile.Woche);
    set.FieldByName(prefix + QStringLiteral("QUARTAL")).SetAsInteger(teile.Quartal);
}

void SetIfExists(TDataSet &set, const QString &column, const QVariant &value)
{
    if (TField *field = set.FindField(column))
        field->SetAsVariant(value);
}
