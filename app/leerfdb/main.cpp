// tessaro-leerfdb <file> <firebird root>: builds the empty company database
// that a new company ("Mandant wechseln", "Neuen Mandanten anlegen") starts
// from, "leer.fdb" beside the program. It is made at build time by the
// program's own open sequence from its SQL scripts, so it always has the
// structure and default rows of the program built with it: a company made
// from it opens without changing anything.

#include "base/exceptions.h"
#include "db/fbembedded.h"
#include "db/prgdata.h"
#include "schema/companydatabase.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "Aufruf: tessaro-leerfdb <leer.fdb> <Firebird-Ordner>\n";
        return 2;
    }
    const QString &file = arguments[1];
    try {
        UseFirebirdRoot(arguments[2]);
        TPrgData &prg = PrgData();
        prg.UseBT85();
        TdmBTKV module;
        // As the main window opens a company: its tables all belong to it.
        module.WithImpAuftrag = true;
        module.WithSXPProtokoll = true;
        // Built in a folder of its own, which a company's build makes
        // private; the template itself holds no data, and every account
        // that runs the program reads it.
        QTemporaryDir building(QFileInfo(file).absolutePath() + QStringLiteral("/leer-XXXXXX"));
        const QString built = building.filePath(QStringLiteral("leer.fdb"));
        prg.Provider = &module.ndpMain;
        prg.DBServer.clear();
        prg.DBName = built;
        const bool made = building.isValid() && CreateCompanyDatabase(module, built, TOpenDatabaseView());
        prg.Provider = nullptr;
        QFile::remove(file); // always the structure of this build
        if (!made || !QFile::setPermissions(built, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther)
            || !QFile::rename(built, file)) {
            err << "leer.fdb konnte nicht angelegt werden.\n";
            return 1;
        }
    } catch (const Exception &e) {
        err << e.Message() << "\n";
        return 1;
    }
    return 0;
}
