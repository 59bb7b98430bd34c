// Choosing a company and logging in, as a user meets them: the company list
// at start shows each company's database file, the log-in names the company
// as it is written ("&" included) and says first when the password was
// wrong, and a name refused for a new company is asked for again as typed,
// also one with letters the company list cannot hold. A new company without
// its administrator ends the program saying why.

#include "neuermandant.h"
#include "usersupport/userdriver.h"

#include "base/zdinifiles.h"
#include "common/testsupport.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mandantlistefrm.h"
#include "shell/loginfrm.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QString MuellerUndSoehne = QStringLiteral("Müller & Söhne GmbH");

// What the company label of the log-in shows; empty when it shows none.
QString MandantImLogin(TfrmLogin *login)
{
    for (QWidget *label : ShownChildren(login))
        if (label == login->MandantLabel())
            return ShownText(label);
    return QString();
}

} // namespace

// A second company "Müller & Söhne GmbH", the company list asked for at
// start: its rows show the database files; chosen, the log-in names it with
// its "&", Enter confirms the password typed, and a wrong password is named
// as such before the attempts left.
TEST(MandantWahl, TheListShowsTheFilesAndTheLoginTheCompanyAndAWrongPassword)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    LegtMandantAn(user, MuellerUndSoehne);
    const QString datei = PrgData().DBName;
    const QString prgIni = PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
    user.Quit();
    IniWriteString(prgIni, PrgComputerName(), QStringLiteral("ChooseMandant"), QStringLiteral("1"));

    QString gezeigt;
    user.WhenDialog<TfrmMandantliste>([&](TfrmMandantliste *liste) {
        EXPECT_TRUE(user.Columns().contains(QStringLiteral("Datenbank-Datei")));
        const QList<QTableWidgetItem *> mueller = liste->dbgMandants->findItems(MuellerUndSoehne, Qt::MatchExactly);
        ASSERT_EQ(mueller.size(), 1);
        gezeigt = user.DrawnCell(mueller.first()->row(), QStringLiteral("Datenbank-Datei"));
        user.ClickCell(mueller.first()->row(), QStringLiteral("Mandant"));
        user.Click(QStringLiteral("Auswählen"));
    });
    QString mandant;
    user.WhenDialog<TfrmLogin>([&](TfrmLogin *login) {
        mandant = MandantImLogin(login);
        // Enter in the password field confirms, as "OK" does.
        user.TypeInto(QStringLiteral("Passwort"), QStringLiteral("falsch"), Qt::Key_Return);
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_Return);
    });
    user.Answers().Answer(mrOk, QStringLiteral("Sie haben noch 2 Versuche."));
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    ASSERT_TRUE(user.StartAgain());
    EXPECT_EQ(user.DialogsExpected(), 0);
    // The file as far as the column holds it, cut with "…".
    EXPECT_GE(gezeigt.size(), 20) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt == datei || (gezeigt.endsWith(u'…') && datei.startsWith(gezeigt.chopped(1))))
        << gezeigt.toStdString() << " of " << datei.toStdString();
    EXPECT_EQ(mandant, MuellerUndSoehne);
    QString hinweis;
    for (const TAskedQuestion &frage : user.Answers().Asked())
        if (frage.Text.contains(QStringLiteral("Versuche")))
            hinweis = frage.Text;
    EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Das Passwort ist falsch."))) << hinweis.toStdString();
    EXPECT_EQ(PrgData().Mandant, MuellerUndSoehne);

    // The company popup of the company and user panel names it as well.
    QLabel *panel = user.Main().panMandantBenutzer;
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(panel, &klick);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(MenuCaptions(popup), (QStringList{QStringLiteral("Firma"), MuellerUndSoehne}));
    popup->close();
}

// Another company than the last one chosen in the list at the start: it is
// the company opened, named in the status bar and read from, not the last
// one's database under the chosen one's name.
TEST(MandantWahl, TheCompanyChosenInTheListAtTheStartIsTheOneOpened)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString firma = PrgData().DBName;
    LegtMandantAn(user, QStringLiteral("Bau"));
    ASSERT_EQ(PrgData().Mandant, QStringLiteral("Bau"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), '10001', "
                             "'K', 'Nur bei Bau')"));
    const QString prgIni = PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
    user.Quit();
    IniWriteString(prgIni, PrgComputerName(), QStringLiteral("ChooseMandant"), QStringLiteral("1"));

    user.WhenDialog<TfrmMandantliste>([&user](TfrmMandantliste *liste) {
        const QList<QTableWidgetItem *> found = liste->dbgMandants->findItems(QStringLiteral("Firma"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        user.ClickCell(found.first()->row(), QStringLiteral("Mandant"));
        user.Click(QStringLiteral("Auswählen"));
    });
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_Return);
    });
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    ASSERT_TRUE(user.StartAgain());
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
    EXPECT_EQ(PrgData().DBName, firma);
    EXPECT_EQ(user.Main().panMandantBenutzer->text(), QStringLiteral("Firma / ADM"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Nur bei Bau'")).toInt(), 0);
}

// "Küchen/Bad" cannot be a company's name: the user is told so and asked
// again, with the name as typed to correct it; "Küchen-Bad" then is made.
TEST(MandantWahl, ARefusedNameIsAskedForAgainAsTyped)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Answers().AnswerInput(QStringLiteral("Küchen/Bad"), QStringLiteral("Name des neuen Mandanten"));
    user.Answers().Answer(mrOk, QStringLiteral("Der Mandantname enthält ungültige Sonderzeichen!"));
    LegtMandantAn(user, QStringLiteral("Küchen-Bad"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Küchen-Bad"));
    QStringList namen;
    for (const TAskedQuestion &frage : user.Answers().Asked())
        if (frage.Kind == TAskedQuestion::Input)
            namen << frage.Proposed;
    EXPECT_EQ(namen, (QStringList{QString(), QStringLiteral("Küchen/Bad")}));
}

// Names pasted with letters the company list cannot hold ("Ş", "Ł", "ź", and
// "]", which would end the name of its section in Data.ini): each is
// refused naming them and asked for again as typed; given up there,
// nothing of a company was made: Data.ini and the program INI as they were,
// no folder beside the first company's, and the program goes on with it.
TEST(MandantWahl, LettersTheCompanyListCannotHoldAreNamedAndNothingIsMade)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString dataIni = PrgData().WritableDataIniPfad() + QStringLiteral("Data.ini");
    const QString prgIni = PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
    const QByteArray dataVorher = ReadAll(dataIni), prgVorher = ReadAll(prgIni);
    const QStringList ordnerVorher = QDir(user.DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    user.WhenDialog<TfrmMandantauswahl>([&user](TfrmMandantauswahl *) {
        user.Click(QStringLiteral("Neuen Mandanten anlegen"));
    });
    const QString kannNicht = QStringLiteral("Der Mandantname enthält Zeichen, die die Mandantenliste nicht speichern "
                                             "kann: ");
    user.Answers()
        .AnswerInput(QStringLiteral("Şahin Bau GmbH"), QStringLiteral("Name des neuen Mandanten"))
        .Answer(mrOk, kannNicht + QStringLiteral("\"Ş\"\r\n"))
        .AnswerInput(QStringLiteral("Łódź Handel"), QStringLiteral("Name des neuen Mandanten"))
        .Answer(mrOk, kannNicht + QStringLiteral("\"Ł\", \"ź\"\r\n"))
        .AnswerInput(QStringLiteral("Bau [Alt]"), QStringLiteral("Name des neuen Mandanten"))
        .Answer(mrOk, kannNicht + QStringLiteral("\"]\"\r\n"))
        .CancelInput(QStringLiteral("Name des neuen Mandanten"));
    user.Menu(QStringLiteral("Stammdaten > Mandant wechseln"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.DialogsExpected(), 0);
    QStringList vorgeschlagen;
    for (const TAskedQuestion &frage : user.Answers().Asked())
        if (frage.Kind == TAskedQuestion::Input)
            vorgeschlagen << frage.Proposed;
    EXPECT_EQ(vorgeschlagen, (QStringList{QString(), QStringLiteral("Şahin Bau GmbH"), QStringLiteral("Łódź Handel"),
                                          QStringLiteral("Bau [Alt]")}));
    EXPECT_EQ(ReadAll(dataIni), dataVorher);
    EXPECT_EQ(ReadAll(prgIni), prgVorher);
    EXPECT_EQ(QDir(user.DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ordnerVorher);
    EXPECT_TRUE(user.Main().Initialised());
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
}

// "Nein" to the administrator of a new company: the program ends saying so
// and why, with exit code 1. The next start opens that company and asks
// again; once its administrator is made, "Land wählen" comes at this, its
// first real opening, and no database check is offered for it yet.
TEST(MandantWahl, ANewCompanyWithoutItsAdministratorEndsSayingWhyAndGetsItsCountryAtItsFirstOpening)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.WhenDialog<TfrmMandantauswahl>([&user](TfrmMandantauswahl *) {
        user.Click(QStringLiteral("Neuen Mandanten anlegen"));
    });
    user.Answers()
        .AnswerInput(QStringLiteral("Nord"), QStringLiteral("Name des neuen Mandanten"))
        .Answer(mrNo, QStringLiteral("Es ist noch kein Benutzer angelegt."))
        .Answer(mrOk, QStringLiteral("Für den Mandanten \"Nord\" wurde kein Administrator angelegt."));
    user.Menu(QStringLiteral("Stammdaten > Mandant wechseln"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_FALSE(user.Answers().Asked().isEmpty());
    EXPECT_TRUE(user.Answers().Asked().last().Text.endsWith(QStringLiteral("Tessaro wird beendet.")));
    EXPECT_FALSE(user.Main().isVisible());
    EXPECT_EQ(user.ExitCode(), 1);

    LegtAdministratorAn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Möchten Sie jetzt Ihre Firmendaten eingeben"));
    QString land;
    user.WhenAnyDialog([&](QDialog *dialog) {
        land = dialog->windowTitle();
        user.Click(QStringLiteral("Österreich"));
        user.Click(QStringLiteral("Ok"));
    });
    ASSERT_TRUE(user.StartAgain());
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(land, QStringLiteral("Land wählen"));
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Nord"));
    EXPECT_EQ(user.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                        "'LandInland'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("A"));
    EXPECT_EQ(user.ExitCode(), 0);
}
