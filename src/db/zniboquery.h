#pragma once
// TZNIBOQuery: the query dataset of the native Firebird layer.
//
// SQL lines with ":NAME" parameters (derived from the text while ParamCheck
// is on), prepared on demand, opened as a cursor whose rows the dataset
// fetches all at open or, with PacketRecords set, packet by packet. Results
// are live: rows can be edited, inserted and deleted, and the edits stay in
// the dataset's change log. The layer writes nothing to the database by
// itself; the table objects write their own SQL from the notifications.
//
// The twelve object hooks let a table object follow every notification while
// the dataset's ordinary events stay free for windows: each hook runs after
// the notification's own event.

#include "base/stringlist.h"
#include "db/dataset.h"
#include "db/fbrowpacker.h"
#include "db/fbstatement.h"
#include "db/params.h"
#include "db/znobjecthooks.h"

class TZNIBOQuery : public TZNObjectHooks<TDataSet> {
public:
    explicit TZNIBOQuery(TFBDatabase *database = nullptr);
    ~TZNIBOQuery() override;

    TFBDatabase *Database() const { return FStatement.Database(); }
    // Closes and unprepares the query.
    void SetDatabase(TFBDatabase *database);

    // The statement's lines. A change closes and unprepares the query and,
    // with ParamCheck, derives the parameters anew; parameters that keep
    // their names keep their values.
    TStringList &SQL() { return FSQL; }
    const TStringList &SQL() const { return FSQL; }
    // The text that stands already only closes the query: a table object
    // that builds its select anew at each open keeps the prepared statement.
    void SetSQLText(const QString &text);

    TParams &Params() { return FParams; }
    TParam &ParamByName(const QString &name) const { return FParams.ParamByName(name); }
    bool ParamCheck() const { return FParamCheck; }
    // Off: the text goes to the server as it stands (":NAME" inside a
    // procedure body stays untouched); "?" placeholders take the parameters
    // by position.
    void SetParamCheck(bool check);

    bool Prepared() const { return FStatement.Prepared(); }
    void SetPrepared(bool prepared) { prepared ? Prepare() : Unprepare(); }
    void Prepare();
    // The engine's plan of the statement, prepared when it is not yet.
    QString Plan()
    {
        Prepare();
        return FStatement.Plan();
    }
    void Unprepare();

    // Without live results the dataset cannot be edited.
    bool RequestLive() const { return FRequestLive; }
    void SetRequestLive(bool live) { FRequestLive = live; }
    bool CanModify() const override { return FRequestLive && TDataSet::CanModify(); }

    // Runs the statement without opening the dataset; the number of rows it
    // inserted, updated or deleted.
    int ExecSQL();
    int RowsAffected() const { return FStatement.RowsAffected(); }
    // See TFBStatement::SetReadTransaction.
    void SetReadTransaction(TFBTransaction *transaction) { FStatement.SetReadTransaction(transaction); }
    // The output values of an EXECUTE PROCEDURE run by ExecSQL.
    const std::vector<QVariant> &OutputValues() const { return FStatement.OutputValues(); }
    const TPackedRecordFormat *RecordFormat() const override { return FPacker.get(); }
    const TPackedRecordFormat *DirectFormat() const override { return FPacker.get(); }

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override;
    bool FetchRow(std::vector<QVariant> &values) override;
    // The rows stay packed as fetched and are converted when a field reads them.
    bool FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values) override;
    void FetchRecords(TRecordArena &arena, const char **records, int capacity, int &count) override;
    QVariant RecordValue(const char *record, int column) const override;
    bool RecordDirect(const char *record, int column, TDirectValue &value) const override;
    void InternalClose() override;


private:
    void SQLChanged();
    void DeriveParams();
    // The text given to SetSQLText while the lines are still those it made.
    QString FSetText;
    QString StatementText() const;
    // The values to bind, in placeholder order; the list is the query's own
    // and refilled at each run, so a statement run once per row allocates no
    // list per row.
    const QVariantList &PlaceholderValues() const;
    const TParam &PlaceholderParam(int placeholder) const;
    QStringList PlaceholderNames() const;
    void CheckInactive(const QString &operation) const;

    TFBStatement FStatement;
    // The packed form of the open cursor's rows; kept with the rows until
    // the next open.
    std::unique_ptr<TFBRowPacker> FPacker;
    TStringList FSQL;
    TParams FParams;
    TParsedSQL FParsed;
    mutable std::vector<int> FPlaceholderParams; // index in FParams per placeholder, -1 = not yet found
    mutable QVariantList FPlaceholderValues;
    bool FParamCheck = true;
    bool FRequestLive = false;
};
