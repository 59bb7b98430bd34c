// Where the file dialogs of the program open, as a user meets them on the
// company of its first start: the print form's import and export, the
// inventory's export and import and the filter's "Laden" and "Speichern"
// start in the user's documents folder, never in the folder the program
// happened to be started from.

#include "usersupport/userdriver.h"

#include "forms/znfilterfrm.h"
#include "options/einstellungenfrm.h"
#include "printwindows/druckenbearbeitenfrm.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

TEST(DateiDialogOrdner, FormInventoryAndFilterFilesStartInTheDocumentsFolder)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // The dialog the button opens, cancelled; the folder it opened in.
    const auto startordner = [&user](const QString &knopf) {
        user.Answers().CancelFile();
        user.Click(knopf);
        EXPECT_EQ(user.Answers().Remaining(), 0) << knopf.toStdString();
        return QDir::cleanPath(user.Answers().Asked().last().StartFolder);
    };
    const struct {
        const char *Fall;
        std::function<QStringList()> Ordner;
    } faelle[] = {
        {"print form", [&] {
             QStringList ordner;
             user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
                 user.ClickCell(0, QStringLiteral("Bezeichnung"));
                 user.Click(QStringLiteral("Ändern"));
                 user.Click(QStringLiteral("Abbruch"));
             });
             user.WhenDialog<TfrmDruckenBearbeiten>([&](TfrmDruckenBearbeiten *) {
                 ordner << startordner(QStringLiteral("Formular importieren"))
                        << startordner(QStringLiteral("Formular exportieren"));
                 user.Click(QStringLiteral("Abbruch"));
             });
             user.Menu(QStringLiteral("Einstellungen > Druckformulare"));
             return ordner;
         }},
        {"inventory", [&] {
             user.SideBar(QStringLiteral("Artikel"));
             user.Menu(QStringLiteral("Extras > Inventur"));
             // An empty inventory first offers to take the articles over.
             user.Click(QStringLiteral("Schließen"));
             QStringList ordner{startordner(QStringLiteral("Export")), startordner(QStringLiteral("Import"))};
             user.Click(QStringLiteral("Schließen"));
             return ordner;
         }},
        {"filter", [&] {
             QStringList ordner;
             user.SideBar(QStringLiteral("Kunden"));
             user.Tab(QStringLiteral("Liste"));
             user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *) {
                 ordner << startordner(QStringLiteral("Laden")) << startordner(QStringLiteral("Speichern"));
                 user.Click(QStringLiteral("Abbruch"));
             });
             user.Click(QStringLiteral("Filter"));
             return ordner;
         }},
    };
    const QString dokumente = QDir::cleanPath(user.DocumentsFolder());
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        const QStringList ordner = f.Ordner();
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(ordner, QStringList(2, dokumente));
    }
}
