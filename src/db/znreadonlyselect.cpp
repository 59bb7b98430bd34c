/*
 * Runs a select inside a read-only transaction, either on the provider's native connection or on a
 * second connection with the same login. The constructor chooses the connection, starts the
 * transaction and checks the user's conditions within it, so the dataset is reachable only once
 * all of that has succeeded. End() undoes these steps, both for the destructor and for a
 * constructor whose check fails. FDatabase points at whichever connection is in use, and
 * cancelling acts on that one.
 */
#include "db/znreadonlyselect.h"

#include "db/dataset.h"
#include "db/fbattach.h"
#include "db/fbdatabase.h"
#include "db/fbtransaction.h"
#include "db/rawcondition.h"
#include "db/zniboquery.h"
#include "db/znproviderdbx.h"
#include "db/znprovideribo.h"

QList<QStringList> RowsAsText(TDataSet &dataset)
{
    QList<QStringList> rows;
    dataset.Open();
    for (; !dataset.Eof(); dataset.Next()) {
        QStringList row;
        for (int i = 0; i < dataset.Fields().Count(); ++i)
            row << dataset.Fields()[i].AsString();
        rows << row;
    }
    dataset.Close();
    return rows;
}

QString TZNReadOnlySelect::RefusedMessage()
{
    return QStringLiteral("Eine Filterbedingung in SQL kann nur außerhalb einer Transaktion gelesen werden. "
                          "Bitte speichern oder verwerfen Sie zuerst die laufenden Änderungen.");
}

TZNReadOnlySelect::TZNReadOnlySelect(TZNDBProvider &provider, TZNDBQuery &query, const QStringList &conditions)
{
    // Tested before anything is opened or started, so a refusal here leaves nothing to undo.
    if (provider.Get_InTransaction())
        throw EZNReadOnlySelect(RefusedMessage());
    if (auto *native = dynamic_cast<TZNDBIBOProviderFactory *>(provider.ActiveFactory())) {
        FDatabase = native->IBODatabase();
        if (!FDatabase)
            throw EZNReadOnlySelect(QStringLiteral("Die Datenbankverbindung fehlt."));
        FDatabase->CheckConnected();
        // This is the caller's own dataset, so the query must outlive the reader.
        FDataset = &query.Dataset();
    } else {
        OpenOwnConnection(provider, query);
    }
    FDatabase->DefaultTransaction().Start(true);
    try {
        RefuseSideEffects(conditions);
    } catch (...) {
        // A constructor that throws gets no destructor call, so without this the transaction just
        // started would stay open on the provider's connection.
        End();
        throw;
    }
}

void TZNReadOnlySelect::RefuseSideEffects(const QStringList &conditions)
{
    if (conditions.isEmpty())
        return;
    // The names are read over the same connection, hence in the read-only transaction started
    // before.
    const QSet<QString> routinen = RawConditionNames([this](const QString &sql) {
        TZNIBOQuery query(FDatabase);
        query.SetSQLText(sql);
        return RowsAsText(query);
    });
    if (const QString problem = RawConditionsProblem(conditions, routinen); !problem.isEmpty())
        throw EZNReadOnlySelect(problem);
}

void TZNReadOnlySelect::OpenOwnConnection(TZNDBProvider &provider, TZNDBQuery &query)
{
    TZNDBProviderFactory *factory = provider.ActiveFactory();
    if (!factory)
        throw EZNReadOnlySelect(QStringLiteral("Die Datenbankverbindung fehlt."));
    FOwnDatabase = std::make_unique<TFBDatabase>();
    FOwnDatabase->SetServer(factory->Get_DBServer());
    FOwnDatabase->SetDatabaseName(factory->Get_DBName());
    FOwnDatabase->SetUserName(factory->Get_Username());
    FOwnDatabase->SetPassword(factory->Get_Password());
    FOwnDatabase->SetRole(factory->Get_SQLRole());
    FOwnDatabase->Connect();
    // Set only after Connect() succeeded, so FDatabase never points at an own connection that
    // failed to open.
    FDatabase = FOwnDatabase.get();

    FCopy = std::make_unique<TZNIBOQuery>(FDatabase);
    FCopy->SetSQLText(query.Get_Commandtext());
    // Parameters are matched by name, not position, and one the query lacks is left untouched.
    // Values are taken now; later changes to the query's parameters do not reach the copy.
    for (int i = 0; i < FCopy->Params().Count(); ++i) {
        TParam &target = FCopy->Params()[i];
        if (const TParam *source = query.Params().FindParam(target.Name())) {
            if (source->DataType() != TFieldType::ftUnknown)
                target.SetDataType(source->DataType());
            target.SetValue(source->Value());
        }
    }
    FDataset = FCopy.get();
}

TZNReadOnlySelect::~TZNReadOnlySelect()
{
    End();
}

void TZNReadOnlySelect::CancelRunning()
{
    if (FDatabase)
        FBCancelOperation(*FDatabase->Handle());
}

void TZNReadOnlySelect::ClearCancel()
{
    if (FDatabase)
        FBClearCancel(*FDatabase->Handle());
}

void TZNReadOnlySelect::End() noexcept
{
    try {
        // Ending the transaction keeps the rows a cursor has not delivered yet.
        if (FDatabase)
            FDatabase->Commit();
    } catch (...) {
        try {
            FDatabase->Rollback();
        } catch (...) {
        }
    }
    try {
        // The copy works on the own connection, so it is closed and freed before that disconnects.
        if (FCopy)
            FCopy->Close();
        FCopy.reset();
        if (FOwnDatabase)
            FOwnDatabase->Disconnect();
    } catch (...) {
    }
    FOwnDatabase.reset();
    // A null FDatabase turns later cancel calls into no-ops.
    FDatabase = nullptr;
}
