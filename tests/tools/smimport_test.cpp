// The older master-data import (ShowImpWiz) on the native connection of a
// real company: a definition file run without the wizard gives the same
// rows as the newer wizard, its log is the older one, a failed run names
// the log's folder and the rows refused as duplicates are counted.

#include "impfixture.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "schema/boundstatement.h"
#include "schema/dmbtkv.h"
#include "tools/impdefinition.h"
#include "tools/implog.h"
#include "tools/smimport.h"
#include "tools/vqimpdlg.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the older import through ShowImpWiz with a saved definition and judges it by the rows in
// the database, the messages and the log. Definition writes the data file and its definition, Run
// starts the import on the IBObjects connection and returns the folder it reports back, and Rows
// reads the imported customers in a form that can be compared. The same definition can also be
// given to the newer wizard, which is how the two are held against each other. SetUp opens the
// connection first, since the import is handed an open one.
class SMImport : public TImpCompanyTest {
protected:
    void SetUp() override
    {
        TImpCompanyTest::SetUp();
        // The last definition file is kept by the class and not by a dialog, so one from an
        // earlier test would otherwise still be set here.
        TfrmVQImpDlg::SetLastDefinitionFile(QString());
        if (!dmBTKV->ndpfIBO.Get_Connected())
            dmBTKV->ndpfIBO.Open();
    }
    // A customer file with "," between values and its definition (add every row).
    QString Definition(const QByteArray &csv, const QStringList &zuordnung)
    {
        TImpDefinition definition;
        definition.Quelle.Datei = File(QStringLiteral("kunden.csv"), csv);
        definition.Quelle.Trennzeichen = u',';
        definition.Zuordnung = zuordnung;
        definition.Modus = imAppend;
        // The folder must exist before the definition is saved. It differs from the folder that
        // Run passes in, which makes a changed result recognisable.
        QDir().mkpath(Dir->filePath(QStringLiteral("defs")));
        const QString file = Dir->filePath(QStringLiteral("defs/kunden.ini"));
        SaveImpDefinition(file, definition, iaKunden);
        return file;
    }
    QString Run(const QString &definition)
    {
        // Passed by reference: it goes in as the starting folder and comes back as the
        // definition's folder after a run.
        QString specDir = Dir->path();
        ShowImpWiz(&dmBTKV->ndpfIBO, QStringLiteral("Kunden"), QStringLiteral("AB"), definition, specDir);
        return specDir;
    }
    // The imported customers as rows of the columns the rules fill, by name.
    QStringList Rows()
    {
        QStringList rows;
        // Sorted by name, so the order of insertion does not matter. The inner select gathers the
        // linked groups into one text, which lets a row cover the customer and its group links
        // together.
        for (const QList<QVariant> &row :
             TBoundStatement(Company.Provider(),
                             QStringLiteral("select a.NAME, a.NR, a.BRIEFANREDE, a.SUCHBEGRIFF, a.GRUPPE, a.MAHNSPERRE, "
                                            "a.ANGELEGTVON, a.TELEFONMATCHCODE, (select list(g.KURZBEZ) from GRZUORD z "
                                            "join GRUPPEN g on g.LFDNR = z.GRUPPELFDNR where z.KUNDENLFDNR = a.LFDNR) "
                                            "from ADRESSEN a where a.ART = 'K' order by a.NAME"))
                 .Rows()) {
            QStringList values;
            for (const QVariant &v : row)
                values << v.toString();
            rows << values.join(u'|');
        }
        return rows;
    }
    static QString LogOf(const QString &folder)
    {
        const QStringList logs = QDir(folder).entryList({QStringLiteral("IMP_*.txt")});
        // Exactly one log is expected. With none or several the result is empty, and the check for
        // the log's first line then fails instead of reading an arbitrary file.
        if (logs.size() != 1)
            return QString();
        QFile file(QDir(folder).filePath(logs.first()));
        // The log is written in the ANSI code page, so the bytes are converted before texts are
        // compared.
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }
};

TEST_F(SMImport, WithoutADatabaseOnlyTheMessage)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Connection is not assigned"));
    QString specDir = QStringLiteral("bleibt");
    ShowImpWiz(nullptr, QStringLiteral("Kunden"), QStringLiteral("AB"), QString(), specDir);
    EXPECT_EQ(answers.Remaining(), 0);
    // A start without a connection must leave the caller's folder as it was.
    EXPECT_EQ(specDir, QStringLiteral("bleibt"));
}

TEST_F(SMImport, ACustomerFileGivesTheRowsOfTheNewerWizard)
{
    // The rows cover an empty part in a group list, a customer without a phone and one with
    // nothing but a name.
    const QString definition = Definition(
        "Anrede,Name,Vorname,Tel,Gruppen\r\nFrau,Meier,Eva,0711-1,A;B;;C\r\nHerr,Schulz,,,B\r\n,Amt,,,\r\n",
        {"ANREDE=Anrede", "NAME=Name", "VORNAME=Vorname", "TELEFON1=Tel", "KUNDENGRUPPE=Gruppen"});
    EXPECT_EQ(Run(definition), Dir->filePath(QStringLiteral("defs")));
    const QStringList alt = Rows();
    ASSERT_EQ(alt.size(), 3);
    // Sorted by name the rows are Amt, Meier, Schulz. Meier is first in the file and gets number
    // 1, padded to eight characters. "A;B;;C" loses its empty part in the text, while the links
    // hold A and B. The phone "0711-1" is matched by its digits, 07111.
    EXPECT_EQ(alt.at(1), QStringLiteral("Meier|       1|Sehr geehrte Frau Meier|Meier , Eva|A;B;C|N|AB|;07111;;;;|A,B"));
    EXPECT_TRUE(QDir(ApplicationLogPath()).entryList({QStringLiteral("IMP_*.txt")}).isEmpty()); // no failure, no log

    // The newer wizard over the same file, after the rows and numbers are reset.
    Company.Exec(QStringLiteral("delete from GRZUORD; delete from GRUPPEN; delete from ADRESSEN where ART = 'K';"
                                "set generator GEN_KUNNR to 0;"));
    TImpLog log(ImpLogFileName(QDateTime::currentDateTime()));
    TfrmVQImpDlg wizard(dmBTKV->ndpfIBO, iaKunden, QStringLiteral("AB"), Dir->path(), log);
    ASSERT_TRUE(wizard.RunDefinition(definition));
    // Rows contains the customer number, so the comparison works only because the generator was
    // set back to 0; otherwise the second import would go on with higher numbers.
    EXPECT_EQ(Rows(), alt);
}

TEST_F(SMImport, DuplicatesAreLoggedTheOlderWayAndCounted)
{
    // The numbers are stored padded to eight characters, so the "1" of the file has to be brought
    // to that form before it can collide.
    Company.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900001, '       1', 'K', 'Eins');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900002, '       2', 'K', 'Zwei');"
                                "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (900003, '       3', 'K', 'Drei');"));
    const QStringList map{"NR=Nr", "NAME=Name"};
    struct TCase {
        QByteArray Csv;
        const char *Ende;
    };
    // In the first file 1, 2 and 3 exist already and 9 is new, which gives three duplicates. The
    // second has a single one and checks the singular wording.
    for (const TCase &c : {TCase{"Nr,Name\r\n1,A\r\n2,B\r\n9,Neu\r\n3,C\r\n", "Hinweis :\n\rEs sind 3 Datensätze doppelt gewesen !"},
                           TCase{"Nr,Name\r\n1,A\r\n", "Es ist 1 Datensatz doppelt gewesen"}}) {
        // The first four characters of the expected text, "Hinw" and "Es i", give each case its
        // own log folder, so LogOf finds one log in each.
        const QString folder = Dir->filePath(QString::fromUtf8(c.Ende).left(4));
        SetApplicationLogPath(folder + u'/');
        TScriptedAnswerer answers;
        // Two boxes come in this order: first the failure with the log's folder, then the count of
        // duplicates.
        answers.Answer(mrOk, QStringLiteral("Bei dem Import sind einige Fehler aufgetreten!\r\nEs wurde eine Log- Datei  "
                                            "(IMP_... .txt) im Verzeichnis \"")
                                 + QDir::toNativeSeparators(QDir(folder).absolutePath()) + QStringLiteral("\" erstellt."));
        answers.Answer(mrOk, QString::fromUtf8(c.Ende));
        Run(Definition(c.Csv, map));
        EXPECT_EQ(answers.Remaining(), 0) << c.Ende;
        const QString text = LogOf(folder);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler: SMImport\r\n>>"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Zeile :"))) << text.toStdString();
    }
    // The second file adds nothing, since its only row is refused.
    EXPECT_EQ(Count("select count(*) from ADRESSEN where ART = 'K'"), 4); // the three and Neu
    // A refused duplicate leaves the existing customer untouched: number 1 is still "Eins" and not
    // the "A" of the files.
    EXPECT_EQ(Text("select NAME from ADRESSEN where NR = '       1'"), QStringLiteral("Eins"));
}

} // namespace
