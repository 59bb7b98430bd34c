#pragma once
// TFBStoredProc: a stored procedure of the native Firebird layer, run with
// EXECUTE PROCEDURE. Its parameters come from the database's catalogue and
// are addressed by position: the inputs first, the outputs after them.

#include "db/fbstatement.h"
#include "db/params.h"

class TFBStoredProc {
public:
    explicit TFBStoredProc(TFBDatabase *database = nullptr);

    TFBDatabase *Database() const { return FStatement.Database(); }
    void SetDatabase(TFBDatabase *database);
    const QString &StoredProcName() const { return FName; }
    // A plain SQL name (letters, digits, "_", "$"). Another name replaces
    // the parameters: on a connected database they are read at once.
    void SetStoredProcName(const QString &name);

    TParams &Params() { return FParams; }
    bool Prepared() const { return FStatement.Prepared(); }
    void SetPrepared(bool prepared) { prepared ? Prepare() : Unprepare(); }
    // Reads the parameters from the catalogue; values already set stay.
    void Prepare();
    void Unprepare();

    // Runs the procedure with the input parameters and stores the outputs.
    void ExecProc();
    int RowsAffected() const { return FStatement.RowsAffected(); }

private:
    void ReadParams(QStringList &inputs, QStringList &outputs);

    TFBStatement FStatement;
    TParams FParams;
    QString FName;
    int FInputCount = 0;
};
