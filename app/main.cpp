// Tessaro. On a desktop the program runs in its main window: one copy per
// user (a second start hands its arguments to the running copy, which comes
// to the front, and ends). Without a desktop nobody could use the window:
// the program then reports its version and folders, prepares the company
// database (on the first start: creates it) with the full structure check
// and its settings, and ends; while a copy of the user runs, which holds the
// company open, it says so in one line and ends. "--help" prints the start
// parameters and commands.

#include "base/diskfull.h"
#include "base/exceptions.h"
#include "base/localtimezone.h"
#include "base/qttranslations.h"
#include "base/zdfonts.h"
#include "controls/zdapplication.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "base/znsystem.h"
#include "base/zdmsgbox.h"
#include "mainwindow/companystart.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainprogram.h"
#include "programmodules.h"
#include "db/enginewait.h"
#include "db/fbembedded.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/znfields.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"
#include "shell/btkvcommunicate.h"
#include "shell/commandlinehelp.h"
#include "shell/loginparameters.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

TESSARO_FILE_VERSION(8, 5, 0, 0)

namespace {

QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The company opened with the full structure check, its company-wide
// settings made; the process exit code.
int OpenAndPrepare(TdmBTKV &module, QTextStream &out)
{
    try {
        if (!OpenCompany(module, out))
            return 1;
        // Company-wide settings only: there is no login yet.
        CreateSetupStores(module.ndpMain, QStringLiteral("SYS"));
        const QString firma = SysSetup().ReadString(QStringLiteral("FirmaName"));
        out << "Firma:            " << (firma.isEmpty() ? QStringLiteral("(noch ohne Namen)") : firma) << "\n"
            << "Die Firmendatenbank ist bereit.\n";
        FreeSetupStores();
    } catch (const Exception &e) {
        QTextStream(stderr) << e.Message() << "\n";
        return 1;
    }
    return 0;
}

int PrepareCompany(QTextStream &out)
{
    TdmBTKV module;
    // Destroyed first: closing the company is waited for only as long as
    // the engine would be, and a stopped engine is not called again.
    TEngineEndLimit endLimit;
    const int code = OpenAndPrepare(module, out);
    out.flush();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything starts: the help needs neither desktop nor company.
    if (AsksForCommandLineHelp(ArgumentsOf(argc, argv))) {
        QTextStream(stdout) << CommandLineHelp();
        return 0;
    }
    // A file-size limit fails a write instead of ending the program in the middle of it.
    IgnoreFileSizeSignal();
    // Without a desktop (a server, a build machine) the program still starts;
    // its windows then stay invisible.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    TzdApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.5"));
    // The log-in named at the start, its password out of the environment and
    // out of the process list at once.
    SetStartLoginParameters(ReadLoginParameters(QCoreApplication::arguments().mid(1)));
    ClearPasswordArguments(argc, argv);
    LoadProgramFonts(); // without Tahoma the windows keep the system's font
    LoadQtTranslations(); // Qt's own dialogs and buttons in German
    // Messages and questions as the program's own windows; without a desktop
    // nobody could answer one, so they stay with the console.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        InstallMsgBoxWindowPresenter();
    // Before the database engine starts: a limit it cannot live with ends
    // the program with a bus error in the middle of its work.
    if (const QString tooSmall = FileSizeLimitTooSmallText(QStringLiteral("Tessaro")); !tooSmall.isEmpty()) {
        MsgBox(tooSmall, MB_OK | MB_ICONERROR);
        return 1;
    }
    // Every dataset's time stamps tolerate invalid stored dates, and its
    // decimals round what is written to them as a number.
    RegisterZNFieldClasses();

    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        RegisterProgramModules();
        return RunMainWindow(app);
    }

    // The running copy holds the company: there is nothing to prepare here.
    BrelvikPrgInstallCheck();
    if (BrelvikPrgRunning(BrelvikRowSelf)) {
        QTextStream(stderr) << "Tessaro läuft bereits für diesen Benutzer und hat die Firmendatenbank geöffnet; "
                               "ohne Bildschirm ist hier nichts zu tun.\n";
        return 1;
    }
    QTextStream out(stdout);
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReleaseDatum = QDateTime(MainVersionDate(), QTime(0, 0));
    out << MainProgrammtitel() << "\n"
        << "Programmordner:   " << QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) << "\n"
        << "Programmdaten:    " << PrgDatenPfad() << "\n"
        << "Einstellungen:    " << PrgConfigPfad() << "\n"
        << "Protokolle:       " << PrgDatenPfad() + QStringLiteral("Log") << "\n";
    try {
        const QString notice = UseFirebirdRoot(DefaultFirebirdRoot());
        out << "Firebird-Ordner:  " << DefaultFirebirdRoot() << "\n"
            << "Sperrordner:      " << qEnvironmentVariable("FIREBIRD_LOCK") << "\n";
        if (!notice.isEmpty())
            out << notice << "\n";
    } catch (const Exception &e) {
        QTextStream(stderr) << e.Message() << "\nTessaro wird beendet.\n";
        return 1;
    }
    return PrepareCompany(out);
}
