// The order-export window of the sales documents, on a company of the
// program's own first start, as a user runs it: the export file lands in the
// folder the window names, never in a place the user was not told of.

#include "usersupport/userdriver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AuftragsexportAlsBenutzer, WithoutAnExportFolderItAsksForOneAndWritesNothing)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Bäckerei Größenwahn', 'N')"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                             "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR) values (9401, 'A', 4, "
                             "lpad('4711', 12), '2026-12-01', 'N', 'N', 'N', 'N', 9001, lpad('5', 8), "
                             "'Bäckerei Größenwahn', 9401)"));
    const QString ohneOrdner = QDir::current().filePath(QStringLiteral("RG 4711.asc"));
    QFile::remove(ohneOrdner);
    user.SideBar(QStringLiteral("Aufträge"));
    user.Tab(QStringLiteral("Liste"));
    user.Click(QStringLiteral("Suche beginnen"));
    user.Menu(QStringLiteral("Extras > Datenexport Aufträge > aktueller Auftrag"));
    user.Click(QStringLiteral("Edi4All"));
    ASSERT_TRUE(user.Text(QStringLiteral("Exportverzeichnis")).isEmpty());

    user.Answers().Answer(mrOk, QStringLiteral("Exportverzeichnis"));
    user.Click(QStringLiteral("Ausführen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_FALSE(QFile::exists(ohneOrdner));
    QFile::remove(ohneOrdner);

    // With a folder typed in, the file is written there.
    QTemporaryDir ordner;
    user.TypeInto(QStringLiteral("Exportverzeichnis"), ordner.path());
    user.Answers().Answer(mrOk, QStringLiteral("Auftragsexport abgeschlossen"));
    user.Click(QStringLiteral("Ausführen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("RG 4711.asc"))));
}
