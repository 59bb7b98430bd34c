// Every key a user can press ends nothing but what it says: with the sales
// window open, each key shown on an enabled command of the program pressed
// once, in the order of the keys' names (Ctrl+F4 among them closes the
// window, the keys after it reach the main window), leaves the program
// running and the main window answering its keys.

#include "usersupport/userdriver.h"

#include "mainwindow/mainfrm.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The keys shown on the enabled commands of the main window and the windows
// in it, each once, in the order of their names.
QList<QKeySequence> ShownKeys(TfrmMain &main)
{
    QList<QKeySequence> keys;
    for (QAction *action : main.findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts())
            if (action->isEnabled() && !key.isEmpty() && !keys.contains(key))
                keys << key;
    std::sort(keys.begin(), keys.end(), [](const QKeySequence &a, const QKeySequence &b) {
        return a.toString(QKeySequence::PortableText) < b.toString(QKeySequence::PortableText);
    });
    return keys;
}

} // namespace

TEST(Tastenfolge, EveryShownKeyOnceWithTheSalesWindowOpenLeavesTheProgramRunning)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Aufträge"));
    // What the keys open is closed again as a user would.
    user.OnUnexpectedDialog([](QDialog *dialog) { dialog->reject(); });
    const QList<QKeySequence> keys = ShownKeys(user.Main());
    // What the keys say where they cannot act here.
    const QMap<QString, QString> meldungen{
        {QStringLiteral("Ctrl+B"), QStringLiteral("Auswahlliste kann nicht aufgerufen werden")},
        {QStringLiteral("Ctrl+Down"), QStringLiteral("Auswahlliste kann nicht aufgerufen werden")},
        {QStringLiteral("F1"), QStringLiteral("Die Hilfedatei")},
    };
    for (const QKeySequence &key : keys) {
        const QString name = key.toString(QKeySequence::PortableText);
        SCOPED_TRACE(name.toStdString());
        if (meldungen.contains(name))
            user.Answers().Answer(mrOk, meldungen[name]);
        const QKeyCombination combination = key[0];
        user.Key(combination.key(), combination.keyboardModifiers());
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    EXPECT_EQ(user.Answers().Remaining(), 0);
    // The program still answers: the customers open from the side bar.
    user.SideBar(QStringLiteral("Kunden"));
    EXPECT_TRUE(user.ActiveWindow() != &user.Main());
}
