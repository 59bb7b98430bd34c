// The master-data import wizard with sources as other programs write them,
// met by a user on the company of the program's first start through
// "Extras > Datenimport > Kunden": a dBase table whose memo column is
// mapped to "BEMERKUNG" (written by python's dbf), a text file in UTF-8
// while the definition says Windows-1252 (and "Weiter >" pressed before
// any file was named), and a workbook (written by python's xlwt) holding
// letters the database cannot store; and the older wizard that the program
// INI's "NewImport" off chooses.

#include "common/dbftestsupport.h"
#include "tools/excelfixture.h"
#include "usersupport/userdriver.h"

#include "base/zdinifiles.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "shell/loggeduser.h"
#include "tools/errlogfrm.h"
#include "tools/impdefinition.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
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

QString DefinitionSchreiben(const QTemporaryDir &dir, const TImpQuellFormat &quelle, const QStringList &zuordnung)
{
    TImpDefinition definition;
    definition.Quelle = quelle;
    definition.Zuordnung = zuordnung;
    const QString ini = dir.filePath(QStringLiteral("kunden.ini"));
    SaveImpDefinition(ini, definition, iaKunden);
    return ini;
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

    QString log;
    user.WhenAnyDialog([&](QDialog *) {
        FormatWaehlen(user, QStringLiteral("Excel"));
        user.TypeInto(QStringLiteral("Datei"), xls);
        DefinitionLaden(user, ini);
        user.Answers().Answer(mrYes, QStringLiteral("Der Import wurde mit Fehlern beendet!"));
        user.Click(QStringLiteral("Importieren"));
        user.Wait(50);
        if (frmErrLog)
            log = frmErrLog->redText->toPlainText();
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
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
    if (frmErrLog)
        frmErrLog->close();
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
