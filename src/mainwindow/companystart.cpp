#include "mainwindow/companystart.h"

#include "db/prgdata.h"
#include "schema/companydatabase.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

QString DefaultCompanyDatabase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Firma/tessaro.fdb");
}

bool OpenCompany(TdmBTKV &module, QTextStream &out)
{
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReadData();
    // The main window's switches: imported orders and the call log belong to this program.
    module.WithImpAuftrag = true;
    module.WithSXPProtokoll = true;
    prg.Provider = &module.ndpMain;

    TOpenDatabaseView view;
    view.SelectStep = [&out](int step, const QString &caption) {
        out << "  " << step + 1 << ". " << caption << "\n";
        out.flush();
    };
    view.Log = [&out](const QString &text) {
        out << "     " << text << "\n";
        out.flush();
    };
    if (prg.DBName.isEmpty()) {
        prg.DBServer.clear();
        prg.DBName = DefaultCompanyDatabase();
        if (!QFileInfo::exists(prg.DBName)) {
            out << "Neue Firmendatenbank: " << prg.DBName << "\n";
            out.flush();
            if (!CreateCompanyDatabase(module, prg.DBName, view))
                return false;
        }
    }
    out << "Firmendatenbank:  " << prg.Get_DBConnectionString() << "\n";
    out.flush();
    return OpenDatabaseWithCheck(module, view) == TOpenDatabaseResult::Opened;
}
