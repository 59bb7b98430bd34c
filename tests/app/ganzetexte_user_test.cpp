// Titles and cells a user reads whole on a 1280x800 screen, on a company of
// the program's own first start: the title of the dialog that renames a
// saved filter, the title of the printer choice of a print form, the
// inventory's count date, and the names of nested article groups.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "base/zdmsgboxpresenter.h"
#include "controls/zdinputdlgform.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "printing/lloptionsdialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The entry of the menu a right click on an entry of the list window's
// filter tree opens: on the one reading knoten, else on the first.
void ImFilterbaum(TUserDriver &user, const QString &eintrag, const QString &knoten = QString())
{
    auto *baum = user.ActiveWindow()->findChild<QTreeWidget *>();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller carries
    // on and its own checks have to notice that nothing was chosen.
    ASSERT_TRUE(baum && baum->isVisible() && baum->topLevelItemCount() > 0);
    QTreeWidgetItem *ziel = baum->topLevelItem(0);
    if (!knoten.isEmpty()) {
        // The search covers nested folders too, and exactly one match is demanded so that the
        // click cannot land on a namesake.
        const QList<QTreeWidgetItem *> gefunden = baum->findItems(knoten, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(gefunden.size(), 1) << knoten.toStdString();
        ziel = gefunden.first();
    }
    // Queued before the click because sendEvent returns only after the handler has finished; a
    // menu running its own event loop inside that handler still gets its entry chosen. The entry
    // is captured by value, the driver by reference.
    QTimer::singleShot(0, qApp, [&user, eintrag] { user.Choose(eintrag); });
    // visualItemRect is in viewport coordinates, hence the event goes to the viewport and the
    // global position is mapped from it.
    const QPoint punkt = baum->visualItemRect(ziel).center();
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, punkt, baum->viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(baum->viewport(), &rechtsklick);
    user.Wait();
}

} // namespace

// The cases share one driver and one database and run in table order, so each has to close what it
// opened before the next begins.
TEST(GanzeTexte, TitlesAndCellsShowWholeAt1280x800)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('10001', 8), 'K', "
                             "'Meier Bau')"));
    // The only article inserted here: the inventory case counts on it, both in the message naming
    // 1 article and in its single grid row.
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STEUERSATZ, "
                             "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values "
                             "(9101, 'A1', 'A1', 'Kabel', ' 1', 'J', 'J', 0, 0, 0, 'N')"));
    // Three levels of groups, each name as long as the column takes.
    user.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (9201, "
                             "'Werkzeuge und Maschinen', 'Werkzeuge')"));
    // VATERLFDNR holds the LFDNR of the parent group: 9201 contains 9202, which contains 9203.
    user.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, VATERLFDNR, GRUPPE, BEZEICHNUNG) values (9202, 9201, "
                             "'Elektrowerkzeuge Zubehör', 'Zubehör')"));
    user.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, VATERLFDNR, GRUPPE, BEZEICHNUNG) values (9203, 9202, "
                             "'Akkuschrauber und Bohrer', 'Akku')"));
    const struct {
        const char *Fall;
        std::function<QStringList()> Abgeschnitten;
    } faelle[] = {
        {"renaming a saved filter", [&] {
             QStringList fehler;
             user.SideBar(QStringLiteral("Kunden"));
             user.Tab(QStringLiteral("Liste"));
             const QString ordner = QStringLiteral("Kunden aus Norddeutschland mit offenen Posten");
             // The folder name is answered by script, so the folder has to be created before the
             // guard below switches the presenter for the rename.
             user.Answers().AnswerInput(ordner, QStringLiteral("Ordnername"));
             ImFilterbaum(user, QStringLiteral("Neuen Hauptordner anlegen"));
             // The dialog on the desktop, as the user meets it.
             const TMsgBoxPresenterGuard fenster(MsgBoxWindowPresenter());
             // Registered before the menu entry is chosen, since the dialog is handled while it is
             // open. Escape leaves the folder's name as it was.
             user.WhenDialog<TfrmInputDlg>([&](TfrmInputDlg *dialog) {
                 fehler << ClippedTitles(dialog);
                 user.Key(Qt::Key_Escape);
             });
             ImFilterbaum(user, QStringLiteral("Umbenennen"), ordner);
             // Without this check a dialog that never opened would leave the list empty and the
             // case would pass.
             EXPECT_EQ(user.DialogsExpected(), 0);
             return fehler;
         }},
        {"choosing the printer of a form", [&] {
             QStringList fehler;
             user.SideBar(QStringLiteral("Kunden"));
             user.Menu(QStringLiteral("Drucken > Liste"));
             user.WhenDialog<TLLOptionsDialog>([&](TLLOptionsDialog *dialog) {
                 fehler << ClippedTitles(dialog);
                 user.Key(Qt::Key_Escape);
             });
             user.Click(QStringLiteral("..."));
             EXPECT_EQ(user.DialogsExpected(), 0);
             // The Escape in the handler was meant for the printer dialog; this one is for the
             // window that "Drucken > Liste" opened.
             user.Key(Qt::Key_Escape);
             return fehler;
         }},
        {"the inventory's count date", [&] {
             user.SideBar(QStringLiteral("Artikel"));
             user.Answers().Answer(mrOk, QStringLiteral("Es wurden 1 Artikel übernommen."));
             user.Menu(QStringLiteral("Extras > Inventur"));
             // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
             // must return a list.
             EXPECT_TRUE(user.Active<TfrmArtInventurAddArtikel>());
             user.TypeInto(QStringLiteral("Bitte das Zähldatum angeben:"), QStringLiteral("31.12.2026"));
             user.Click(QStringLiteral("Weiter"));
             user.Click(QStringLiteral("Ausführen"));
             user.Wait(100);
             EXPECT_TRUE(user.Active<TfrmArtInventur>());
             // An empty grid would have no cell to clip and would pass unnoticed.
             EXPECT_EQ(user.GridRows().size(), 1);
             // Measured before "Schließen", while the window with the grid is still the active
             // one.
             const QStringList fehler = ClippedItemTexts(user.ActiveWindow());
             user.Click(QStringLiteral("Schließen"));
             return fehler;
         }},
        {"nested article groups", [&] {
             user.SideBar(QStringLiteral("Artikelgruppen"));
             user.Wait(100);
             return ClippedItemTexts(user.ActiveWindow());
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        // Compared with an empty list instead of asking isEmpty, so a failure prints the clipped
        // texts themselves.
        EXPECT_EQ(f.Abgeschnitten(), QStringList());
        // An answer left over means that an expected question was never asked.
        EXPECT_EQ(user.Answers().Remaining(), 0);
    }
}
