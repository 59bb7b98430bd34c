// The options as a user meets them on the company of the first start, on a
// screen of 1280x800: "Einstellungen > Programmoptionen" opens within the
// screen on the page "Firma", and every entry of the page list, clicked in
// turn as a user goes down it, shows its page whole: no field lower than a
// line of its text, no label cutting its text, no group lower than its
// content, every field inside the dialog or reached by a scroll bar.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The page list: the tree a user reads "Firma" in.
QTreeWidget *PageList(QWidget *dialog)
{
    for (QTreeWidget *tree : ShownWidgets<QTreeWidget>(dialog))
        if (!tree->findItems(QStringLiteral("Firma"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty())
            return tree;
    return nullptr;
}

QStringList PageFaults(QWidget *dialog)
{
    return QStringList() << CrushedControls(dialog) << UnreachableControls(dialog) << RawAmpersands(dialog)
                         << OverlappingButtons(dialog);
}

} // namespace

TEST(OptionenFenster, EveryPageOfTheListIsWholeOnAScreenOf1280x800)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QStringList faults;
    QStringList visited;
    user.WhenAnyDialog([&](QDialog *dialog) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height();
        QTreeWidget *list = PageList(dialog);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("Firma"));
        for (QTreeWidgetItemIterator it(list); *it; ++it) {
            QTreeWidgetItem *entry = *it;
            list->scrollToItem(entry);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
            user.Wait();
            EXPECT_EQ(list->currentItem(), entry) << entry->text(0).toStdString();
            visited << entry->text(0);
            for (const QString &fault : PageFaults(dialog))
                faults << entry->text(0) + QStringLiteral(": ") + fault;
        }
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_GE(visited.size(), 50) << visited.join(u',').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
