#pragma once
// The options dialog's page tree as a user meets it: a click on the entry
// of the page, named by its path in the tree ("Drucken > Einstellungen");
// and the company's details typed on its page "Firma".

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

// The company's name and address typed on the options page "Firma": Holzbau
// Berg GmbH, Lindenweg 3, D 79098 Freiburg.
inline void GibtFirmaEin(TUserDriver &user)
{
    OptionenSeite(user, QStringLiteral("Firma"));
    user.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Holzbau Berg GmbH"));
    user.TypeInto(QStringLiteral("Straße"), QStringLiteral("Lindenweg 3"));
    // Land, postcode and town stand in one row under one label.
    user.TypeInto(QStringLiteral("Land PLZ Ort"), QStringLiteral("D"));
    user.Type(QStringLiteral("79098"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("Freiburg"));
}
