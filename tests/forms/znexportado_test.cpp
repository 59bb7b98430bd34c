// The database export into SQLite files (the "Access" target of this
// platform), read back through a connection of the test's own.

#include "base/bcd.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "exporttestlist.h"
#include "forms/znexportado.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// Row 1 fills every column. Row 2 mixes nulls with a text holding a quote and SQL, which must
// arrive as plain data. "Text" and "Land-PLZ-Ort" are there because the export renames them, and
// BILD because a blob gets no column.
TExportTestList AdoList()
{
    return TExportTestList({{QStringLiteral("NR"), TFieldType::ftInteger},
                            {QStringLiteral("Text"), TFieldType::ftString, 20},
                            {QStringLiteral("Land-PLZ-Ort"), TFieldType::ftString, 40},
                            {QStringLiteral("BETRAG"), TFieldType::ftFMTBcd, 2, 15},
                            {QStringLiteral("AKTIV"), TFieldType::ftBoolean},
                            {QStringLiteral("BILD"), TFieldType::ftBlob}},
                           {{1, QStringLiteral("Bäcker"), QStringLiteral("D-12345 Berlin"),
                             QVariant::fromValue(TBcd::Parse(QStringLiteral("1234.56"))), true, QByteArray("\x01")},
                            {2, QStringLiteral("x'); drop table t; --"), QVariant(), QVariant(), false, QVariant()}});
}

// The rows of a table of a SQLite file, each as "value|value|...".
QStringList SqliteRows(const QString &file, const QString &select)
{
    // Statements without a result, such as create table and insert, run through here too; next()
    // then finds nothing and the list stays empty.
    QStringList rows;
    {
        // The inner block ends the life of query and db before removeDatabase(), which Qt requires
        // of a connection no longer in use. The name has to be free again because the next call
        // adds it anew.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("adotest"));
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(select)) << select.toStdString();
        while (query.next()) {
            QStringList values;
            // A null turns into an empty string and a stored true into "1", so row 2 of AdoList()
            // reads "2|x'); drop table t; --|||0".
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join(u'|');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("adotest"));
    return rows;
}

} // namespace

TEST(AdoExport, ColumnNames)
{
    // "Text" gets an A in front in either case, while "Texte" is left alone, so the whole name
    // must match. Dropping the hyphens from "LAND-plz-ORT" would give "LANDplzORT"; the expected
    // "LandPLZOrt" shows that this name has a fixed spelling.
    for (const auto &[name, expected] : std::vector<std::pair<QString, QString>>{
             {"Text", "AText"}, {"text", "Atext"}, {"Land-PLZ-Ort", "LandPLZOrt"}, {"LAND-plz-ORT", "LandPLZOrt"},
             {"Texte", "Texte"}})
        EXPECT_EQ(TZNADOExport::ConvertFieldname(name), expected);
}

TEST(AdoExport, NewDatabaseWithItsTable)
{
    TExportTestList list = AdoList();
    const auto dir = MakeTestDir();
    TZNADOExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.UseAccess = exporter.CreateAccessDB = exporter.CreateTable = true;
    exporter.AccessDB = dir->filePath(QStringLiteral("export.sqlite"));
    // A name with a semicolon and blanks works only as one quoted identifier, so the select below
    // quotes it in the same way.
    exporter.TableName = QStringLiteral("x; drop table y");
    ASSERT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 2);
    // The run clears Selected on the item in the caller's own pipe, so the change is still there
    // after Execute().
    EXPECT_FALSE(list.Pipe.FindItem(QStringLiteral("BILD"))->Selected); // no column for binaries
    EXPECT_EQ(SqliteRows(exporter.AccessDB, QStringLiteral("select NR, AText, LandPLZOrt, BETRAG, AKTIV from \"x; drop table y\"")),
              QStringList({"1|Bäcker|D-12345 Berlin|1234.56|1", "2|x'); drop table t; --|||0"}));
    EXPECT_EQ(dir->path() + "/export.sqlite", exporter.AccessDB);
    EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files), QStringList({"export.sqlite"})); // no temporary left
}

TEST(AdoExport, ExistingTableTakesItsColumnsAndIsEmptiedOnlyOnYes)
{
    TExportTestList list = AdoList();
    const auto dir = MakeTestDir();
    const QString file = dir->filePath(QStringLiteral("ziel.sqlite"));
    // Opening a file that is not there makes SQLite create it, so this call sets up both the
    // database and a table that has just two of the list's columns.
    SqliteRows(file, QStringLiteral("create table ZIEL (NR integer, AText varchar(20))"));
    SqliteRows(file, QStringLiteral("insert into ZIEL values (9, 'alt')"));
    TZNADOExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.UseAccess = true;
    exporter.AccessDB = file;
    exporter.TableName = QStringLiteral("ZIEL");
    exporter.DeleteTable = true;
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Die Tabelle ZIEL wird vor dem Export geleert.\r\nWollen Sie fortfahren?"));
    // The No ends the run with false and without an exception, and the old row 9 must still be
    // there.
    EXPECT_FALSE(exporter.Execute());
    EXPECT_EQ(SqliteRows(file, QStringLiteral("select * from ZIEL")), QStringList({"9|alt"}));

    // A part of the question is enough for the script to match; the full wording was checked
    // above.
    answers.Answer(mrYes, QStringLiteral("geleert"));
    ASSERT_TRUE(exporter.Execute());
    // Row 9 is gone and both list rows are in, reduced to the columns that ZIEL has.
    EXPECT_EQ(SqliteRows(file, QStringLiteral("select * from ZIEL order by NR")),
              QStringList({"1|Bäcker", "2|x'); drop table t; --"}));
    // With an existing table its columns decide: BETRAG has no counterpart in ZIEL and is
    // unselected in the caller's pipe.
    EXPECT_FALSE(list.Pipe.FindItem(QStringLiteral("BETRAG"))->Selected);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(AdoExport, TargetsThatCannotOpen)
{
    TExportTestList list = AdoList();
    const auto dir = MakeTestDir();
    TZNADOExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.TableName = QStringLiteral("T");
    // No Qt driver has this name, so the connection cannot open. That raises an exception, unlike
    // the declined question above, which answers false.
    exporter.ConnectionString = QStringLiteral("Driver=QNICHTDA;Database=x");
    EXPECT_THROW(exporter.Execute(), EADOExportError);

    // A new database whose table cannot be found leaves the old file as it was.
    const QString file = dir->filePath(QStringLiteral("alt.sqlite"));
    WriteAll(file, "alter Inhalt");
    // CreateTable stays off, so the new database has no table T and the export cannot go on.
    exporter.UseAccess = exporter.CreateAccessDB = true;
    exporter.AccessDB = file;
    EXPECT_THROW(exporter.Execute(), EADOExportError);
    EXPECT_EQ(ReadAll(file), QByteArray("alter Inhalt"));
    // The listing shows that the new database begun for this run does not stay behind next to the
    // old file.
    EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files), QStringList({"alt.sqlite"}));
}
