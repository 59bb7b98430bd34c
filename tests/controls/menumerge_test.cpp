// A list window's own "Aktionen" menu takes the main window's entries:
// plain entries shared, sub-menus copied, a sub-menu of a caption the target
// already shows merged into it, the source's order kept either way.

#include "controls/menumerge.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Flattens a menu into one comparable list, with "-" for a separator. Hidden entries are listed
// too, so a sub-menu whose action is invisible still counts in the expectations below.
QStringList Captions(const QMenu &menu)
{
    QStringList captions;
    for (const QAction *entry : menu.actions())
        captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return captions;
}

// Returns the first sub-menu with exactly this caption, or null if there is none. A plain entry of
// the same text is passed over because its menu() is null.
QMenu *SubMenu(const QMenu &menu, const QString &caption)
{
    for (QAction *entry : menu.actions())
        if (entry->menu() && entry->text() == caption)
            return entry->menu();
    return nullptr;
}

// The main window's "Aktionen": two entries, a separator and a sub-menu.
struct TMainAktionen {
    // The initialisers run in the order of declaration, so Menu has to stand before its entries
    // and Export before Excel and Text. The same order becomes the order of the entries.
    QMenu Menu{QStringLiteral("A&ktionen")};
    QAction *Drucken = Menu.addAction(QStringLiteral("Drucken"));
    QAction *Mail = Menu.addAction(QStringLiteral("E-Mail"));
    QAction *Trenner = Menu.addSeparator();
    QMenu *Export = Menu.addMenu(QStringLiteral("Export"));
    QAction *Excel = Export->addAction(QStringLiteral("Excel"));
    QAction *Text = Export->addAction(QStringLiteral("Text"));
    TMainAktionen()
    {
        // The name and the property give the sub-menu something besides its caption that a copy
        // has to carry over.
        Export->setObjectName(QStringLiteral("mnuExport"));
        Export->setProperty("GroupIndex", 7);
        Drucken->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    }
};

} // namespace

TEST(MenuMerge, EntriesAreSharedAndSubMenusCopiedInOrder)
{
    TMainAktionen main;
    int printed = 0;
    QObject::connect(main.Drucken, &QAction::triggered, [&printed] { ++printed; });

    QMenu own;
    own.addAction(QStringLiteral("Eigene"));
    MergeMenus(&main.Menu, &own, false);
    EXPECT_EQ(Captions(own), QStringList({"Eigene", "Drucken", "E-Mail", "-", "Export"}));
    // One action in both menus: one handler, one shortcut, one state.
    EXPECT_EQ(own.actions()[1], main.Drucken);
    // Triggered through the target's list, yet counted by the handler connected to the source's
    // action.
    own.actions()[1]->trigger();
    EXPECT_EQ(printed, 1);
    main.Mail->setEnabled(false);
    EXPECT_FALSE(own.actions()[2]->isEnabled());

    QMenu *export_ = SubMenu(own, QStringLiteral("Export"));
    ASSERT_TRUE(export_);
    EXPECT_NE(export_, main.Export);
    EXPECT_EQ(export_->parent(), &own);
    EXPECT_EQ(export_->objectName(), "mnuExport");
    EXPECT_EQ(export_->property("GroupIndex").toInt(), 7);
    // The pointers are compared, not the texts: the copied sub-menu is a new QMenu, but it holds
    // the very same actions as the source's.
    EXPECT_EQ(export_->actions(), QList<QAction *>({main.Excel, main.Text}));
    EXPECT_EQ(Captions(main.Menu), QStringList({"Drucken", "E-Mail", "-", "Export"})); // the source stays

    // Reverse: each entry goes in front, the source's order stays.
    QMenu front;
    front.addAction(QStringLiteral("Eigene"));
    MergeMenus(&main.Menu, &front, true);
    EXPECT_EQ(Captions(front), QStringList({"Drucken", "E-Mail", "-", "Export", "Eigene"}));
    EXPECT_EQ(Captions(*SubMenu(front, QStringLiteral("Export"))), QStringList({"Excel", "Text"}));

    // A null source, target or entry has to be accepted without effect; own keeps its five
    // entries.
    MergeMenus(nullptr, &own, false);
    MergeMenus(&main.Menu, nullptr, false);
    AddMenu(nullptr, &own, false);
    AddMenu(main.Mail, nullptr, false);
    EXPECT_EQ(own.actions().size(), 5);
}

TEST(MenuMerge, ASubMenuOfTheSameCaptionIsMergedOnlyWhenBothShowEntries)
{
    struct TCase {
        const char *Name;
        bool TargetVisible, TargetFilled, SourceVisible;
        QStringList Captions;  // of the target
        QStringList FirstExport; // the first "Export" of the target
    };
    const TCase cases[] = {
        {"merged, in front of the own entries", true, true, true, {"Export"}, {"Excel", "Text", "PDF"}},
        {"target hidden", false, true, true, {"Export", "Export"}, {"PDF"}},
        {"target empty", true, false, true, {"Export", "Export"}, {}},
        {"source hidden", true, true, false, {"Export", "Export"}, {"PDF"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TMainAktionen main;
        // clear() deletes the plain actions the menu owns, so Drucken, Mail and Trenner must not
        // be used from here on. The action of Export belongs to Export itself and survives, so the
        // sub-menu can be added again as the only entry.
        main.Menu.clear();
        main.Menu.addMenu(main.Export);
        main.Export->menuAction()->setVisible(c.SourceVisible);
        QMenu own;
        QMenu *ownExport = own.addMenu(QStringLiteral("Export"));
        if (c.TargetFilled)
            ownExport->addAction(QStringLiteral("PDF"));
        // The visibility of a sub-menu is that of its menuAction(), which is the entry the parent
        // menu shows.
        ownExport->menuAction()->setVisible(c.TargetVisible);
        MergeMenus(&main.Menu, &own, false);
        EXPECT_EQ(Captions(own), c.Captions);
        EXPECT_EQ(Captions(*ownExport), c.FirstExport);
        // Two captions mean that nothing was merged and the source's sub-menu was appended as a
        // copy, at index 1. In the merged case there is only index 0, so the access has to stay
        // behind this check.
        if (c.Captions.size() == 2) {
            EXPECT_EQ(Captions(*own.actions()[1]->menu()), QStringList({"Excel", "Text"}));
        }
    }
}
