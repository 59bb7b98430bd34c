#include "db/sqlgenerator.h"

#include "base/exceptions.h"

#include <QRegularExpression>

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
            FPrepared = false;
        });
    FIDProc.reset();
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
    FPrepared = false;
}

TZNDBProvider &TSQLGenerator::Provider() const
{
    if (!FProvider)
        throw Exception(QStringLiteral("Der Generator %1 hat keine Datenbankverbindung").arg(FName));
    return *FProvider;
}

void TSQLGenerator::PrepareGenerator()
{
    TZNDBProvider &provider = Provider();
    auto exists = [&provider](const QString &sql, const QString &name) {
        std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
        query->Params()[0].SetAsString(name);
        query->Dataset().Open();
        const bool found = !query->Dataset().IsEmpty();
        query->Dataset().Close();
        return found;
    };
    FGeneratorExisted =
        exists(QStringLiteral("select * from RDB$GENERATORS where RDB$GENERATOR_NAME=:genname"), FName);
    if (!FGeneratorExisted)
        provider.ExecDDLSQL(QStringLiteral("create generator ") + FName);
    FProcedureExisted =
        exists(QStringLiteral("select * from RDB$PROCEDURES where RDB$PROCEDURE_NAME=:pname"), FName);
    if (!FProcedureExisted)
        provider.ExecDDLSQL(QStringLiteral("create procedure %1(schr integer) returns (id integer) as begin "
                                           "id=gen_id(%1,:schr); end")
                                .arg(FName));
    if (!FIDProc) {
        FIDProc = provider.GetZNDBStoredProc(FName);
        FIDProc->Set_Prepared(true);
    }
    FPrepared = true;
    if (!FGeneratorExisted && AfterCreateGen)
        AfterCreateGen(*this);
}

int TSQLGenerator::Run(int step)
{
    if (!FPrepared)
        PrepareGenerator();
    FIDProc->Params()[0].SetAsInteger(step);
    FIDProc->ExecSQL();
    return FIDProc->Params()[1].AsInteger();
}

int TSQLGenerator::GetID()
{
    return Run(1);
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
