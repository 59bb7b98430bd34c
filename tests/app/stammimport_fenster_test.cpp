// The master-data import wizard as a user meets it on the company of the
// program's first start: "Extras > Datenimport > Kunden", the format
// "Excel" chosen in its list, the workbook's name typed, its sheet typed
// over the first one the file offers, the preview's columns read, the
// mapping loaded from a definition file through "Definition laden...", and
// the run. A definition that takes the workbook's sheet of notes, which
// has none of the mapped columns, stops on the definitions page with a
// message naming the definition and the file, and nothing is written.

#include "tools/excelfixture.h"
#include "usersupport/userdriver.h"

#include "common/testsupport.h"
#include "tools/impdefinition.h"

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
