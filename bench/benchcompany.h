#pragma once
// A company database for the benchmarks: an empty embedded database that the
// open sequence turns into a complete company (every table, default rows,
// number ranges), with the program data pointing at it.

#include "benchsupport.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"
#include "schema/setupstores.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

inline void CreateEmptyDatabase(const QString &file)
{
    TFBDatabase db;
    db.SetDatabaseName(file);
    db.SetUserName(QStringLiteral("SYSDBA"));
    db.CreateDatabase();
    db.Disconnect();
}

inline void PointProgramDataAt(const QString &file, const QString &layer)
{
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.DBServer.clear();
    prg.DBName = file;
    prg.DBUser = QStringLiteral("SYSDBA");
    prg.UseIBObjects = layer.compare(QLatin1String("IBObjects"), Qt::CaseInsensitive) == 0;
}

// The data module as the main window makes it, handed to the program data.
inline std::unique_ptr<TdmBTKV> MakeModule()
{
    auto module = std::make_unique<TdmBTKV>();
    module->WithImpAuftrag = true;
    module->WithSXPProtokoll = true;
    PrgData().Provider = &module->ndpMain;
    return module;
}

// The first open builds the company: the two structure questions are
// answered yes. The module stays open for the caller.
inline std::unique_ptr<TdmBTKV> BuildCompany()
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
    answers.Answer(mrOk, QStringLiteral("Soll die folgende Datenbank jetzt wirklich aktualisiert werden?"));
    std::unique_ptr<TdmBTKV> module = MakeModule();
    if (OpenDatabaseWithCheck(*module) != TOpenDatabaseResult::Opened)
        throw std::runtime_error("the company database could not be built");
    return module;
}

// The arguments "[count [IBObjects|DBExpress]]" of a company benchmark.
struct TCompanyBenchArgs {
    int Count = 0;
    QString Layer;
};

// False, with the usage printed, for a count below 1.
// The filled company as the windows meet it: opened with its structure
// checked, the user "TST" with his settings stores, the company objects and
// (unless said otherwise) the display data loaded.
inline std::unique_ptr<TdmBTKV> OpenCompanyForWindows(bool displayData = true)
{
    std::unique_ptr<TdmBTKV> module = MakeModule();
    module->OpenDatabaseByPrgData();
    module->CheckExistsTables();
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    CreateSetupStores(module->ndpMain, QStringLiteral("TST"));
    CreateCompanyObjects(module->ndpMain);
    if (displayData)
        LoadDisplayData();
    return module;
}

inline bool ReadCompanyBenchArgs(int argc, char **argv, const char *program, const char *countName,
                                 int defaultCount, TCompanyBenchArgs &args)
{
    args.Count = argc > 1 ? std::atoi(argv[1]) : defaultCount;
    args.Layer = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("IBObjects");
    if (args.Count > 0)
        return true;
    std::fprintf(stderr, "usage: %s [%s [IBObjects|DBExpress]]\n", program, countName);
    return false;
}

// An empty database "firma.fdb" in the folder, the program data pointing at it.
inline QString PrepareCompanyFile(const TBenchFolder &dir, const QString &layer)
{
    const QString file = dir.FilePath(QStringLiteral("firma.fdb"));
    CreateEmptyDatabase(file);
    PointProgramDataAt(file, layer);
    return file;
}
