// The export of the customer list as a dBase file, as a user starts it: a
// right click into the list, "Export", "dBase", the file's name typed,
// "Ausführen". The dBase file holds code page 850, which lacks "€", "„", "“"
// and "–": such a row is written with "?" in their place (as python's
// dbfread reads it back), the result says so and the protocol names it.

#include "common/dbftestsupport.h"
#include "usersupport/userdriver.h"

#include "common/testsupport.h"
#include "forms/logfrm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DBaseExport, CharactersOutsideItsCodePageAreNamedInTheProtocol)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                             "'   70001', 'Müller & Söhne', 'Köln')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                             "'   70002', '„Preis“ – 20 €', 'Ulm')"));
    const auto dir = MakeTestDir();
    const QString dbf = dir->filePath(QStringLiteral("kunden.dbf"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    QAbstractItemView *liste = MainGrid(user.ActiveWindow());
    ASSERT_TRUE(liste);

    user.WhenAnyDialog([&](QDialog *) {
        user.Click(QStringLiteral("Weiter"));
        user.Click(QStringLiteral("dBase"));
        user.Click(QStringLiteral("Weiter"));
        user.TypeInto(QStringLiteral("Dateiname"), dbf);
        user.Answers().Answer(mrOk, QStringLiteral("Datensätze exportiert.\r\n\r\n1 Datensätze enthalten Zeichen, die "
                                                   "eine dBase-Datei nicht aufnehmen kann (etwa \"€\", \"„\", \"–\"); "
                                                   "sie stehen dort als \"?\". Das Protokoll nennt sie."));
        user.Click(QStringLiteral("Ausführen"));
        user.Answers().Answer(mrNo, QStringLiteral("noch nicht gespeichert"));
        user.Click(QStringLiteral("Schließen"));
    });
    const QPoint zelle = liste->visualRect(liste->model()->index(0, 1)).center();
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, zelle, liste->viewport()->mapToGlobal(zelle));
    QApplication::sendEvent(liste->viewport(), &rechtsklick);
    user.Wait();
    user.Choose(QStringLiteral("Export"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);

    ASSERT_TRUE(MasterLogForm());
    EXPECT_TRUE(MasterLogForm()->isVisible());
    const QString protokoll = MasterLogForm()->memLog->toPlainText();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Feld NAME: \"„\", \"“\", \"–\", \"€\" als \"?\" geschrieben "
                                                  "(\"„Preis“ – 20 €\")")))
        << protokoll.toStdString();
    EXPECT_FALSE(protokoll.contains(QStringLiteral("Müller"))) << protokoll.toStdString();
    const QStringList zeilen = DbfZeilen(dbf, QStringLiteral("cp850"));
    EXPECT_TRUE(zeilen.join(u'\n').contains(QStringLiteral("?Preis? ? 20 ?"))) << zeilen.join(u'\n').toStdString();
}
