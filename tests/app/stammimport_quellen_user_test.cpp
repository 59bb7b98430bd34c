// The master-data import wizard with sources as other programs write them,
// met by a user on the company of the program's first start through
// "Extras > Datenimport > Kunden": a dBase table whose memo column is
// mapped to "BEMERKUNG" (written by python's dbf), a text file in UTF-8
// while the definition says Windows-1252 (and "Weiter >" pressed before
// any file was named), a workbook (written by python's xlwt) holding
// letters the database cannot store, a text file with a line of more
// fields than its title line or with line breaks inside its fields, and a
// long file whose run is stopped on its page; and the older wizard that
// the program INI's "NewImport" off chooses.

#include "common/dbftestsupport.h"
#include "tools/excelfixture.h"
#include "usersupport/userdriver.h"

#include "base/zdinifiles.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "shell/loggeduser.h"
#include "tools/errlogfrm.h"
#include "tools/impdefinition.h"
#include "tools/vqimpdlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The format chosen from its list, as the user picks it.
void FormatWaehlen(TUserDriver &user, const QString &format)
{
    user.ClickInto(QStringLiteral("Format"));
    user.Type(format);
    user.Key(Qt::Key_Return);
}

// From the file page to the definitions page, where the definition is
// loaded; "Importieren" follows.
void DefinitionLaden(TUserDriver &user, const QString &definition)
{
    for (int seite = 0; seite < 3; ++seite)
        user.Click(QStringLiteral("Weiter >"));
    user.Click(QStringLiteral("Hinzufügen: jede Zeile wird ein neuer Datensatz"));
    user.Click(QStringLiteral("Weiter >"));
    user.Answers().AnswerFile(definition);
    user.Click(QStringLiteral("Definition laden..."));
}

QString DefinitionSchreiben(const QTemporaryDir &dir, const TImpQuellFormat &quelle, const QStringList &zuordnung,
                            TImpArt art = iaKunden)
{
    TImpDefinition definition;
    definition.Quelle = quelle;
    definition.Zuordnung = zuordnung;
    const QString ini = dir.filePath(QStringLiteral("kunden.ini"));
    SaveImpDefinition(ini, definition, art);
    return ini;
}

// What a run that ends with failed rows shows: the counts on its page and
// the log that "Ja" opens.
struct TFehlerLauf {
    QString Status, Log;
};

// The wizard of "Extras > Datenimport > <eintrag>" on the file of the given
// format (empty: the wizard's first, text), the definition loaded, run
// with failed rows and its log opened.
TFehlerLauf MitFehlernImportieren(TUserDriver &user, const QString &eintrag, const QString &datei, const QString &ini,
                                  const QString &format = QString())
{
    TFehlerLauf lauf;
    user.WhenAnyDialog([&](QDialog *dialog) {
        if (!format.isEmpty())
            FormatWaehlen(user, format);
        user.TypeInto(QStringLiteral("Datei"), datei);
        DefinitionLaden(user, ini);
        user.Answers().Answer(mrYes, QStringLiteral("Der Import wurde mit Fehlern beendet!"));
        user.Click(QStringLiteral("Importieren"));
        user.Wait(50);
        if (auto *wizard = qobject_cast<TfrmVQImpDlg *>(dialog))
            lauf.Status = wizard->lblStatus->text();
        if (frmErrLog)
            lauf.Log = frmErrLog->redText->toPlainText();
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > ") + eintrag);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    if (frmErrLog)
        frmErrLog->close();
    return lauf;
}

// A text file in UTF-8 with the columns Nr, Name, Strasse, PLZ and Ort,
// imported as customers by "Extras > Datenimport > Kunden".
TFehlerLauf KundenTextdateiImportieren(TUserDriver &user, const QString &text)
{
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    WriteAll(csv, text.toUtf8());
    TImpQuellFormat quelle;
    quelle.Datei = csv;
    quelle.Utf8 = true;
    const QString ini =
        DefinitionSchreiben(*dir, quelle, {"NR=Nr", "NAME=Name", "STRASSE=Strasse", "PLZ=PLZ", "ORT=Ort"});
    return MitFehlernImportieren(user, QStringLiteral("Kunden"), csv, ini);
}

} // namespace

// Before the mend each memo arrived as the number of its block ("1", "2").
TEST(StammimportQuellen, ADBaseMemoColumnArrivesAsItsText)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString dbf = dir->filePath(QStringLiteral("kunden.dbf"));
    DbfTabelle(dbf, QStringLiteral("NR C(8); NAME C(40); NOTIZ M"),
               {QStringLiteral("('8201', 'Memo Eins', 'Anlieferung\\r\\nnur an Rampe 3')"),
                QStringLiteral("('8202', 'Memo Zwei', 'Schl\\xfcssel beim Pf\\xf6rtner')")});
    TImpQuellFormat quelle;
    quelle.Format = ifDBase;
    quelle.Datei = dbf;
    const QString ini = DefinitionSchreiben(*dir, quelle, {"NR=NR", "NAME=NAME", "BEMERKUNG=NOTIZ"});

    user.WhenAnyDialog([&](QDialog *) {
        FormatWaehlen(user, QStringLiteral("dBase"));
        user.TypeInto(QStringLiteral("Datei"), dbf);
        DefinitionLaden(user, ini);
        user.Click(QStringLiteral("Importieren"));
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select list(NAME || '=' || BEMERKUNG, '|') from (select NAME, BEMERKUNG from "
                                        "ADRESSEN where ART = 'K' and NR in ('    8201', '    8202') order by NR)"))
                  .toString(),
              QStringLiteral("Memo Eins=Anlieferung\r\nnur an Rampe 3|Memo Zwei=Schlüssel beim Pförtner"));
}

// "Weiter >" without a file asks for one (it said 'Die Datei "" kann nicht
// gelesen werden'). The UTF-8 file's name sets "Zeichensatz" to UTF-8; the
// definition loaded then puts Windows-1252 back, and the run asks first:
// "Ja" reads the file as UTF-8 (it stored "BÃ¤ckerei SÃ¼ÃŸ" without a word).
TEST(StammimportQuellen, AUtf8FileIsProposedAndAskedAboutAndAFileIsAskedForFirst)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    WriteAll(csv, QStringLiteral("Nr;Name;Ort\r\n8301;Bäckerei Süß;Köln\r\n").toUtf8());
    TImpQuellFormat quelle;
    quelle.Datei = csv; // Windows-1252, the wizard's default
    const QString ini = DefinitionSchreiben(*dir, quelle, {"NR=Nr", "NAME=Name", "ORT=Ort"});

    QString vorher, vorgeschlagen;
    user.WhenAnyDialog([&](QDialog *) {
        user.Answers().Answer(mrOk, QStringLiteral("Es ist keine Datei gewählt. Bitte wählen Sie die Datei, aus der "
                                                   "importiert werden soll."));
        user.Click(QStringLiteral("Weiter >"));
        vorher = user.Text(QStringLiteral("Zeichensatz"));
        user.TypeInto(QStringLiteral("Datei"), csv);
        vorgeschlagen = user.Text(QStringLiteral("Zeichensatz"));
        DefinitionLaden(user, ini);
        user.Answers().Answer(mrYes, QStringLiteral("Die Datei \"") + csv
                                         + QStringLiteral("\" ist in UTF-8 geschrieben, als Zeichensatz ist aber "
                                                          "Windows-1252 gewählt: aus \"Bäckerei\" würde \"BÃ¤ckerei\"."));
        user.Click(QStringLiteral("Importieren"));
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(vorher, QStringLiteral("Windows-1252"));
    EXPECT_EQ(vorgeschlagen, QStringLiteral("UTF-8"));
    EXPECT_EQ(user.Value(QStringLiteral("select NAME || '/' || ORT from ADRESSEN where ART = 'K' and NR = '    8301'"))
                  .toString(),
              QStringLiteral("Bäckerei Süß/Köln"));
}

// A row whose texts hold letters the database's character set lacks is not
// stored with "?" in their place: it fails, and the log names its fields
// and letters; the row beside it is imported.
TEST(StammimportQuellen, LettersTheDatabaseCannotHoldAreNamedInTheLog)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString xls = dir->filePath(QStringLiteral("kunden.xls"));
    WriteXlsFixture(xls, {{QStringLiteral("Kunden"),
                           {{"Nr", "Name", "Ort"},
                            {8401.0, QStringLiteral("Ωmega Дмитриев GmbH"), QStringLiteral("Łódź")},
                            {8402.0, QStringLiteral("Müller & Söhne"), QStringLiteral("Köln")}}}});
    TImpQuellFormat quelle;
    quelle.Format = ifExcel;
    quelle.Datei = xls;
    quelle.Tabelle = QStringLiteral("Kunden");
    const QString ini = DefinitionSchreiben(*dir, quelle, {"NR=Nr", "NAME=Name", "ORT=Ort"});

    const QString log =
        MitFehlernImportieren(user, QStringLiteral("Kunden"), xls, ini, QStringLiteral("Excel")).Log;
    // The log is written in Windows-1252: the letters stand there as "?", their code points name them.
    EXPECT_TRUE(log.contains(QStringLiteral("Diese Zeichen kann die Datenbank nicht speichern: NAME: ? (U+03A9), ? (U+0414), "
                                            "? (U+043C), ? (U+0438), ? (U+0442), ? (U+0440), ? (U+0435), ? (U+0432); "
                                            "ORT: ? (U+0141), ? (U+017A). Der Datensatz wurde nicht importiert.")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Zeile :2 -> "))) << log.toStdString();
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(NR) || '=' || NAME || '/' || ORT, '|') from ADRESSEN where "
                                        "ART = 'K' and NR in ('    8401', '    8402')"))
                  .toString(),
              QStringLiteral("8402=Müller & Söhne/Köln"));
}

// With "NewImport" off the older wizard runs; a record it updates names the
// user who ran it as its last editor (it named "IMP", a user nobody is).
TEST(StammimportQuellen, TheOlderWizardNamesItsUserOnTheRecordsItChanges)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    IniWriteString(user.ConfigFolder() + QStringLiteral("/Tessaro.ini"), PrgComputerName(), QStringLiteral("NewImport"),
                   QStringLiteral("0"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'K', "
                             "'    8401', 'Alter Name')"));
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    WriteAll(csv, QStringLiteral("Nr;Name\r\n8401;Neuer Name\r\n").toUtf8());
    TImpQuellFormat quelle;
    quelle.Datei = csv;
    quelle.Utf8 = true;
    TImpDefinition definition;
    definition.Quelle = quelle;
    definition.Zuordnung = {"NR=Nr", "NAME=Name"};
    definition.Modus = imUpdate;
    const QString ini = dir->filePath(QStringLiteral("kunden.ini"));
    SaveImpDefinition(ini, definition, iaKunden);

    user.WhenAnyDialog([&](QDialog *) {
        user.TypeInto(QStringLiteral("Datei"), csv);
        for (int seite = 0; seite < 3; ++seite)
            user.Click(QStringLiteral("Weiter >"));
        user.Click(QStringLiteral("Aktualisieren: vorhandene Nummern werden geändert"));
        user.Click(QStringLiteral("Weiter >"));
        user.Answers().AnswerFile(ini);
        user.Click(QStringLiteral("Definition laden..."));
        user.Click(QStringLiteral("Importieren"));
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select NAME || '|' || GEAENDERTVON from ADRESSEN where ART = 'K' and NR = "
                                        "'    8401'"))
                  .toString(),
              QStringLiteral("Neuer Name|") + LoggedUser().Get_Initial());
}

// A line of a text file with one field more than its title line (a ";" in
// the street, without qualifiers): it is refused as a whole, counted under
// "Fehler" and named in the log with its line and its fields; the lines
// around it are imported. It was stored with each field after the street
// one place on (PLZ "e 5", ORT "83646"), and the run said "Fehler: 0".
TEST(StammimportQuellen, ALineWithMoreFieldsThanTheTitleLineIsRefused)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto [status, log] = KundenTextdateiImportieren(user, QStringLiteral("Nr;Name;Strasse;PLZ;Ort\r\n"
                                                                      "8501;Anna;Hauptweg 1;80331;München\r\n"
                                                                      "8502;Berta;Dorfstraß;e 5;83646;Bad Tölz\r\n"
                                                                      "8503;Carla;Ringstr. 2;10115;Berlin\r\n"));
    EXPECT_TRUE(status.contains(QStringLiteral("Neu: 2")) && status.contains(QStringLiteral("Fehler: 1")))
        << status.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Zeile 3 hat 6 Felder, die Titelzeile nur 5")) && log.contains(QStringLiteral("Zeile :3 -> ")))
        << log.toStdString();
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(NR) || '/' || STRASSE || '/' || PLZ || '/' || ORT, '|') from "
                                        "(select NR, STRASSE, PLZ, ORT from ADRESSEN where ART = 'K' and NR starting "
                                        "with '    85' order by NR)"))
                  .toString(),
              QStringLiteral("8501/Hauptweg 1/80331/München|8503/Ringstr. 2/10115/Berlin"));
}

// A field within its qualifiers may hold line breaks: the log names a row
// by the line of the file it starts on, as a text editor shows it. It
// named the row's place among the file's rows ("Die Zeile 3" for line 4).
TEST(StammimportQuellen, TheLogNamesTheFilesLineAfterAQuotedLineBreak)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Lines 2-3, 4 (a field too many), 5-7, 8 (a number too long).
    const auto [status, log] = KundenTextdateiImportieren(user, QStringLiteral("Nr;Name;Strasse;PLZ;Ort\r\n"
                                                                      "8501;Anna;'Hof\r\nHinterhaus';80331;München\r\n"
                                                                      "8502;Berta;Dorfstraß;e 5;83646;Bad Tölz\r\n"
                                                                      "8503;Carla;'Ring\r\n\r\nstr. 2';10115;Berlin\r\n"
                                                                      "123456789;Dora;Weg 1;12345;Ulm\r\n"));
    EXPECT_TRUE(status.contains(QStringLiteral("Neu: 2")) && status.contains(QStringLiteral("Fehler: 2")))
        << status.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Zeile 4 hat 6 Felder"))
                && log.contains(QStringLiteral("Zeile :4 -> ")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Zeile :8 -> "))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Zeile :3 -> ")) || log.contains(QStringLiteral("Zeile :5 -> ")))
        << log.toStdString();
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(NR), '|') from (select NR from ADRESSEN where ART = 'K' and "
                                        "NR starting with '    85' order by NR)"))
                  .toString(),
              QStringLiteral("8501|8503"));
}

// "Importieren" shows the page "Import" first and runs on it: while the
// rows are written its bar moves, and the wizard's "Abbrechen" stops the run
// at the next row, which the page then says; Enter then finishes. The run
// took place before the page was shown (three minutes without a bar or a
// way to stop it).
TEST(StammimportQuellen, TheRunShowsItsPageAndAbbrechenStopsIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    constexpr int zeilen = 2000;
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    QByteArray text = "Nr;Name\r\n";
    for (int i = 1; i <= zeilen; ++i)
        text += QByteArray::number(60000 + i) + ";Kunde " + QByteArray::number(i) + "\r\n";
    WriteAll(csv, text);
    TImpQuellFormat quelle;
    quelle.Datei = csv;
    const QString ini = DefinitionSchreiben(*dir, quelle, {"NR=Nr", "NAME=Name"});

    bool abgebrochen = false;
    int balken = 0;
    QString status;
    user.WhenAnyDialog([&](QDialog *dialog) {
        auto *wizard = qobject_cast<TfrmVQImpDlg *>(dialog);
        ASSERT_TRUE(wizard);
        user.TypeInto(QStringLiteral("Datei"), csv);
        DefinitionLaden(user, ini);
        // The user watches the page and clicks "Abbrechen" once its bar has moved.
        QTimer auge;
        auge.setInterval(5);
        QObject::connect(&auge, &QTimer::timeout, [&] {
            QAbstractButton *abbrechen = wizard->button(QWizard::CancelButton);
            if (abgebrochen || wizard->currentId() != TfrmVQImpDlg::pgImport || !wizard->pbFortschritt->isVisible()
                || wizard->pbFortschritt->value() == 0 || !abbrechen->isVisible() || !abbrechen->isEnabled())
                return;
            abgebrochen = true;
            balken = wizard->pbFortschritt->value();
            user.Click(QStringLiteral("Abbrechen"));
        });
        auge.start();
        user.Click(QStringLiteral("Importieren"));
        EXPECT_TRUE(QTest::qWaitFor([wizard] { return wizard->button(QWizard::FinishButton)->isEnabled(); }, 120000));
        auge.stop();
        status = wizard->lblStatus->text();
        // Enter finishes the stopped run (it pressed "Hilfe", where the
        // focus had gone from the disabled "Abbrechen").
        user.Key(Qt::Key_Return);
        EXPECT_FALSE(wizard->isVisible());
        if (wizard->isVisible())
            user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_TRUE(abgebrochen) << "no page with a moving bar and a working \"Abbrechen\" during the run";
    const int gespeichert =
        user.Value(QStringLiteral("select count(*) from ADRESSEN where ART = 'K' and NR starting with '   6'")).toInt();
    EXPECT_GE(gespeichert, balken);
    EXPECT_LT(gespeichert, zeilen);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Der Import wurde abgebrochen\n")) && status.contains(QStringLiteral("Neu: %1").arg(gespeichert)))
        << status.toStdString();
}

// Article numbers of a file that differ from a stored one only in letter
// case ("a100", " A100 " beside "A100") are refused with a line of the log
// each, naming the number; the new number beside them is imported (they
// were stored beside "A100", and a position typed "a100" then found either).
TEST(StammimportQuellen, AnArticleNumberThatDiffersOnlyInCaseIsRefused)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, 'A100', 'Akku groß')"));
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("artikel.csv"));
    WriteAll(csv, QByteArray("Nr;Bezeichnung\r\na100;Akku klein\r\n A100 ;Akku mittel\r\nB200;Becher\r\n"));
    TImpQuellFormat quelle;
    quelle.Datei = csv;
    const QString ini = DefinitionSchreiben(*dir, quelle, {"ARTIKELNR=Nr", "BEZEICHNUNG=Bezeichnung"}, iaArtikel);

    const QString log = MitFehlernImportieren(user, QStringLiteral("Artikel"), csv, ini).Log;
    EXPECT_EQ(user.Value(QStringLiteral("select list(ARTIKELNR || '=' || BEZEICHNUNG, '|') from (select ARTIKELNR, "
                                        "BEZEICHNUNG from ARTIKEL where SUCHARTIKELNR in ('A100', 'B200') order by "
                                        "ARTIKELNR)"))
                  .toString(),
              QStringLiteral("A100=Akku groß|B200=Becher"));
    EXPECT_TRUE(log.contains(QStringLiteral("da es die Artikelnr \"A100\" schon gibt: \"a100\" unterscheidet sich davon "
                                            "nur in Groß- und Kleinschreibung.")))
        << log.toStdString();
    // Each row is named with the number it was refused for (it named the
    // last field read, "BEZEICHNUNG(40) <--> Akku klein").
    EXPECT_TRUE(log.contains(QStringLiteral("Zeile :2 -> ARTIKELNR <--> a100"))
                && log.contains(QStringLiteral("Zeile :3 -> ARTIKELNR : A100")))
        << log.toStdString();
}

// A definition that maps a column the file lacks ("Ort"): Enter on the
// question whether to import anyway keeps the wizard on its page and writes
// nothing (it ran the import); "Ja" runs it, the field left empty.
TEST(StammimportQuellen, AFileLackingAMappedColumnIsImportedOnlyOnJa)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    WriteAll(csv, QByteArray("Nr;Name\r\n8601;Ohne Ort\r\n"));
    TImpQuellFormat quelle;
    quelle.Datei = csv;
    const QString ini = DefinitionSchreiben(*dir, quelle, {"NR=Nr", "NAME=Name", "ORT=Ort"});
    const auto gespeichert = [&user] {
        return user.Value(QStringLiteral("select count(*) from ADRESSEN where NR = '    8601'")).toInt();
    };

    int nachEnter = -1;
    user.WhenAnyDialog([&](QDialog *) {
        user.TypeInto(QStringLiteral("Datei"), csv);
        DefinitionLaden(user, ini);
        const QString frage = QStringLiteral("Soll der Import trotzdem gestartet werden?");
        user.Answers().AnswerDefault(frage);
        user.Click(QStringLiteral("Importieren"));
        nachEnter = gespeichert();
        user.Answers().Answer(mrYes, frage);
        user.Click(QStringLiteral("Importieren"));
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(nachEnter, 0);
    EXPECT_EQ(user.Value(QStringLiteral("select NAME || '|' || coalesce(ORT, '') from ADRESSEN where NR = '    8601'"))
                  .toString(),
              QStringLiteral("Ohne Ort|"));
}
