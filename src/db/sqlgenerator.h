#pragma once
// TSQLGenerator: one Firebird generator (number range) by name. On first use
// it makes sure the generator and a stored procedure of the same name that
// advances it exist, then hands out numbers through that procedure.
//
// Several workstations may draw the first number of a range at the same
// moment: when creating the generator or its procedure fails because another
// connection made it meanwhile, it is there, and this one goes on with it
// (CreateUnlessThere). A range with a first number is created holding it,
// so that nobody draws from it before it is set; AfterCreateGen fires only
// on the connection that made the generator.
//
// On a layer that reads procedure results cheaper by a select, one number at
// a time (GetID, once per new row) is drawn through a select that calls the
// same procedure (see DrawOne): the same numbers and the same rights.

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
    // Fired after PrepareGenerator created the generator.
    std::function<void(TSQLGenerator &)> AfterCreateGen;
    // The first number GetID gives from a generator created here; 0: 1.
    int FirstID = 0;

    void PrepareGenerator();
    // The next number (the generator advanced by one).
    int GetID();
    // The first of `count` consecutive numbers, drawn in one round trip (the
    // generator advanced by count): for a writer of many rows.
    int GetIDs(int count);
    // The number the next GetID will give, without advancing.
    int GetFreezeID();
    // The next GetID gives value; only when CanChange.
    void SetID(int value);

private:
    // Creates the generator or its procedure unless there; true when this call made it.
    bool Create(const QString &sql, const QString &systemTableQuery);
    bool Exists(const QString &systemTableQuery);
    std::unique_ptr<TZNDBStoredProc> PrepareProcedure();
    int Run(int step);
    int DrawOne();
    TZNDBProvider &Provider() const;

    TZNDBProvider *FProvider = nullptr;
    QString FName;
    bool FPrepared = false;
    bool FGeneratorExisted = false;
    bool FProcedureExisted = false;
    std::unique_ptr<TZNDBStoredProc> FIDProc;
    std::unique_ptr<TZNDBQuery> FDrawOne;
};

// Runs `create` for a database object that other connections may be
// creating at the same moment. When it fails and `exists` then finds the
// object, another connection made it: that counts as done. Any other failure
// is tried once more. True when this call made the object, false when it was
// made elsewhere; raises the statement's error when the object is still
// missing after the second try.
bool CreateUnlessThere(const std::function<void()> &create, const std::function<bool()> &exists);
