// The main window's "&Hilfe" menu: the help topic of the focused control,
// the manuals in the program folder and the maker's FAQ pages.

#include "mainwindow/mainfrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "controls/zdhelpcontext.h"
#include "db/prgfolders.h"
#include "forms/znhtmlhelp.h"
#include "mainwindow/makerinfo.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

const char *const kHilfeBTHandbuch = "brelvik-tessaro8-handbuch.pdf";
const char *const kHilfeLLHandbuch = "Druckformular-Designer-Handbuch.pdf";

} // namespace

QString MainHandbuchFehlt()
{
    return QStringLiteral("Das Handbuch (PDF-Datei) ist nicht installiert. Bitte \r\n"
                          "rufen Sie im Internet die Seite ")
           + QLatin1String(MakerWeb)
           + QStringLiteral(" auf, um \r\n"
                            "das PDF-Handbuch herunterzuladen.\r\n");
}

void TfrmMain::CreateHelp()
{
    nhhMain = new TZNHTMLHelp(this);
    nhhMain->SetHelpfile(QDir(PrgProgrammPfad()).filePath(QLatin1String(MainHelpFile)));
    FPreviousHelpHandler = SetHelpHandler({});
    InstallHelpHandler(*nhhMain);
}

void TfrmMain::CreateHelpMenu()
{
    QMenu *hilfe = AddMainMenu(QStringLiteral("&Hilfe"), mmHilfe);
    actHelp = AddMainAction(hilfe, QStringLiteral("Hilfe"), "actHelp", [this] { ShowFocusedHelp(); });
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 also while a list window's own "?" takes the menu's place in the bar.
    addAction(actHelp);
    // "Programm aktualisieren" once the update check is registered.
    AddRegisteredEntries(hilfe, mmHilfe);
    QAction *info = AddMainAction(hilfe, QStringLiteral("&Info..."), "actMenInfo", [this] {
        if (FHooks.ShowInfo)
            FHooks.ShowInfo(this);
    });
    info->setVisible(bool(FHooks.ShowInfo));
    QMenu *handbuecher = hilfe->addMenu(QStringLiteral("Handbücher"));
    actMenBTHandbuch = AddMainAction(handbuecher, QStringLiteral("Brelvik Tessaro"), "actMenBTHandbuch",
                                     [this] { OpenHandbuch(QLatin1String(kHilfeBTHandbuch)); });
    actMenLLHandbuch = AddMainAction(handbuecher, QStringLiteral("Druckformular-Designer"), "actMenLLHandbuch",
                                     [this] { OpenHandbuch(QLatin1String(kHilfeLLHandbuch)); });
    actMenFAQ = AddMainAction(hilfe, QStringLiteral("FAQ-Seiten im Internet"), "actMenFAQ",
                              [this] { HandleShellExec(this, QStringLiteral("Open"), QLatin1String(MakerFaqUrl)); });
}

QWidget *TfrmMain::FocusedControl() const
{
    // The active list window keeps its focused control also while the
    // frame itself is not the active window.
    if (QMdiSubWindow *active = mdiMain->activeSubWindow())
        if (QWidget *focus = active->widget() ? active->widget()->focusWidget() : nullptr)
            return focus;
    return focusWidget();
}

void TfrmMain::ShowFocusedHelp()
{
    // Context 0 lets the help show its contents.
    ShowHelpContext(InheritedHelpContext(FocusedControl()));
}

void TfrmMain::OpenHandbuch(const QString &fileName)
{
    const QString file = QDir(PrgProgrammPfad()).filePath(fileName);
    if (!QFileInfo(file).isFile()) {
        MsgBox(this, MainHandbuchFehlt(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    RunReportingErrors([this, &file] { HandleShellExec(this, QStringLiteral("Open"), file); });
}
