#include "db/sqlgenerator.h"

#include "base/exceptions.h"
#include "base/retrypause.h"

#include <QRegularExpression>
#include <QThread>

TSQLGenerator::TSQLGenerator(TZNDBProvider *provider, const QString &name)
{
    SetGeneratorname(name); // may refuse the name: before anything registers
    SetZNDBProvider(provider);
}

TSQLGenerator::~TSQLGenerator()
{
    if (FProvider)
        FProvider->RemoveFreeNotification(this);
}

void TSQLGenerator::SetZNDBProvider(TZNDBProvider *provider)
{
    if (FProvider)
        FProvider->RemoveFreeNotification(this);
    FProvider = provider;
    if (FProvider)
        FProvider->AddFreeNotification(this, [this] {
            FProvider = nullptr;
            FIDProc.reset();
            FDrawOne.reset();
            FPrepared = false;
        });
    FIDProc.reset();
    FDrawOne.reset();
    FPrepared = false;
}

void TSQLGenerator::SetGeneratorname(const QString &name)
{
    // The name goes into DDL text: only a plain identifier is accepted.
    static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_$]{0,30}$"));
    const QString upper = name.trimmed().toUpper();
    if (!identifier.match(upper).hasMatch())
        throw Exception(QStringLiteral("Ungültiger Generatorname: \"%1\"").arg(name));
    FName = upper;
    FDrawOne.reset();
    FPrepared = false;
}

TZNDBProvider &TSQLGenerator::Provider() const
{
    if (!FProvider)
        throw Exception(QStringLiteral("Der Generator %1 hat keine Datenbankverbindung").arg(FName));
    return *FProvider;
}

namespace {

const char *const kGeneratorExists = "select * from RDB$GENERATORS where RDB$GENERATOR_NAME=:genname";
const char *const kProcedureExists = "select * from RDB$PROCEDURES where RDB$PROCEDURE_NAME=:pname";

} // namespace

bool CreateUnlessThere(const std::function<void()> &create, const std::function<bool()> &exists)
{
    for (int attempt = 1;; ++attempt) {
        try {
            create();
            return true;
        } catch (const Exception &) {
            if (exists())
                return false; // another connection made it
            if (attempt == 2)
                throw;
        }
        // Another connection's creation may be about to be committed.
        QThread::usleep(RetryPauseUs(1, 50000, 50000));
    }
}

bool TSQLGenerator::Exists(const QString &systemTableQuery)
{
    std::unique_ptr<TZNDBQuery> query = Provider().GetZNDBQuery(systemTableQuery, false);
    query->Params()[0].SetAsString(FName);
    query->Dataset().Open();
    const bool found = !query->Dataset().IsEmpty();
    query->Dataset().Close();
    return found;
}

bool TSQLGenerator::Create(const QString &sql, const QString &systemTableQuery)
{
    return CreateUnlessThere([this, &sql] { Provider().ExecDDLSQL(sql); },
                             [this, &systemTableQuery] { return Exists(systemTableQuery); });
}

void TSQLGenerator::PrepareGenerator()
{
    const QString generatorExists = QLatin1String(kGeneratorExists);
    const QString procedureExists = QLatin1String(kProcedureExists);
    FGeneratorExisted = Exists(generatorExists);
    bool created = false;
    if (!FGeneratorExisted) {
        // Created holding the number before its first, in one step: no other
        // workstation draws from it before that.
        QString sql = QStringLiteral("create generator ") + FName;
        if (FirstID != 0)
            sql += QStringLiteral(" start with %1").arg(qint64(FirstID) - 1);
        created = Create(sql, generatorExists);
    }
    FProcedureExisted = Exists(procedureExists);
    if (!FProcedureExisted)
        Create(QStringLiteral("create procedure %1(schr integer) returns (id integer) as begin "
                              "id=gen_id(%1,:schr); end")
                   .arg(FName),
               procedureExists);
    if (!FIDProc)
        FIDProc = PrepareProcedure();
    FPrepared = true;
    if (created && AfterCreateGen)
        AfterCreateGen(*this);
}

// A procedure that another workstation has only just created can fail to
// prepare for a moment ("Input parameter mismatch for procedure") while the
// server's picture of it is incomplete: tried again after a pause.
std::unique_ptr<TZNDBStoredProc> TSQLGenerator::PrepareProcedure()
{
    for (int attempt = 1;; ++attempt) {
        try {
            std::unique_ptr<TZNDBStoredProc> procedure = Provider().GetZNDBStoredProc(FName);
            procedure->Set_Prepared(true);
            return procedure;
        } catch (const Exception &) {
            if (attempt == 3)
                throw;
        }
        QThread::usleep(RetryPauseUs(attempt, 50000, 200000));
    }
}

int TSQLGenerator::Run(int step)
{
    if (!FPrepared)
        PrepareGenerator();
    FIDProc->Params()[0].SetAsInteger(step);
    FIDProc->ExecSQL();
    return FIDProc->Params()[1].AsInteger();
}

// Where the layer reads a procedure's results cheaper by a select (Qt's
// driver closes a statement before every run, which costs an EXECUTE
// PROCEDURE without a cursor a server error each time): a block selecting
// the procedure's result, the same procedure called with the same step under
// the caller's EXECUTE right on it as before. Kept open, the select is
// prepared once per transaction like the procedure.
int TSQLGenerator::DrawOne()
{
    if (!FPrepared)
        PrepareGenerator();
    if (!FDrawOne)
        FDrawOne = Provider().GetZNDBQuery(QStringLiteral("execute block returns (ID integer) as begin "
                                                          "execute procedure %1(1) returning_values ID; suspend; end")
                                               .arg(FName),
                                           false);
    const std::optional<QVariant> id = FDrawOne->FirstValue();
    if (!id)
        throw Exception(QStringLiteral("Der Generator %1 hat keine Nummer geliefert").arg(FName));
    return id->toInt();
}

int TSQLGenerator::GetID()
{
    return Provider().ReadsProcedureResultsBySelect() ? DrawOne() : Run(1);
}

int TSQLGenerator::GetIDs(int count)
{
    if (count < 1)
        throw Exception(QStringLiteral("Der Generator %1 kann keine %2 Nummern vergeben").arg(FName).arg(count));
    return Run(count) - count + 1;
}

int TSQLGenerator::GetFreezeID()
{
    return Run(0) + 1;
}

void TSQLGenerator::SetID(int value)
{
    if (!FPrepared)
        PrepareGenerator();
    if (!CanChange)
        throw Exception(QStringLiteral("Der Generator darf nicht geändert werden!"));
    std::unique_ptr<TZNDBQuery> query = Provider().GetZNDBQuery(
        QStringLiteral("set generator %1 to %2").arg(FName).arg(qint64(value) - 1), false);
    query->Set_ParamCheck(false);
    query->ExecSQL();
}
