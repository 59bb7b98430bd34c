#pragma once
// The fixture of the program tests: the main window's test company, no
// splash, the program's own registration of its modules, and what every
// such test reaches for - SQL on the company, the visible windows, the side
// bar.

#include "mainwindow/mainwindowfixture.h"

#include "db/prgdata.h"
#include "mainwindow/mainfrm.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QToolButton>

void RegisterProgramModules();

// The entry of a submenu of the menu, visible or not; none when there is none.
inline QAction *MenuEntry(QMenu *menu, const QString &subMenu, const QString &caption)
{
    for (QAction *item : menu->actions())
        if (item->menu() && item->text() == subMenu)
            for (QAction *entry : item->menu()->actions())
                if (entry->text() == caption)
                    return entry;
    return nullptr;
}

class TProgramTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        RegisterProgramModules();
    }

    static TZNDBProvider &Provider() { return *PrgData().Provider; }
    static void Exec(const QString &sql) { ExecBound(Provider(), sql); }
    static QString Text(const QString &sql) { return SelectValue(Provider(), sql).toString(); }
    static QStringList Spalte(const QString &sql)
    {
        QStringList werte;
        for (const QVariant &wert : TBoundStatement(Provider(), sql).Column())
            werte << wert.toString();
        return werte;
    }

    // The first visible window of the class, none when there is none.
    template <class T> static T *Fenster()
    {
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<T *>(form.data()); w && w->isVisible())
                return w;
        return nullptr;
    }
    // The side-bar entry of the text, none when there is none.
    static QToolButton *SideBar(TfrmMain &main, const QString &text)
    {
        for (QToolButton *item : main.SideBarItems)
            if (item->text() == text)
                return item;
        return nullptr;
    }
    // Clicks the enabled side-bar entry of the text (a failure when there is none).
    static void Seitenleiste(TfrmMain &main, const QString &text)
    {
        QToolButton *item = SideBar(main, text);
        ASSERT_TRUE(item) << "no side-bar entry " << text.toStdString();
        ASSERT_TRUE(item->isEnabled()) << text.toStdString();
        item->click();
    }
    // Types the text over the edit's content as a user does, and leaves it.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        Q_EMIT edit->editingFinished();
    }
    static void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
