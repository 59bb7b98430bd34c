// The master-data import wizard as a user meets it on the company of the
// program's first start: "Extras > Datenimport > Kunden", the format
// "Excel" chosen in its list, the workbook's name typed, its sheet typed
// over the first one the file offers, the preview's columns read, the
// mapping loaded from a definition file through "Definition laden...", and
// the run. A definition that takes the workbook's sheet of notes, which
// has none of the mapped columns, stops on the definitions page with a
// message naming the definition and the file, and nothing is written. A
// text file that lacks some of the mapped columns: the wheel turned over
// the mapping changes none of it, the missing columns are named before the
// run, a name longer than its field is cut and logged, and the log window
// comes in front of the wizard and stays when it closes.

#include "tools/excelfixture.h"
#include "usersupport/userdriver.h"

#include "base/codepage.h"
#include "common/testsupport.h"
#include "tools/errlogfrm.h"
#include "tools/impdefinition.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file page: the format chosen from its list, the file's name typed, the sheet typed.
void Datei(TUserDriver &user, const QString &datei, const QString &blatt)
{
    user.ClickInto(QStringLiteral("Format"));
    user.Type(QStringLiteral("Excel"));
    user.Key(Qt::Key_Return);
    user.TypeInto(QStringLiteral("Datei"), datei);
    EXPECT_EQ(user.Text(QStringLiteral("Tabelle / Blatt")), QStringLiteral("Notizen")); // the file's first sheet
    user.TypeInto(QStringLiteral("Tabelle / Blatt"), blatt);
}

// From the file page to the definitions page, where the definition is
// loaded, then "Importieren"; a message expected then is answered with OK.
void LadenUndImportieren(TUserDriver &user, const QString &definition, const QString &meldung = QString())
{
    user.Click(QStringLiteral("Weiter >"));
    user.Click(QStringLiteral("Weiter >"));
    user.Click(QStringLiteral("Weiter >"));
    user.Click(QStringLiteral("Hinzufügen: jede Zeile wird ein neuer Datensatz"));
    user.Click(QStringLiteral("Weiter >"));
    user.Answers().AnswerFile(definition);
    if (!meldung.isEmpty())
        user.Answers().Answer(mrOk, meldung);
    user.Click(QStringLiteral("Definition laden..."));
    user.Click(QStringLiteral("Importieren"));
}

} // namespace

TEST(StammimportFenster, CustomersFromAnExcelSheetAndASheetWithoutTheMappedColumnsWritesNothing)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString xlsx = dir->filePath(QStringLiteral("kunden.xlsx"));
    WriteXlsxFixture(xlsx, {{QStringLiteral("Notizen"), {{"Stand", "Bemerkung"}, {QDate(2025, 1, 2), "alt"}}},
                            {QStringLiteral("Kunden"), {{"Nr", "Name"}, {41.0, "Excel Eins"}, {"42", "Excel Zwei"}}}});
    TImpDefinition kunden;
    kunden.Quelle.Format = ifExcel;
    kunden.Quelle.Datei = xlsx;
    kunden.Quelle.Tabelle = QStringLiteral("Kunden");
    kunden.Zuordnung = {QStringLiteral("NR=Nr"), QStringLiteral("NAME=Name")};
    const QString kundenIni = dir->filePath(QStringLiteral("kunden.ini"));
    SaveImpDefinition(kundenIni, kunden, iaKunden);
    TImpDefinition notizen = kunden;
    notizen.Quelle.Tabelle = QStringLiteral("Notizen");
    const QString notizenIni = dir->filePath(QStringLiteral("notizen.ini"));
    SaveImpDefinition(notizenIni, notizen, iaKunden);
    const int vorher = user.Value(QStringLiteral("select count(*) from ADRESSEN")).toInt();

    // The sheet of notes: refused with the definition's and the file's names.
    const QString meldung = QStringLiteral("Die Datei \"") + xlsx + QStringLiteral("\" passt nicht zur Definition \"")
                            + notizenIni + QStringLiteral("\": ihr fehlen die zugeordneten Spalten Nr, Name");
    user.WhenAnyDialog([&](QDialog *) {
        Datei(user, xlsx, QStringLiteral("Notizen"));
        LadenUndImportieren(user, notizenIni, meldung);
        user.Click(QStringLiteral("Abbrechen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), vorher);

    // The customers' sheet: its columns in the preview, its rows imported.
    QStringList spalten;
    user.WhenAnyDialog([&](QDialog *) {
        Datei(user, xlsx, QStringLiteral("Kunden"));
        user.Click(QStringLiteral("Weiter >"));
        spalten = user.Columns();
        user.Click(QStringLiteral("< Zurück"));
        LadenUndImportieren(user, kundenIni);
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(spalten, (QStringList{"Nr", "Name"}));
    EXPECT_EQ(user.Value(QStringLiteral("select list(NAME, ',') from (select NAME from ADRESSEN where ART = 'K' and "
                                        "NR in ('      41', '      42') order by NR)"))
                  .toString(),
              QStringLiteral("Excel Eins,Excel Zwei"));
}

TEST(StammimportFenster, MissingColumnsAreNamedCutNamesLoggedAndTheLogComesToTheFront)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto dir = MakeTestDir();
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    const QString langerName = QStringLiteral("Gesellschaft für Verpackung und Logistik mbH");
    ASSERT_GT(langerName.size(), 40);
    WriteAll(csv, ToAnsi(QStringLiteral("Nr;Name\r\n8101;") + langerName + QStringLiteral("\r\n8102;Kurz\r\n")));
    TImpDefinition definition;
    definition.Quelle.Datei = csv;
    definition.Zuordnung = {QStringLiteral("NR=Nr"), QStringLiteral("NAME=Name"), QStringLiteral("NAME2=Firma"),
                            QStringLiteral("ORT=Stadt")};
    const QString ini = dir->filePath(QStringLiteral("kunden.ini"));
    SaveImpDefinition(ini, definition, iaKunden);
    const QString gefragt = QStringLiteral("Der Datei \"") + csv + QStringLiteral("\" fehlen Spalten, die die Definition \"")
                            + ini + QStringLiteral("\" nennt:\r\n   NAME2 aus der Spalte \"Firma\"\r\n   ORT aus der Spalte "
                                                  "\"Stadt\"\r\nDiese Felder bleiben beim Import leer.");

    QList<QStringList> vorher, nachher;
    bool logVorn = false, logNachher = false;
    QString logText;
    user.WhenAnyDialog([&](QDialog *) {
        user.TypeInto(QStringLiteral("Datei"), csv);
        user.Click(QStringLiteral("Weiter >"));
        user.Click(QStringLiteral("Weiter >"));
        // A wheel turn over the mapping scrolls it and changes no column.
        vorher = user.GridRows(QStringLiteral("Spalte der Datei"));
        user.WheelOverCell(0, QStringLiteral("Spalte der Datei"), -1);
        user.WheelOverCell(1, QStringLiteral("Spalte der Datei"), -1);
        nachher = user.GridRows(QStringLiteral("Spalte der Datei"));
        user.Click(QStringLiteral("Weiter >"));
        user.Click(QStringLiteral("Hinzufügen: jede Zeile wird ein neuer Datensatz"));
        user.Click(QStringLiteral("Weiter >"));
        user.Answers().AnswerFile(ini);
        user.Click(QStringLiteral("Definition laden..."));
        // Asked before the run, and "Nein" keeps the user on the page.
        user.Answers().Answer(mrNo, gefragt);
        user.Click(QStringLiteral("Importieren"));
        EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NR in ('    8101', '    8102')")).toInt(), 0);
        user.Answers().Answer(mrYes, gefragt);
        user.Answers().Answer(mrYes, QStringLiteral("Beim Import wurden 1 Texte auf die Breite ihres Feldes gekürzt.\r\n"
                                                    "Möchten Sie die Logdatei öffnen?"));
        user.Click(QStringLiteral("Importieren"));
        user.Wait(50);
        logVorn = frmErrLog && frmErrLog->isVisible() && QApplication::activeWindow() == frmErrLog;
        user.Click(QStringLiteral("Fertigstellen"));
    });
    user.Menu(QStringLiteral("Extras > Datenimport > Kunden"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(logVorn);
    user.Wait(50);
    ASSERT_TRUE(frmErrLog);
    logNachher = frmErrLog->isVisible() && QApplication::activeWindow() == frmErrLog;
    EXPECT_TRUE(logNachher);
    logText = frmErrLog->redText->toPlainText();
    EXPECT_TRUE(logText.contains(QStringLiteral("Zeile :2 -> NAME(40): Text auf 40 Zeichen gekürzt (%1 Zeichen): \"%2\"")
                                     .arg(langerName.size())
                                     .arg(langerName)))
        << logText.toStdString();
    user.Click(QStringLiteral("OK"));
    EXPECT_FALSE(frmErrLog);
    EXPECT_EQ(user.Value(QStringLiteral("select list(coalesce(NAME, '-') || '/' || coalesce(NAME2, '-') || '/' || "
                                        "coalesce(ORT, '-'), '|') from (select NAME, NAME2, ORT from ADRESSEN where "
                                        "NR in ('    8101', '    8102') order by NR)"))
                  .toString(),
              langerName.left(40) + QStringLiteral("/-/-|Kurz/-/-"));
}
