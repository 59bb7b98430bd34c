// A company whose database file is gone, met at the next start: the
// program's own company is not made anew without a word (the message names
// the file it looked for, and only "Ja" makes a new, empty one), and another
// company's missing file, after the opening's own message, leads to the
// company list, so that the user goes on with another company rather than
// failing at every start.

#include "neuermandant.h"
#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "mainwindow/mandantlistefrm.h"
#include "shell/loginfrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void LogsIn(TUserDriver &user)
{
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
}

} // namespace

TEST(FirmenDatei, TheMissingOwnCompanyIsNamedAndMadeAnewOnlyWhenTheUserSaysSo)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString firma = user.DataFolder() + QStringLiteral("Firma/tessaro.fdb");
    ASSERT_TRUE(QFileInfo(firma).isFile());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), '10001', "
                             "'K', 'Meier')"));
    // Gone while the program was closed (a folder moved, a disk changed).
    user.Quit();
    ASSERT_TRUE(QFile::rename(firma, firma + QStringLiteral(".weg")));

    const QString frage = QStringLiteral("Die Firmendatenbank\r\n") + QDir::toNativeSeparators(firma)
                          + QStringLiteral("\r\nwurde nicht gefunden.");
    user.Answers().Answer(mrNo, frage);
    EXPECT_FALSE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_FALSE(QFileInfo::exists(firma)) << "no empty company in its place";

    user.Answers().Answer(mrYes, frage);
    LegtAdministratorAn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    EXPECT_TRUE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Meier'")).toInt(), 0);
}

TEST(FirmenDatei, AnotherCompanysMissingFileLeadsToTheCompanyList)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // A second company, made by the program, then current.
    LegtMandantAn(user, QStringLiteral("Zweite"));
    ASSERT_EQ(PrgData().Mandant, QStringLiteral("Zweite"));
    const QString zweite = PrgData().DBName;

    // The second company's file goes while the program is closed.
    user.Quit();
    ASSERT_TRUE(QFile::remove(zweite));

    // The opening says what failed; then the list offers the other company.
    user.Answers().Answer(mrOk, QStringLiteral("Drücken Sie \"OK\" zum Aufruf des Diagnosefensters."));
    user.OnUnexpectedDialog([](QDialog *dialog) {
        // the connection diagnosis the message leads to
        dialog->reject();
    });
    QStringList firmen;
    user.WhenDialog<TfrmMandantliste>([&](TfrmMandantliste *liste) {
        for (const QStringList &row : user.GridRows())
            firmen << row.value(0);
        const QList<QTableWidgetItem *> found = liste->dbgMandants->findItems(QStringLiteral("Firma"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        user.ClickCell(found.first()->row(), QStringLiteral("Mandant"));
        user.Click(QStringLiteral("Auswählen"));
    });
    LogsIn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    EXPECT_TRUE(user.StartAgain());
    EXPECT_EQ(firmen, (QStringList{QStringLiteral("Firma"), QStringLiteral("Zweite")}));
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
}
