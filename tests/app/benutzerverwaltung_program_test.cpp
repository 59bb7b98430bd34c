// The user administration as the administrator of the first start meets it:
// the record navigator steps through the users on the tool bar and by its
// keys (Ctrl+F11, F11, F12, Ctrl+F12) and reads them again ("Aktualisieren"),
// "Benutzer suchen" on the tool bar finds a user, and "?" / "Hilfe" and F1
// show the window's help topic. A user refused on saving keeps the window
// open with what was typed. The tool bar's Edit/Save button reads what it
// does; the error log of a refused save is its user's alone.

#include "usersupport/userdriver.h"

#include "base/codepage.h"
#include "controls/zdhelpcontext.h"
#include "db/prgfolders.h"
#include "tools/locatedlg.h"
#include "tools/useradminfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(Benutzerverwaltung, TheNavigatorTheSearchAndTheHelpOfTheUsers)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    for (const char *kuerzel : {"BB", "CC"})
        user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                                 "values (gen_id(GEN_LFDNR, 1), '%1', 'Vorname', 'Name %1', 1, 'N', 'J')")
                      .arg(QLatin1String(kuerzel)));
    QList<int> hilfe;
    const THelpHandler before = SetHelpHandler([&hilfe](int context) { hilfe << context; });
    const auto restore = qScopeGuard([before] { SetHelpHandler(before); });

    QStringList gezeigt;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *) {
        // The logged-in administrator first.
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Key(Qt::Key_F11, Qt::ControlModifier);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        for (int i = 0; i < 3; ++i) {
            user.Key(Qt::Key_F12);
            gezeigt << user.Text(QStringLiteral("Kürzel"));
        }
        user.Key(Qt::Key_F11);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Key(Qt::Key_F12, Qt::ControlModifier);
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        // The same by the tool bar's buttons.
        user.Click(QStringLiteral("Erster Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Nächster Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Letzter Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Vorheriger Datensatz"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));
        user.Click(QStringLiteral("Aktualisieren"));
        gezeigt << user.Text(QStringLiteral("Kürzel"));

        user.WhenDialog<TfrmLocate>([&](TfrmLocate *) {
            user.TypeInto(QStringLiteral("Suchen nach"), QStringLiteral("CC"), Qt::Key_unknown);
            user.Click(QStringLiteral("Suchen"));
            user.Click(QStringLiteral("Schließen"));
        });
        user.Click(QStringLiteral("Benutzer suchen"));

        gezeigt << user.Text(QStringLiteral("Kürzel"));

        user.Menu(QStringLiteral("? > Hilfe"));
        user.Key(Qt::Key_F1);
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    // The users in the list's order: the administrator of the first start, then BB and CC.
    EXPECT_EQ(gezeigt, (QStringList{"ADM", "ADM", "BB", "CC", "CC", "BB", "CC", "ADM", "BB", "CC", "BB", "BB", "CC"}));
    EXPECT_EQ(hilfe, (QList<int>{9300, 9300}));
}

namespace {

// Whether the window shows a label that begins with the text.
bool ShowsLabel(QWidget *window, const QString &begin)
{
    for (QLabel *label : ShownWidgets<QLabel>(window))
        if (label->text().startsWith(begin))
            return true;
    return false;
}

} // namespace

// "Neu", a Kürzel typed, then Ctrl+Del: the new row is dropped without a
// question, and the window shows the logged-in administrator as before,
// with its title and his rights below, not the new user's note.
TEST(Benutzerverwaltung, ANewUserDroppedByCtrlDelShowsTheLoggedInUserAsBefore)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString hinweis = QStringLiteral("Die Benutzerrechte werden angelegt");
    QString titelNeu, titel, kuerzel;
    bool hinweisNeu = false, hinweisDanach = true;
    qsizetype rechte = 0;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *window) {
        user.Click(QStringLiteral("Neu"));
        user.Type(QStringLiteral("NEU"));
        titelNeu = window->windowTitle();
        hinweisNeu = ShowsLabel(window, hinweis);
        user.Key(Qt::Key_Delete, Qt::ControlModifier);
        titel = window->windowTitle();
        kuerzel = user.Text(QStringLiteral("Kürzel"));
        hinweisDanach = ShowsLabel(window, hinweis);
        rechte = user.GridRows(QStringLiteral("Sperre")).size();
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(titelNeu, QStringLiteral("Benutzerverwaltung"));
    EXPECT_TRUE(hinweisNeu);
    EXPECT_EQ(kuerzel, QStringLiteral("ADM"));
    EXPECT_EQ(titel, QStringLiteral("Benutzerverwaltung - Eingeloggter Benutzer"));
    EXPECT_FALSE(hinweisDanach);
    EXPECT_GT(rechte, 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from BENUTZER where KUERZEL = 'NEU'")).toInt(), 0);
}

// "Neu", the Kürzel "MÜL" pasted, a name, "Speichern und schließen": the
// Kürzel is refused with its message and the window stays open with what
// was typed, the focus in the Kürzel; corrected, the same button saves the
// user and closes. A refusal met by Escape (as by the window's X) asks
// before anything is dropped: "Nein" keeps the window and the input, "Ja"
// closes it without the user.
TEST(Benutzerverwaltung, ARefusedUserKeepsTheWindowOpenWithWhatWasTyped)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString unzulaessig = QStringLiteral("Das Benutzerkürzel \"MÜL\" beinhaltet unzulässige Zeichen.");
    bool offen = false, imKuerzel = false;
    QString kuerzel, name;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *window) {
        user.Click(QStringLiteral("Neu"));
        QGuiApplication::clipboard()->setText(QStringLiteral("MÜL"));
        user.Key(Qt::Key_V, Qt::ControlModifier);
        user.TypeInto(QStringLiteral("Name"), QStringLiteral("Müller"));
        user.Answers().Answer(mrOk, unzulaessig);
        user.Click(QStringLiteral("Speichern und schließen"));
        offen = window->isVisible();
        kuerzel = user.Text(QStringLiteral("Kürzel"));
        name = user.Text(QStringLiteral("Name"));
        imKuerzel = QApplication::focusWidget() == user.Field(QStringLiteral("Kürzel"));
        user.TypeInto(QStringLiteral("Kürzel"), QStringLiteral("MUE"));
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(offen);
    EXPECT_EQ(kuerzel, QStringLiteral("MÜL"));
    EXPECT_EQ(name, QStringLiteral("Müller"));
    EXPECT_TRUE(imKuerzel);
    EXPECT_EQ(user.Value(QStringLiteral("select NAME from BENUTZER where KUERZEL = 'MUE'")).toString(),
              QStringLiteral("Müller"));

    const QString bindestrich = QStringLiteral("Das Benutzerkürzel \"A-B\" beinhaltet unzulässige Zeichen.");
    const QString schliessen = QStringLiteral("Möchten Sie die Benutzerverwaltung trotzdem schließen?");
    bool nachNein = false;
    QString kuerzelNachNein;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *window) {
        user.Click(QStringLiteral("Neu"));
        user.Type(QStringLiteral("A-B"));
        user.TypeInto(QStringLiteral("Name"), QStringLiteral("Berg"));
        user.Answers().Answer(mrOk, bindestrich).Answer(mrNo, schliessen);
        user.Key(Qt::Key_Escape);
        nachNein = window->isVisible();
        kuerzelNachNein = user.Text(QStringLiteral("Kürzel"));
        user.Answers().Answer(mrOk, bindestrich).Answer(mrYes, schliessen);
        user.Key(Qt::Key_Escape);
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(nachNein);
    EXPECT_EQ(kuerzelNachNein, QStringLiteral("A-B"));
    EXPECT_EQ(user.Answers().Asked().last().KeepDataResult, mrNo);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from BENUTZER where NAME = 'Berg'")).toInt(), 0);
    EXPECT_TRUE(user.Main().Initialised());
}

namespace {

// The window shows a button reading the caption (by its text or tooltip).
bool ShowsButton(QWidget *window, const QString &caption)
{
    return !ButtonsReading(window, caption).isEmpty();
}

} // namespace

// The tool bar's Edit/Save button reads "Speichern" while the user or one
// of his rights is being changed, and that button stores the change;
// "Aktualisieren" then shows what is stored. It stayed "Ändern": a name
// typed after it was stored by no click on it.
TEST(Benutzerverwaltung, TheEditButtonReadsSpeichernWhileAUserOrARightIsChangedAndStoresIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                             "values (gen_id(GEN_LFDNR, 1), 'BB', 'Vorname', 'Name BB', 1, 'N', 'J')"));
    const QString gesperrt = QStringLiteral("select count(*) from BENRECHT r join BENUTZER b on b.LFDNR = "
                                            "r.BENUTZERLFDNR where b.KUERZEL = 'BB' and r.SPERRE = 'J'");
    QStringList knopf;
    QString nameGespeichert, nameNachAktualisieren;
    int sperrenVorher = -1, sperrenGespeichert = -1;
    const auto liest = [&knopf](QWidget *window) {
        knopf << (ShowsButton(window, QStringLiteral("Speichern")) ? QStringLiteral("Speichern") : QString())
                     + (ShowsButton(window, QStringLiteral("Ändern")) ? QStringLiteral("Ändern") : QString());
    };
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *window) {
        user.Click(QStringLiteral("Letzter Datensatz"));
        liest(window);
        user.Click(QStringLiteral("Ändern"));
        liest(window);
        user.TypeInto(QStringLiteral("Name"), QStringLiteral("Berg"));
        user.Click(QStringLiteral("Speichern"));
        liest(window);
        nameGespeichert = user.Value(QStringLiteral("select NAME from BENUTZER where KUERZEL = 'BB'")).toString();
        user.Click(QStringLiteral("Aktualisieren"));
        nameNachAktualisieren = user.Text(QStringLiteral("Name"));

        // A right of his (made by the menu) barred by a click on its box:
        // the same button stores it.
        user.Menu(QStringLiteral("Aktionen > Benutzerrechte erzeugen/aktualisieren > Aktueller Benutzer"));
        sperrenVorher = user.Value(gesperrt).toInt();
        EXPECT_FALSE(user.GridRows(QStringLiteral("Sperre")).isEmpty());
        user.ClickCell(0, QStringLiteral("Sperre"));
        liest(window);
        user.Click(QStringLiteral("Speichern"));
        liest(window);
        sperrenGespeichert = user.Value(gesperrt).toInt();
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(knopf, (QStringList{"Ändern", "Speichern", "Ändern", "Speichern", "Ändern"}));
    EXPECT_EQ(nameGespeichert, QStringLiteral("Berg"));
    EXPECT_EQ(nameNachAktualisieren, QStringLiteral("Berg"));
    EXPECT_EQ(std::abs(sperrenGespeichert - sperrenVorher), 1);
}

// Typed straight into the card of a user not being changed (no "Ändern"
// first): every letter stays, in the field and in what is stored. The
// first one went: the row, going into edit, was read again and shown over
// it ("erkauf" for "Verkauf").
TEST(Benutzerverwaltung, TheFirstLetterTypedIntoTheCardIsKept)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QString gezeigt;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *) {
        user.TypeInto(QStringLiteral("Abteilung"), QStringLiteral("Verkauf"));
        gezeigt = user.Text(QStringLiteral("Abteilung"));
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(gezeigt, QStringLiteral("Verkauf"));
    EXPECT_EQ(user.Value(QStringLiteral("select ABTEILUNG from BENUTZER where KUERZEL = 'ADM'")).toString(),
              QStringLiteral("Verkauf"));
}

// A save the database refuses (the Kürzel of a mail product's user) writes
// "UserAdmin Error <date>.log" for the user alone (0600) and without any
// password column: the new user's password, typed in the password dialog,
// stands in it neither as typed nor as stored. It was readable by every
// account and listed the password column.
TEST(Benutzerverwaltung, TheErrorLogOfARefusedSaveIsTheUsersAloneAndHoldsNoPassword)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                             "values (gen_id(GEN_LFDNR, 1), 'MK', 'Mia', 'Kranz', 16, 'N', 'J')"));
    const QString eindeutig = QStringLiteral("Bitte geben Sie ein eindeutiges Benutzerkürzel ein.");
    QString gespeichert;
    user.WhenDialog<TfrmUserAdmin>([&](TfrmUserAdmin *) {
        user.Click(QStringLiteral("Neu"));
        user.Type(QStringLiteral("MK"));
        user.TypeInto(QStringLiteral("Name"), QStringLiteral("Kohl"));
        user.WhenAnyDialog([&](QDialog *) {
            user.TypeInto(QStringLiteral("Neues Passwort"), QStringLiteral("Geheim7"), Qt::Key_unknown);
            user.TypeInto(QStringLiteral("Passwort wiederholen"), QStringLiteral("Geheim7"), Qt::Key_unknown);
            user.Click(QStringLiteral("OK"));
        });
        user.Click(QStringLiteral("..."));
        user.Answers().Answer(mrOk, eindeutig);
        user.Menu(QStringLiteral("Bearbeiten > Speichern"));
        user.TypeInto(QStringLiteral("Kürzel"), QStringLiteral("MK2"));
        user.Click(QStringLiteral("Speichern und schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Benutzerverwaltung"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    gespeichert = user.Value(QStringLiteral("select PASSWORT from BENUTZER where KUERZEL = 'MK2'")).toString();
    ASSERT_FALSE(gespeichert.isEmpty()) << "the new user and his password are stored once corrected";

    const QDir daten(PrgDatenPfad());
    const QStringList logs = daten.entryList({QStringLiteral("UserAdmin Error *.log")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    const QString datei = daten.filePath(logs[0]);
    const QFileDevice::Permissions andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(datei) & andere, QFileDevice::Permissions()) << "readable by other accounts";
    QFile file(datei);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = FromAnsi(file.readAll());
    const QStringList zeilen = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen.value(0), QStringLiteral("TBenutzer"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("KUERZEL:            MK"))) << text.toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("NAME:               Kohl"))) << text.toStdString();
    for (const QString &zeile : zeilen)
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("PASSWORT"))) << zeile.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Geheim7")));
    // The hash of the stored row stands nowhere, nor its salt or digest alone.
    for (const QString &teil : gespeichert.split(u'$', Qt::SkipEmptyParts)) {
        if (teil.size() >= 8) {
            EXPECT_FALSE(text.contains(teil)) << teil.toStdString();
        }
    }
}
