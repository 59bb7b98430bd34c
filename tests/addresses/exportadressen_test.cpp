// The columns of an address list in an export, on real addresses and groups
// of a company database: the computed group column in place of the stored
// one, and "Land-PLZ-Ort" for the calculated country, postal code and town,
// in a text file and as the column "LandPLZOrt" of a database target.

#include "schemasupport/tableclasstestdb.h"

#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "forms/znexportado.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "addresses/addressesmodule.h"
#include "addresses/adressenexport.h"
#include "model/btobj_addresses.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The stored GRUPPE 'alt' of address 1 differs from its two assigned groups, so a test can tell
// which source a column reads. Address 2 has a postal code and town but no country or group, and
// address 3 has none of these, which covers the partly filled and the empty case.
void InsertExportAdressen(TTableClassDatabase &data)
{
    data.Db.Exec(QStringLiteral(
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT, GRUPPE) values (1, 'K', '1', 'Anna', 'D', "
        "'12345', 'Köln', 'alt');\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, PLZ, ORT) values (2, 'K', '2', 'Bert', '8000', 'Zürich');\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (3, 'L', '3', 'Carla');\n"
        "insert into GRUPPEN (LFDNR, KURZBEZ) values (1, 'Handel');\n"
        "insert into GRUPPEN (LFDNR, KURZBEZ) values (2, 'Export');\n"
        "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (1, 1, 1);\n"
        "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (2, 1, 2);\n"));
}

} // namespace

TEST(ExportAdressen, GroupAndLandPlzOrtColumns)
{
    TTableClassDatabase data;
    // Declared after data and so destroyed before it: the global provider pointer is exchanged
    // only while the provider it refers to exists.
    const auto provider = TemporaryValue(PrgData().Provider, &data.Provider());
    RegisterAddressesModule();
    InsertExportAdressen(data);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();

    TZNExportZNDBObjectPipe pipe;
    pipe.AddZNDBObj(adressen.get(), -1, true, QString(), true);
    // Taken before the exchange of columns, as the check below compares against it.
    const int columns = pipe.Count();
    AdressExportColumns(pipe, *adressen);
    EXPECT_EQ(pipe.Count(), columns); // one column left, one came
    // The computed group column is appended, so it is looked for at the last index.
    auto *gruppe = dynamic_cast<TZNExportAdrGruppeItem *>(&pipe.Items(pipe.Count() - 1));
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->Name, QStringLiteral("GRUPPE"));
    EXPECT_TRUE(gruppe->Selected);
    EXPECT_EQ(pipe.FindFieldItem(adressen->FindField(QStringLiteral("GRUPPE"))), nullptr);
    // Only the item's name changes: it still reads the field clcLPLZORT, but can no longer be
    // found under that name.
    auto *landPlzOrt = dynamic_cast<TZNExportFieldItem *>(pipe.FindItem(QStringLiteral("Land-PLZ-Ort")));
    ASSERT_NE(landPlzOrt, nullptr);
    EXPECT_EQ(landPlzOrt->Field(), adressen->FindField(QStringLiteral("clcLPLZORT")));
    EXPECT_EQ(pipe.FindItem(QStringLiteral("clcLPLZORT")), nullptr);

    // The names only select; the order of the columns stays that of the pipe, with GRUPPE last.
    for (int i = 0; i < pipe.Count(); ++i)
        pipe.Items(i).Selected = QStringList({"NR", "Land-PLZ-Ort", "GRUPPE"}).contains(pipe.Items(i).Name);
    TZNTextExport text;
    text.ZNExportPipe = &pipe;
    text.FeldTrenner = QStringLiteral("<Tabulator>");
    text.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(text.ExecuteStream(buffer));
    // Without a country the "D-" prefix falls away, leaving "8000 Zürich". Empty values keep their
    // tabs, so row 3 is "3" and two tabs, and no line break follows the last row.
    EXPECT_EQ(QString::fromLatin1(buffer.data()),
              QStringLiteral("1\tD-12345 Köln\tHandel;Export\r\n2\t8000 Zürich\t\r\n3\t\t"));

    const auto dir = MakeTestDir();
    TZNADOExport database;
    // The pipe has already been walked by the text export; this second run must deliver all rows
    // again with the same selection.
    database.ZNExportPipe = &pipe;
    database.UseAccess = database.CreateAccessDB = database.CreateTable = true;
    database.AccessDB = dir->filePath(QStringLiteral("adressen.sqlite"));
    database.TableName = QStringLiteral("ADRESSEN");
    ASSERT_TRUE(database.Execute());
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exportadressen"));
        db.setDatabaseName(database.AccessDB);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The column name loses the hyphens of "Land-PLZ-Ort". The explicit order makes the
        // comparison of rows below independent of how they are stored.
        ASSERT_TRUE(query.exec(QStringLiteral("select NR, LandPLZOrt, GRUPPE from ADRESSEN order by NR")));
        while (query.next())
            rows << query.value(0).toString() + u'|' + query.value(1).toString() + u'|' + query.value(2).toString();
    }
    // Qt requires that no QSqlDatabase or QSqlQuery still uses a connection when it is removed,
    // hence the inner block that ends both first.
    QSqlDatabase::removeDatabase(QStringLiteral("exportadressen"));
    // Null and empty text both read as an empty string here, so "3||" does not tell them apart.
    EXPECT_EQ(rows, QStringList({"1|D-12345 Köln|Handel;Export", "2|8000 Zürich|", "3||"}));
}
