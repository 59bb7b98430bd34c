// import-von-rz7: carries the data of Rizmont 7.0 and Kuvara 2.0 into the
// company database of Tessaro and Kuvara 3.0. Tessaro starts it beside its
// own executable, without arguments, and waits until it ends. The tool uses
// Tessaro's folders (organisation and application name), so it finds the
// same registry store, program INI, Data.ini and Firebird root.

#include "base/diskfull.h"
#include "base/exceptions.h"
#include "base/localtimezone.h"
#include "base/qttranslations.h"
#include "base/zdfonts.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "base/zdmsgbox.h"
#include "db/enginewait.h"
#include "db/fbembedded.h"
#include "db/znfields.h"
#include "importtool/wizard/importrz2bt.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // A file-size limit fails a write instead of ending the program in the middle of it.
    IgnoreFileSizeSignal();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    if (!ImportToolHasDesktop()) {
        QTextStream(stdout) << "Der Datenimport von Rizmont 7.0 und Kuvara 2.0 braucht eine grafische Oberfläche "
                               "und endet daher.\n";
        return 1;
    }
    LoadProgramFonts();
    LoadQtTranslations();
    InstallMsgBoxWindowPresenter();
    RegisterZNFieldClasses();
    // A file-size limit the engine cannot live with ends the tool before
    // the engine loads, as it ends Tessaro.
    if (const QString tooSmall = FileSizeLimitTooSmallText(QStringLiteral("Der Datenimport")); !tooSmall.isEmpty()) {
        MsgBox(tooSmall, MB_OK | MB_ICONERROR);
        return 1;
    }
    try {
        if (const QString notice = UseFirebirdRoot(DefaultFirebirdRoot()); !notice.isEmpty())
            MsgBox(notice, MB_OK | MB_ICONINFORMATION);
    } catch (const Exception &e) {
        MsgBox(e.Message() + QStringLiteral("\r\nDer Datenimport wird beendet."), MB_OK | MB_ICONERROR);
        return 1;
    }
    // Waits for the engine at the end only as long as for any of its calls.
    TEngineEndLimit endLimit;
    StartImportTool();
    return app.exec();
}
