// The posting that the kill test interrupts: the program's posting of one
// document on a company file, in a process of its own. It opens the
// company as the program does, says "bereit", posts the document by the
// posting entry and says "gebucht"; with "zahlung" the posting makes the
// open item and its accounting lines too, and the item is then paid in full
// ("bezahlt"). The Firebird root comes from the environment (FIREBIRD) of
// the test that starts it.
//
//   posting_child <company file> <document LFDNR> [zahlung]

#include "db/prgdata.h"
#include "db/znfields.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <exception>

namespace {

void Melden(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 3 && argc != 4)
        return 2;
    const bool zahlung = argc == 4 && QByteArray(argv[3]) == "zahlung";
    RegisterZNFieldClasses();
    try {
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.DBServer.clear();
        prg.DBName = QString::fromLocal8Bit(argv[1]);
        prg.DBUser = QStringLiteral("SYSDBA");
        prg.UseIBObjects = true;
        prg.BenutzerKuerzel = QStringLiteral("TST");
        TdmBTKV module;
        module.WithImpAuftrag = true;
        module.WithSXPProtokoll = true;
        prg.Provider = &module.ndpMain;
        module.OpenDatabaseByPrgData();
        module.CheckExistsTables();
        CreateSetupStores(module.ndpMain, QStringLiteral("TST"));
        CreateCompanyObjects(module.ndpMain);
        {
            TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
            if (!beleg->OpenLfdnr(QByteArray(argv[2]).toLongLong()))
                return 3;
            Melden("bereit");
            if (zahlung)
                BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); });
            else
                BelegBuchen(*beleg, QStringLiteral("B"), false);
            Melden("gebucht");
            if (zahlung) {
                TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
                op->Set_FltAuftragLfdnr(beleg->Get_LFDNR());
                op->Open();
                OpoZahlungEinzeln(*op, false, false);
                Melden("bezahlt");
            }
        }
        DestroyCompanyObjects();
        FreeSetupStores();
        prg.Provider = nullptr;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
