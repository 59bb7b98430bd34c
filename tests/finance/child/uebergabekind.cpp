// The accounting hand-over that the kill test interrupts: the program's
// hand-over of the waiting bookings of a company file, in a process of its
// own, stopped at a chosen moment and left there to be killed (SIGKILL, as
// a machine that stops). It opens the company as the program does and says
// "bereit"; then
//
//   datev <folder> vorher     the DATEV batch into the folder, with the file
//                             sink; stops in its closing step before the file
//                             is put in place ("markiert");
//   datev <folder> nachher    the same, stopped once the file is in place and
//                             before the run has archived ("empfangen");
//   datev <folder> durch      the DATEV batch as the program writes it, to its
//                             end (the test kills it when it likes);
//   einzeln <journal> <n>     booking by booking to a target that appends
//                             each booking's LFDNR to the journal file (and
//                             flushes it to the disk), as the target names
//                             Ledrano; stopped once it has the n-th
//                             ("empfangen").
//
// The Firebird root comes from the environment (FIREBIRD) of the test that
// starts it.
//
//   finance_child <company file> datev|einzeln <folder|journal> <vorher|nachher|durch|n> [options]
//
// Options: --layer=DBExpress (the access layer, IBObjects without it);
// --server (the company file lies on the test server its environment names,
// TESSARO_TEST_FBSERVER and its password); --start=<file> (waits for the
// file after "bereit" before the run, so that several begin together).

#include "db/prgdata.h"
#include "db/znfields.h"
#include "finance/datevsink.h"
#include "finance/fibudatev.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <exception>
#include <unistd.h>

using namespace Finance;

namespace {

void Melden(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Says where it stands and waits for the end.
[[noreturn]] void Halten(const char *text)
{
    Melden(text);
    for (;;)
        QThread::sleep(1);
}

// The program's file sink, held in its closing step.
class THaltSink : public TDatevDateiSink {
public:
    explicit THaltSink(bool nachher) : FNachher(nachher) {}

    quint16 Close() override
    {
        if (!FNachher)
            Halten("markiert");
        const quint16 code = TDatevDateiSink::Close();
        Halten("empfangen");
        return code;
    }

private:
    bool FNachher;
};

void Datev(TFibuExportLauf &lauf, const QString &ordner, const QByteArray &halt)
{
    if (halt != "durch") {
        const bool nachher = halt == "nachher";
        SetDatevSinkFactory([nachher] { return std::make_unique<THaltSink>(nachher); });
    }
    TDatevKopf kopf = DatevKopfLesen();
    kopf.Pfad = ordner;
    StartDatev(lauf, TFibuAuswahl(), kopf);
}

void Einzeln(TFibuExportLauf &lauf, const QString &journal, int halt)
{
    QFile datei(journal);
    if (!datei.open(QIODevice::Append | QIODevice::Text))
        throw std::runtime_error("no journal");
    if (!lauf.Start(TFibuAuswahl()))
        return;
    lauf.Ziel({QStringLiteral("E"), QString()});
    int empfangen = 0;
    lauf.Uebergeben([&](TCustomFibu &buchung) {
        datei.write(QByteArray::number(buchung.Get_LFDNR()) + '\n');
        datei.flush();
        ::fsync(datei.handle());
        if (++empfangen == halt)
            Halten("empfangen");
        return QString();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 5)
        return 2;
    const QByteArray ziel(argv[2]);
    const QString ort = QString::fromLocal8Bit(argv[3]);
    const QByteArray halt(argv[4]);
    QString layer = QStringLiteral("IBObjects"), start;
    bool server = false;
    for (int i = 5; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option.startsWith(QLatin1String("--layer=")))
            layer = option.mid(8);
        else if (option == u"--server")
            server = true;
        else if (option.startsWith(QLatin1String("--start=")))
            start = option.mid(8);
        else
            return 2;
    }
    RegisterZNFieldClasses();
    try {
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.DBServer = server ? qEnvironmentVariable("TESSARO_TEST_FBSERVER") : QString();
        prg.DBName = QString::fromLocal8Bit(argv[1]);
        prg.DBUser = QStringLiteral("SYSDBA");
        if (server)
            prg.DBPassword = qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD");
        prg.UseIBObjects = layer == u"IBObjects";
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
            TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
            TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
            FibuObjektOptionen(*fibu);
            FibuObjektOptionen(*archiv);
            TFibuExportLauf lauf(*fibu, *archiv);
            Melden("bereit");
            while (!start.isEmpty() && !QFile::exists(start))
                QThread::usleep(200);
            if (ziel == "datev")
                Datev(lauf, ort, halt);
            else if (ziel == "einzeln")
                Einzeln(lauf, ort, halt.toInt());
            else
                return 2;
            Melden("beendet");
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
