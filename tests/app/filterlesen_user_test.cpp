// What a user's filter makes the customer list read, on a company of the
// program's first start: a condition the server works on for ever is
// stopped by "Abbrechen" in the wait that comes after a second, the list is
// read without it, and the next start of the program opens the list
// without it; a filter file of thousands of conditions is refused in German
// before the server sees it, and a typed filter stops at the same number;
// the engine's refusal of a condition reaches the user in German, and the
// refused filter stays off at the next start.

#include "usersupport/userdriver.h"

#include "db/znfilteritems.h"
#include "forms/querywaitfrm.h"
#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"
#include "shell/loginfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Forty customers: a table that small, joined with itself six times, keeps
// the server busy for hours.
void FilterKunden(TUserDriver &user)
{
    for (int i = 1; i <= 40; ++i)
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (%1, 'K', '%2', 'Kunde %3')")
                      .arg(9000 + i)
                      .arg(1000 + i, 8)
                      .arg(i, 2, 10, QLatin1Char('0')));
}

int FilterZeilen(TUserDriver &user)
{
    return int(user.GridRows(QStringLiteral("Name")).size());
}

// Pastes the condition into a new SQL condition of the filter editor, as the
// only one, and confirms the editor; what the program says then is answered
// with OK when it contains `meldung`, and `danach` runs before the OK.
void FilterSQLSetzen(TUserDriver &user, const QString &bedingung, const QString &meldung = QString(),
                     const std::function<void()> &danach = {})
{
    user.WhenDialog<TfrmZNFilter>([&user, bedingung, meldung, danach](TfrmZNFilter *filter) {
        if (filter->tvFilter->topLevelItemCount() > 0) {
            user.Answers().Answer(mrYes, QStringLiteral("Sollen wirklich alle Einträge gelöscht werden?"));
            user.Click(QStringLiteral("Alle löschen"));
        }
        user.Click(QStringLiteral("Neu"));
        user.Click(QStringLiteral("SQL"));
        QTest::mouseClick(filter->synedtSQL->viewport(), Qt::LeftButton);
        QGuiApplication::clipboard()->setText(bedingung);
        user.Key(Qt::Key_V, Qt::ControlModifier);
        if (danach)
            danach();
        if (!meldung.isEmpty())
            user.Answers().Answer(mrOk, meldung);
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Filter"));
}

// The program ended and started again by the same user.
bool FilterNaechsterTag(TUserDriver &user)
{
    user.Quit();
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    return user.StartAgain();
}

QString FilterDateiText(int bedingungen)
{
    QString text = QStringLiteral("Count=%1\r\nActive=J\r\n").arg(bedingungen);
    for (int n = 0; n < bedingungen; ++n)
        text += QStringLiteral("Link%1=1\r\nFieldname%1=NAME\r\nTablename%1=K\r\nSValue%1=Kunde %2\r\n").arg(n).arg(n);
    return text;
}

} // namespace

TEST(FilterLesenAlsBenutzer, AConditionThatKeepsTheServerBusyIsStoppedAndNotAppliedAgain)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    FilterKunden(user);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(FilterZeilen(user), 40);

    QElapsedTimer seit;
    qint64 wartenNach = -1;
    FilterSQLSetzen(user,
                    QStringLiteral("K.LFDNR in (select a.LFDNR from ADRESSEN a, ADRESSEN b, ADRESSEN c, ADRESSEN d, "
                                   "ADRESSEN e, ADRESSEN f where a.LFDNR + b.LFDNR + c.LFDNR + d.LFDNR + e.LFDNR + "
                                   "f.LFDNR < 0)"),
                    QStringLiteral("Das Lesen der Liste wurde abgebrochen."), [&] {
                        user.WhenDialog<TfrmQueryWait>([&](TfrmQueryWait *) {
                            wartenNach = seit.elapsed();
                            user.Click(QStringLiteral("Abbrechen"));
                        });
                        seit.start();
                    });
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    // The wait came after a second, and the stop ended the read at once.
    EXPECT_GE(wartenNach, 900);
    EXPECT_LT(seit.elapsed(), 20000);
    // The list without the filter, which is off.
    EXPECT_EQ(FilterZeilen(user), 40);
    user.WhenDialog<TfrmZNFilter>([&user](TfrmZNFilter *filter) {
        QTreeWidgetItem *bedingung = filter->tvFilter->topLevelItem(0);
        ASSERT_NE(bedingung, nullptr);
        QTest::mouseClick(filter->tvFilter->viewport(), Qt::LeftButton, {},
                          filter->tvFilter->visualItemRect(bedingung).center());
        user.Wait();
        EXPECT_EQ(user.Text(QStringLiteral("Filter aktiv")), u"N");
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Click(QStringLiteral("Filter"));

    // The next day the list opens at once, without the filter and without a wait.
    ASSERT_TRUE(FilterNaechsterTag(user));
    seit.restart();
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_LT(seit.elapsed(), 5000);
    EXPECT_EQ(user.DialogsSeen().count(QStringLiteral("TfrmQueryWait")), 1);
    EXPECT_EQ(FilterZeilen(user), 40);
}

TEST(FilterLesenAlsBenutzer, AFilterTakesAsManyConditionsFromAFileAsTyped)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    FilterKunden(user);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    const QString viele = user.DocumentsFolder() + QStringLiteral("/viele.flt");
    const QString genug = user.DocumentsFolder() + QStringLiteral("/genug.flt");
    for (const auto &[datei, anzahl] : {std::pair{viele, 8000}, std::pair{genug, kFilterMaxConditions}}) {
        QFile file(datei);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FilterDateiText(anzahl).toLatin1());
    }

    user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *filter) {
        // Thousands of conditions are refused at once, naming the number.
        user.Answers().AnswerFile(viele);
        user.Answers().Answer(mrOk, QStringLiteral("Der Filter hat 8.000 Bedingungen; ein Filter nimmt höchstens 200 auf."));
        QElapsedTimer laden;
        laden.start();
        user.Click(QStringLiteral("Laden"));
        EXPECT_LT(laden.elapsed(), 5000);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_LE(filter->tvFilter->topLevelItemCount(), 1);

        // As many as a filter takes come in; one more typed is refused.
        user.Answers().AnswerFile(genug);
        user.Click(QStringLiteral("Laden"));
        // Each condition and the "oder" between two.
        const int zeilen = 2 * kFilterMaxConditions - 1;
        EXPECT_EQ(filter->tvFilter->topLevelItemCount(), zeilen);
        user.Answers().Answer(mrOk, QStringLiteral("Ein Filter nimmt höchstens 200 Bedingungen auf."));
        user.Click(QStringLiteral("Neu"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(filter->tvFilter->topLevelItemCount(), zeilen);
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Filter"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    // "Kunde 10" to "Kunde 40" are among the names the conditions name ("Kunde 0" to "Kunde 199", or).
    EXPECT_EQ(FilterZeilen(user), 31);
}

TEST(FilterLesenAlsBenutzer, TheEnginesRefusalOfAConditionIsSaidInGerman)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    FilterKunden(user);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    const struct {
        const char *Fall;
        QString Bedingung;
        QString Meldung;
        QStringList Englisch;
    } faelle[] = {
        {"unknown column", QStringLiteral("K.NAMEX = 'a'"), QStringLiteral("Die Spalte K.NAMEX gibt es nicht."),
         {QStringLiteral("Column unknown"), QStringLiteral("Dynamic SQL Error")}},
        {"unknown table", QStringLiteral("exists (select 1 from GIBTESNICHT)"),
         QStringLiteral("Die Tabelle GIBTESNICHT gibt es nicht."), {QStringLiteral("Table unknown")}},
        {"a word out of place", QStringLiteral("K.NAME = = 'a'"), QStringLiteral("\"=\" ist an dieser Stelle nicht erlaubt."),
         {QStringLiteral("Token unknown"), QStringLiteral("line")}},
        {"text for a number", QStringLiteral("K.LFDNR = 'zwölf'"),
         QStringLiteral("Der Text \"zwölf\" lässt sich nicht in den Typ umwandeln"), {QStringLiteral("conversion error")}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        FilterSQLSetzen(user, f.Bedingung, f.Meldung);
        ASSERT_EQ(user.Answers().Remaining(), 0);
        const QString meldung = user.Answers().Asked().last().Text;
        for (const QString &englisch : f.Englisch)
            EXPECT_FALSE(meldung.contains(englisch, Qt::CaseInsensitive)) << meldung.toStdString();
        EXPECT_EQ(FilterZeilen(user), 40);
    }

    // The last refused filter stays off: the next day the list opens without a word.
    const qsizetype gefragt = user.Answers().Asked().size();
    ASSERT_TRUE(FilterNaechsterTag(user));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(user.Answers().Asked().size(), gefragt + 1); // the database check's question only
    EXPECT_EQ(FilterZeilen(user), 40);
}
