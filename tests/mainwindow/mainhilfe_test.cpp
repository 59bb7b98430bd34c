// The main window's help menu: the focused control's topic, the manuals in
// the program folder and the FAQ pages, opened through the desktop.

#include "mainwindowfixture.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "controls/zdhelpcontext.h"
#include "forms/znhtmlhelp.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Supplies what the help looks for: files in the program folder and a focused control that belongs
// to a help topic.
class MainHilfe : public TMainWindowFixture {
protected:
    void WriteProgFile(const QString &name)
    {
        // Creates the folder of the file first, as opening a file for writing does not make a
        // missing "Hilfe" folder.
        QDir().mkpath(QFileInfo(Prog() + name).absolutePath());
        QFile file(Prog() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Hilfe</body></html>");
    }
    // A list window stand-in with one edit under the topic given (0: none).
    static QLineEdit *AddPage(TfrmMain &main, int helpContext)
    {
        auto *page = new QWidget;
        // The topic is set on the page and not on the edit, so the help has to find it by going up
        // from the focused control.
        SetHelpContext(page, helpContext);
        auto *layout = new QVBoxLayout(page);
        auto *edit = new QLineEdit(page);
        layout->addWidget(edit);
        QMdiSubWindow *window = main.mdiMain->addSubWindow(page);
        window->show();
        main.mdiMain->setActiveSubWindow(window);
        // Focus is set last, once the page is shown in the active window, because the topic asked
        // for is that of the focused control.
        edit->setFocus();
        return edit;
    }
};

// Collects only the visible entries of the help menu, so hidden ones neither count nor disturb the
// comparison.
QStringList HilfeMenuItems(const TfrmMain &main)
{
    QStringList items;
    for (QAction *top : main.menuBar()->actions()) {
        if (top->text() != QStringLiteral("&Hilfe"))
            continue;
        for (QAction *item : top->menu()->actions())
            if (item->isVisible())
                items << item->text();
    }
    return items;
}

} // namespace

TEST_F(MainHilfe, F1ShowsTheFocusedControlsTopicOrTheContents)
{
    WriteProgFile(QStringLiteral("Hilfe/index.html"));
    WriteProgFile(QStringLiteral("Hilfe/4711.html"));
    QList<int> before;
    // Stands for a help handler that was there before the main window. It must stay silent while
    // the window lives and be in charge again afterwards.
    const THelpHandler previous = SetHelpHandler([&before](int context) { before << context; });
    const auto restore = qScopeGuard([&previous] { SetHelpHandler(previous); });
    {
        // The inner block ends the window's life before the last check, as the window gives the
        // help back when it is destroyed.
        TfrmMain main(Hooks());
        main.show();
        EXPECT_EQ(main.actHelp->shortcut(), QKeySequence(Qt::Key_F1));
        EXPECT_EQ(HilfeMenuItems(main), QStringList({"Hilfe", "Handbücher", "FAQ-Seiten im Internet"}));
        AddPage(main, 4711);
        main.actHelp->trigger();
        EXPECT_TRUE(main.nhhMain->CurrentPage().endsWith(QStringLiteral("/Hilfe/4711.html")))
            << main.nhhMain->CurrentPage().toStdString();
        // Topic 0 means none, so the contents page is shown instead of a page named after the
        // number.
        AddPage(main, 0);
        main.actHelp->trigger();
        EXPECT_TRUE(main.nhhMain->CurrentPage().endsWith(QStringLiteral("/Hilfe/index.html")));
    }
    SCOPED_TRACE("the help of before comes back with the window gone");
    ShowHelpContext(5);
    // Exactly one 5 shows both things: the two calls above never reached the earlier handler, and
    // this one did.
    EXPECT_EQ(before, QList<int>({5}));
}

TEST_F(MainHilfe, AManualOpensThroughTheDesktopOrSaysWhereToGetIt)
{
    QList<QUrl> opened;
    // Replaces the desktop with a recorder, so nothing is really opened. Addresses are noted and
    // reported as opened, while starting a program is reported as failed.
    SetShellLauncher({[&opened](const QUrl &url) { opened << url; return true; },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TfrmMain main(Hooks());
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Das Handbuch (PDF-Datei) ist nicht installiert."));
        main.actMenBTHandbuch->trigger();
        ASSERT_EQ(answers.Asked().size(), 1);
        EXPECT_EQ(answers.Asked().first().Text,
                  QStringLiteral("Das Handbuch (PDF-Datei) ist nicht installiert. Bitte \r\n"
                                 "rufen Sie im Internet die Seite www.brelvik.de auf, um \r\n"
                                 "das PDF-Handbuch herunterzuladen.\r\n"));
    }
    EXPECT_TRUE(opened.isEmpty());
    // The file appears after the window was built, so the manual has to be looked for when the
    // entry is triggered and not once at the start.
    WriteProgFile(QStringLiteral("Druckformular-Designer-Handbuch.pdf"));
    main.actMenLLHandbuch->trigger();
    main.actMenFAQ->trigger();
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(Prog() + QStringLiteral("Druckformular-Designer-Handbuch.pdf")),
                                   QUrl(QStringLiteral("https://www.brelvik.de/faq"))}));
}
