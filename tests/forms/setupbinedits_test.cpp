// The blob settings store's edit helpers: an edit saved only when it is
// marked modified, and loaded back; a list beside it.

#include "schemasupport/setupbinfixture.h"

#include "base/codepage.h"
#include "forms/setupcontrols.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST_F(SetupBin, EditsAndListsLoadAndSave)
{
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    QLineEdit edit;
    edit.setText(QStringLiteral("ungeändert"));
    LSS(store, false, QStringLiteral("Pfad"), edit); // not modified: nothing written
    EXPECT_EQ(Lfdnr(QStringLiteral("Pfad")), 0);

    edit.setText(QStringLiteral("/home/büro/Dokumente"));
    edit.setModified(true);
    LSS(store, false, QStringLiteral("Pfad"), edit);
    EXPECT_FALSE(edit.isModified());
    EXPECT_EQ(Bin(QStringLiteral("Pfad")).toByteArray(), ToAnsi(QStringLiteral("/home/büro/Dokumente")));

    QLineEdit loaded;
    LSS(store, true, QStringLiteral("Pfad"), loaded);
    EXPECT_EQ(loaded.text(), QStringLiteral("/home/büro/Dokumente"));

    TStringList list(QStringList{QStringLiteral("a b"), QStringLiteral("c,d")});
    store.LSSL(false, QStringLiteral("Liste"), list);
    TStringList back;
    store.LSSL(true, QStringLiteral("Liste"), back);
    EXPECT_EQ(Items(back), Items(list));
}
