/*
 * Settles which company database the program uses, creates the default one when none is configured
 * and its file is missing, then runs the checked open sequence on the caller's module with
 * progress going to the caller's stream.
 */
#include "companystart.h"

#include "base/exceptions.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

void CreateEmptyDatabase(const QString &file)
{
    // mkpath also succeeds for a folder that already exists, so only a real failure throws.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw EFCreateError(QStringLiteral("Der Ordner für die Firmendatenbank %1 lässt sich nicht anlegen.").arg(file));
    TFBDatabase db;
    db.SetDatabaseName(file);
    db.SetUserName(PrgData().DBUser);
    db.CreateDatabase();
    db.Disconnect();
}

} // namespace

QString DefaultCompanyDatabase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Firma/tessaro.fdb");
}

bool OpenCompany(TdmBTKV &module, QTextStream &out)
{
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReadData();
    if (prg.DBName.isEmpty()) {
        // The default is a local path, so no configured server may stay beside it.
        prg.DBServer.clear();
        prg.DBName = DefaultCompanyDatabase();
        if (!QFileInfo::exists(prg.DBName)) {
            out << "Neue Firmendatenbank: " << prg.DBName << "\n";
            out.flush();
            CreateEmptyDatabase(prg.DBName);
        }
    }
    out << "Firmendatenbank:  " << prg.Get_DBConnectionString() << "\n";
    out.flush();

    // The main window's switches: imported orders and the call log belong to this program.
    module.WithImpAuftrag = true;
    module.WithSXPProtokoll = true;
    // prg keeps this pointer after the return, so module must outlive its use.
    prg.Provider = &module.ndpMain;

    TOpenDatabaseView view;
    view.SelectStep = [&out](int step, const QString &caption) {
        // Steps count from zero: step 0 prints as 1.
        out << "  " << step + 1 << ". " << caption << "\n";
        out.flush();
    };
    view.Log = [&out](const QString &text) {
        out << "     " << text << "\n";
        out.flush();
    };
    return OpenDatabaseWithCheck(module, view) == TOpenDatabaseResult::Opened;
}
