#pragma once
// The options dialog's page tree as a user meets it: a click on the entry
// of the page, named by its path in the tree ("Drucken > Einstellungen").

#include "usersupport/userdriver.h"

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

inline void OptionenSeite(TUserDriver &user, const QString &pfad)
{
    auto *baum = user.ActiveWindow()->findChild<QTreeWidget *>();
    ASSERT_TRUE(baum);
    QTreeWidgetItem *eintrag = nullptr;
    for (const QString &stufe : pfad.split(QStringLiteral(" > "))) {
        const int anzahl = eintrag ? eintrag->childCount() : baum->topLevelItemCount();
        QTreeWidgetItem *gefunden = nullptr;
        for (int i = 0; i < anzahl && !gefunden; ++i) {
            QTreeWidgetItem *kind = eintrag ? eintrag->child(i) : baum->topLevelItem(i);
            if (!kind->isHidden() && kind->text(0) == stufe)
                gefunden = kind;
        }
        ASSERT_TRUE(gefunden) << pfad.toStdString();
        eintrag = gefunden;
    }
    baum->scrollToItem(eintrag);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, Qt::NoModifier, baum->visualItemRect(eintrag).center());
    user.Wait();
}
