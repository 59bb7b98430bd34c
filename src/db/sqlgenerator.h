#pragma once
// TSQLGenerator: one Firebird generator (number range) by name. On first use
// it makes sure the generator and a stored procedure of the same name that
// advances it exist, then hands out numbers through that procedure.

#include "db/znprovider.h"

#include <QString>
#include <functional>
#include <memory>

class TSQLGenerator {
public:
    TSQLGenerator() = default;
    TSQLGenerator(TZNDBProvider *provider, const QString &name);
    ~TSQLGenerator();
    TSQLGenerator(const TSQLGenerator &) = delete;
    TSQLGenerator &operator=(const TSQLGenerator &) = delete;

    TZNDBProvider *ZNDBProvider() const { return FProvider; }
    void SetZNDBProvider(TZNDBProvider *provider);
    const QString &Generatorname() const { return FName; }
    // Stored in upper case; a name must be a plain identifier.
    void SetGeneratorname(const QString &name);
    bool CanChange = false;
    bool Prepared() const { return FPrepared; }
    bool GeneratorExisted() const { return FGeneratorExisted; }
    bool ProcedureExisted() const { return FProcedureExisted; }
    // Fired after PrepareGenerator created the generator (sets a start value).
    std::function<void(TSQLGenerator &)> AfterCreateGen;

    void PrepareGenerator();
    // The next number (the generator advanced by one).
    int GetID();
    // The number the next GetID will give, without advancing.
    int GetFreezeID();
    // The next GetID gives value; only when CanChange.
    void SetID(int value);

private:
    int Run(int step);
    TZNDBProvider &Provider() const;

    TZNDBProvider *FProvider = nullptr;
    QString FName;
    bool FPrepared = false;
    bool FGeneratorExisted = false;
    bool FProcedureExisted = false;
    std::unique_ptr<TZNDBStoredProc> FIDProc;
};
