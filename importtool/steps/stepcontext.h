#pragma once
// TStepContext: what every import step does with the run, its target and
// its Paradox sources.
//
//   TStepContext c(run);
//   auto kunden = c.OpenSource("Kunden.db");          // EPdxError when missing
//   RequireColumns(*kunden, {"Nr"});                  // before anything is written
//   auto adressen = c.DB.OpenDSEmpty("ADRESSEN");
//   c.NewRow(*adressen); c.Copy(*kunden, *adressen, key); adressen->Post();
//   c.DB.ApplyBatch(*adressen);                        // written, local copy dropped
//
// Rows are appended to client data sets and written in batches of one
// transaction each; what a batch wrote stays when a later one fails.

#include "importtool/core/importrun.h"
#include "base/pdxtable.h"
#include "importtool/core/importutils.h" // WallClock

#include <QDateTime>
#include <memory>

class TDataSet;

inline const QString kLfdnr = QStringLiteral("LFDNR");

class TStepContext {
public:
    explicit TStepContext(TImportRun &run) : Run(run), DB(run.DB) {}
    TImportRun &Run;
    TImportDB &DB;

    int Mode() const { return Run.Mode; }
    // The table in the data path, read; raises EPdxError when it is missing.
    std::unique_ptr<TPdxTable> OpenSource(const QString &file) const;
    bool SourceExists(const QString &file) const;
    // Appends a row with the next record number (no audit columns); the number.
    int NewRow(TDataSet &set);
    // The same-named columns of the source row, LFDNR aside (the row keeps
    // the number it was given); columns that refuse their value are logged
    // with the key.
    void Copy(const TPdxTable &source, TDataSet &target, const QString &key);
    // Lets the window repaint between rows.
    void ProcessMessages();
};

// Raises EPdxError naming table and column when the table lacks one of the
// columns a step reads directly: the step stops before it writes.
void RequireColumns(const TPdxTable &table, const QStringList &columns);
// The column's text; empty when the table has no such column or it is empty.
QString Text(const TPdxTable &table, const QString &column);
// "J" stays "J", every other value becomes "N".
void SetJN(TDataSet &set, const QString &column);
// JAHR, MONAT, WOCHE, QUARTAL (with a prefix such as "ZAHL") of the date;
// nothing for an empty date.
void SetDatumsteile(TDataSet &set, const QDateTime &date, const QString &prefix = QString());
// Sets the column when the target has it.
void SetIfExists(TDataSet &set, const QString &column, const QVariant &value);
