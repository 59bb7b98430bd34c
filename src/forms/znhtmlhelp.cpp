/*
 * Shows HTML help pages in a single text browser window that is made on demand and reused while
 * open. A request for a control looks up its help context, the context leads to a topic file, and
 * a missing topic falls back to the contents page if AutoToc allows it. Topic and contents both
 * end in ShowPage, the one place that creates the window.
 */
#include "forms/znhtmlhelp.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <cstdlib>

TZNHTMLHelp::TZNHTMLHelp(QObject *owner) : QObject(owner)
{
}

TZNHTMLHelp::~TZNHTMLHelp()
{
    CloseHelp();
}

QString TZNHTMLHelp::TopicFile(int context) const
{
    // The sign of the context is dropped: both 12 and -12 lead to "12.html" in the folder of the
    // help file.
    return QFileInfo(FHelpfile).dir().filePath(QString::number(std::abs(context)) + QStringLiteral(".html"));
}

bool TZNHTMLHelp::ShowHelpToc()
{
    if (!QFileInfo(FHelpfile).isFile()) {
        // The whole path: the user sees where the program looked.
        MsgBox(nullptr,
               Format(QStringLiteral("Die Hilfedatei %s wurde nicht gefunden!"),
                      {QDir::toNativeSeparators(QFileInfo(FHelpfile).absoluteFilePath())}),
               MB_OK | MB_ICONWARNING);
        return false;
    }
    return ShowPage(FHelpfile);
}

bool TZNHTMLHelp::ShowHelpContext(int context)
{
    const QString topic = TopicFile(context);
    if (QFileInfo(topic).isFile())
        return ShowPage(topic);
    // With AutoToc off this answers false without a message; the warning about a missing file
    // comes from ShowHelpToc alone.
    return AutoToc && ShowHelpToc();
}

bool TZNHTMLHelp::ShowHelpControl()
{
    return ShowHelpControlFor(QApplication::activeWindow() ? QApplication::activeWindow()->focusWidget() : nullptr);
}

bool TZNHTMLHelp::ShowHelpControlFor(const QWidget *control)
{
    // Context 0 means that no topic was found for the control, which leads to the contents.
    if (const int context = InheritedHelpContext(control))
        return ShowHelpContext(std::abs(context));
    return ShowHelpToc();
}

void TZNHTMLHelp::CloseHelp()
{
    // Deleting the window clears the QPointer, so a second call deletes null, which does nothing.
    delete FWindow.data();
}

QString TZNHTMLHelp::CurrentPage() const
{
    return FWindow ? FWindow->source().toLocalFile() : QString();
}

bool TZNHTMLHelp::ShowPage(const QString &file)
{
    if (!FWindow) {
        FWindow = new QTextBrowser();
        // Closing the window deletes it and thereby empties FWindow, so the next request builds a
        // new one.
        FWindow->setAttribute(Qt::WA_DeleteOnClose);
        FWindow->setObjectName(QStringLiteral("frmHilfe"));
        FWindow->setWindowTitle(QStringLiteral("Hilfe"));
        FWindow->setOpenExternalLinks(true);
        FWindow->resize(640, 480);
    }
    FWindow->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
    return true;
}

void InstallHelpHandler(TZNHTMLHelp &help)
{
    // The handler may outlive the help object; the QPointer then turns null and requests are
    // ignored.
    QPointer<TZNHTMLHelp> target(&help);
    SetHelpHandler([target](int context) {
        if (!target)
            return;
        if (context != 0)
            target->ShowHelpContext(context);
        else
            target->ShowHelpControl();
    });
}
