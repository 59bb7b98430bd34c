#pragma once
// TZNReadOnlySelect: a select that carries SQL text a user wrote (a raw
// condition of the free filter - from the filter editor, a ".flt" file or
// the shared filter table - or a table object's FltFilter) runs only in a
// read-only transaction. Whatever such a condition calls (a procedure that
// writes, for instance), the server refuses to change data.
//
// The native layer ("IBObjects") starts its connection's transaction
// read-only for the select and ends it when the reader is done; rows not yet
// read are kept by the layer. The Qt driver ("DBExpress") cannot start a
// read-only transaction (it always starts read-write ones), so there the
// select runs through the native layer on a connection of its own to the
// same database with the same login.
//
// A read-only transaction does not stop a generator's step, though, and no
// rollback takes one back: the user's conditions are looked at first, and
// one that calls a generator, a procedure or a function of the database or
// EXECUTE is refused with EZNReadOnlySelect and the reason
// (rawcondition.h says what a condition may do).
//
// While the provider has a transaction open the select would run inside
// that read-write transaction: it is refused with EZNReadOnlySelect, whose
// message asks to save or cancel the pending changes first.
//
//   TZNReadOnlySelect reader(provider, query, object.RawSQLConditions());   // may refuse
//   reader.Dataset().Open(); ... read ...
//   // the destructor ends the transaction (and the own connection)

#include "base/exceptions.h"
#include "db/querystop.h"

#include <QList>
#include <QStringList>
#include <memory>

class TDataSet;
class TFBDatabase;
class TZNDBProvider;
class TZNDBQuery;
class TZNIBOQuery;

// The refusal says in German all the user needs to mend his condition.
TESSARO_EXCEPTION(EZNReadOnlySelect, EUserMessage)

// Every row of the dataset (opened and closed here), each column as text:
// for the statements on the system tables that the checks read.
QList<QStringList> RowsAsText(TDataSet &dataset);

// It cancels what the connection of its select runs (querystop.h).
class TZNReadOnlySelect : public IQueryCancel {
public:
    // conditions: the conditions with SQL text a user wrote, each as he
    // wrote it (TZNDBObject::RawSQLConditions); they are checked each and
    // joined.
    TZNReadOnlySelect(TZNDBProvider &provider, TZNDBQuery &query, const QStringList &conditions);
    // Ends the read-only transaction; never raises.
    ~TZNReadOnlySelect() override;
    TZNReadOnlySelect(const TZNReadOnlySelect &) = delete;
    TZNReadOnlySelect &operator=(const TZNReadOnlySelect &) = delete;

    // The dataset that runs the select: the query's own, or a copy with the
    // query's text and parameter values on the own connection.
    TDataSet &Dataset() const { return *FDataset; }
    bool UsesCopy() const { return bool(FCopy); }
    void CancelRunning() override;
    void ClearCancel() override;

    // The refusal's text.
    static QString RefusedMessage();

private:
    void OpenOwnConnection(TZNDBProvider &provider, TZNDBQuery &query);
    // Raises EZNReadOnlySelect when a condition may change what no rollback takes back.
    void RefuseSideEffects(const QStringList &conditions);
    void End() noexcept;

    TFBDatabase *FDatabase = nullptr;
    std::unique_ptr<TFBDatabase> FOwnDatabase;
    std::unique_ptr<TZNIBOQuery> FCopy;
    TDataSet *FDataset = nullptr;
};
