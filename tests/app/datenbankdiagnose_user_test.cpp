// "Extras > Datenbank-Diagnose" with "Fehler automatisch korrigieren" on a
// company whose contacts lie on a damaged data page: the correction of the
// copy drops the page, and before the copy takes the company's place the
// user learns which table lost how many rows and decides. "Nein" keeps the
// company as it was; "Ja" lets the corrected copy replace it, the company as
// it was staying beside it.

#include "usersupport/userdriver.h"

#include "common/fbdamage.h"

#include "base/zdmsgbox.h"
#include "shell/loginfrm.h"
#include "tools/backuprestorefrm.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// The check with correction as a user starts it; the log it shows.
QString CorrectAsked(TUserDriver &user)
{
    QString log;
    user.WhenDialog<TfrmBackupRestore>([&](TfrmBackupRestore *dialog) {
        user.Click(QStringLiteral("Fehler automatisch korrigieren"));
        user.Click(QStringLiteral("Start"));
        log = dialog->memLog->toPlainText();
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Extras > Datenbank-Diagnose"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    return log;
}

} // namespace

TEST(DatenbankDiagnose, ACorrectionThatDropsRowsNamesThemAndAsksFirst)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QByteArray marker("Vt3Kw8Np5Qz1Hm");
    for (int i = 1; i <= 20; ++i)
        user.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, NAME, ERLEDIGT) values (gen_id(GEN_LFDNR, 1), '%1 %2', "
                                 "'N')")
                      .arg(QString::fromLatin1(marker))
                      .arg(i));
    const QString firma = user.DataFolder() + QStringLiteral("Firma/tessaro.fdb");
    user.Quit();
    ASSERT_TRUE(DamageRecordSlot(firma, marker));
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    ASSERT_TRUE(user.StartAgain());

    const QString verloren = QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:\r\n"
                                            "   KONTAKTE: 20 von 20 Datensätzen entfernt\r\n");
    user.Answers().Answer(mrNo, verloren);
    const QString abgelehnt = CorrectAsked(user);
    EXPECT_TRUE(abgelehnt.contains(QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:\n"
                                                  "   KONTAKTE: 20 von 20 Datensätzen entfernt\n"
                                                  "Die Datenbank bleibt, wie sie war; die korrigierte Kopie wurde "
                                                  "verworfen.")))
        << abgelehnt.toStdString();
    EXPECT_FALSE(abgelehnt.contains(QStringLiteral("hat die Datenbank ersetzt")));
    EXPECT_FALSE(QFileInfo::exists(firma + QStringLiteral(".bak")));
    EXPECT_FALSE(QFileInfo::exists(firma + QStringLiteral(".korrektur")));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from KONTAKTE")).toInt(), 20);

    user.Answers().Answer(mrYes, verloren);
    const QString ersetzt = CorrectAsked(user);
    EXPECT_TRUE(ersetzt.contains(QStringLiteral("Die korrigierte Kopie hat die Datenbank ersetzt."))) << ersetzt.toStdString();
    EXPECT_TRUE(QFileInfo::exists(firma + QStringLiteral(".bak")));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from KONTAKTE")).toInt(), 0);
}
