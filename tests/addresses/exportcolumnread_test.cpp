// An address list written out through the table-object pipe: a closed
// object's rows are read with only the columns the export needs, and the
// bytes are those of walking the opened object itself. Real addresses of a
// company database, with texts, decimals, a date, a time stamp, a memo, a
// joined column, a lock column, the user's mark and a kind filter.

#include "schemasupport/tableclasstestdb.h"

#include "common/prgdataguard.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "model/btobj_addresses.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void InsertColumnReadAdressen(TTableClassDatabase &data)
{
    data.Db.Exec(QStringLiteral(
        "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (4, 'M', '4', 'Vertreter');\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT, UMSATZ, KREDITLIMIT, SKONTOTAGE, GEBURTSTAG, "
        "GEAENDERTAM, BEMERKUNG, AUFTRAGSSPERRE, MARK) values (1, 'K', '1', 'Müller \"M\"', 'D', '12345', 'Köln', "
        "1234567.5, 0.125, 14, '1970-05-31', '2024-01-02 03:04:05', 'zwei' || ascii_char(13) || ascii_char(10) || "
        "'Zeilen', 'N', 'N');\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, UMSATZ, AUFTRAGSSPERRE, VERTRETERLFDNR, LFDNRZWEITADRESSE) "
        "values (2, 'K', '2', 'Bäcker', -0.5, 'n', 4, 1);\n"
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, AUFTRAGSSPERRE) values (3, 'K', '3', 'Gesperrt', 'j');\n"
        "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) values (1, 'AB', 'J', 2);\n"
        "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) values (2, 'XY', 'J', 1);\n"));
}

// The addresses above, logged in as "AB", behind a pipe over the address object.
struct TColumnReadList {
    TColumnReadList()
    {
        InsertColumnReadAdressen(Data);
        Pipe.AddZNDBObj(Adressen.get(), -1, true, QString(), true);
    }
    TTableClassDatabase Data;
    decltype(TemporaryValue(PrgData().Provider, static_cast<TZNDBProvider *>(nullptr))) Provider = TemporaryValue(PrgData().Provider, &Data.Provider());
    decltype(TemporaryValue(PrgData().BenutzerKuerzel, QString())) User =
        TemporaryValue(PrgData().BenutzerKuerzel, QStringLiteral("AB"));
    TZNObjHandle<TAdressen> Adressen = TAdressen::GetObjHandle();
    TZNExportZNDBObjectPipe Pipe;
};

struct TColumnReadRun {
    QByteArray Bytes;
    bool ReadColumns = false;
};

TColumnReadRun RunColumnReadExport(TZNExportZNDBObjectPipe &pipe, TZNExport &exporter)
{
    TColumnReadRun run;
    exporter.OnExportedRow = [&](TZNExport &) { run.ReadColumns = pipe.ReadsColumns(); };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(dynamic_cast<TZNTextExport &>(exporter).ExecuteStream(buffer));
    run.Bytes = buffer.data();
    return run;
}

void SetColumnReadCsv(TZNTextExport &exporter, TZNExportZNDBObjectPipe &pipe, bool withTitle)
{
    exporter.ZNExportPipe = &pipe;
    exporter.FeldTrenner = QStringLiteral(";");
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    exporter.WithTitle = withTitle;
}

void SelectColumnReadItems(TZNExportZNDBObjectPipe &pipe, const QStringList &names)
{
    for (int i = 0; i < pipe.Count(); ++i)
        pipe.Items(i).Selected = names.contains(pipe.Items(i).Name);
}

} // namespace

TEST(ExportColumnRead, ReadsOnlyItsColumnsWithTheObjectsTexts)
{
    TColumnReadList list;
    TZNDBObject *adressen = list.Adressen.get();
    list.Adressen->Set_FltArt(QStringLiteral("K"));
    TZNExportZNDBObjectPipe &pipe = list.Pipe;
    SelectColumnReadItems(pipe, {"NR", "NAME", "UMSATZ", "KREDITLIMIT", "SKONTOTAGE", "GEBURTSTAG", "GEAENDERTAM",
                                 "BEMERKUNG", "LADRORT", "VERTRETERNR"});
    pipe.FindItem(QStringLiteral("AUFTRAGSSPERRE"))->IsLock = true; // not exported, still refuses "j"

    for (const bool machineReadable : {false, true})
        for (const bool markedOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << "machine readable " << machineReadable << ", marked only " << markedOnly);
            TZNTextExport exporter;
            SetColumnReadCsv(exporter, pipe, true);
            exporter.MachineReadable = machineReadable;
            exporter.MarkedOnly = markedOnly;
            adressen->Close();
            const TColumnReadRun columns = RunColumnReadExport(pipe, exporter);
            EXPECT_TRUE(columns.ReadColumns);
            EXPECT_FALSE(adressen->Get_Active()); // the object was neither opened nor moved
            // The items read the object's fields again.
            EXPECT_EQ(pipe.FindFieldItem(adressen->FindField(QStringLiteral("NAME"))), pipe.FindItem(QStringLiteral("NAME")));
            adressen->Open();
            const TColumnReadRun walk = RunColumnReadExport(pipe, exporter);
            EXPECT_FALSE(walk.ReadColumns);
            EXPECT_EQ(columns.Bytes, walk.Bytes);
            EXPECT_EQ(exporter.ExportedRows(), markedOnly ? 1 : 2);
            if (!machineReadable && !markedOnly) { // the kind filter leaves out 4, the lock 3
                EXPECT_EQ(QString::fromLatin1(columns.Bytes),
                          QStringLiteral("Name;Geändert am;Geburtstag;Skontotage;Umsatz;Bemerkung;Nr.;Kreditlimit;"
                                         "Ort;Nr.\r\nMüller \"M\";02.01.2024 03:04:05;31.05.1970;14;1.234.567,50;"
                                         "zwei\r\nZeilen;1;0,13;;\r\nBäcker;;;;-0,50;;2;;Köln;4"));
            }
        }

    // A run that ends early lets go of its read as well.
    TZNTextExport first;
    first.ZNExportPipe = &pipe;
    first.ExportMax = 1;
    adressen->Close();
    EXPECT_TRUE(RunColumnReadExport(pipe, first).ReadColumns);
    EXPECT_FALSE(pipe.ReadsColumns());
    EXPECT_EQ(pipe.FindFieldItem(adressen->FindField(QStringLiteral("NR"))), pipe.FindItem(QStringLiteral("NR")));
}

TEST(ExportColumnRead, CalculatedColumnsReadThroughTheObject)
{
    TColumnReadList list;
    TZNExportZNDBObjectPipe &pipe = list.Pipe;
    SelectColumnReadItems(pipe, {"NR", "clcLPLZORT"});
    TZNTextExport exporter;
    SetColumnReadCsv(exporter, pipe, false);
    const TColumnReadRun run = RunColumnReadExport(pipe, exporter);
    EXPECT_FALSE(run.ReadColumns);
    EXPECT_EQ(QString::fromLatin1(run.Bytes), QStringLiteral("1;D-12345 Köln\r\n2;\r\n3;\r\n4;"));
}

TEST(ExportColumnRead, SameNamesOfTwoTablesBecomeXAndX1)
{
    TColumnReadList list;
    TZNExportZNDBObjectPipe &pipe = list.Pipe;
    // The address's own MARK column and the user's mark of the joined mark
    // table (MARKMARK without its table's prefix); the key of the address,
    // of its representative (the model's LFDNR_1) and of the mark row.
    for (const auto &[name, field] : std::vector<std::pair<QString, QString>>{
             {"MARK", "MARK"}, {"MARK_1", "MARKMARK"}, {"LFDNR", "LFDNR"}, {"LFDNR_1", "LFDNR_1"},
             {"LFDNR_2", "MARKLFDNR"}}) {
        auto *item = dynamic_cast<TZNExportFieldItem *>(pipe.FindItem(name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_NE(item->Field(), nullptr) << name.toStdString();
        EXPECT_EQ(item->Field()->FieldName(), field);
        EXPECT_EQ(item->IsMark, field == QLatin1String("MARKMARK"));
    }
    SelectColumnReadItems(pipe, {"NR", "MARK", "MARK_1", "LFDNR_1"});
    TZNTextExport exporter;
    SetColumnReadCsv(exporter, pipe, true);
    const TColumnReadRun run = RunColumnReadExport(pipe, exporter);
    EXPECT_TRUE(run.ReadColumns);
    EXPECT_EQ(QString::fromLatin1(run.Bytes), QStringLiteral("Nr.;Mark;-;Markierung\r\n1;N;;\r\n2;;4;J\r\n3;;;\r\n4;;;"));
}

namespace {

// The rows of the opened object, counted by walking them.
int WalkedColumnReadRows(TZNDBObject &object)
{
    object.Close();
    object.Open();
    int rows = 0;
    for (object.First(); !object.Eof(); object.Next())
        ++rows;
    object.Close();
    return rows;
}

// Which of the model's joins (delivery address, representative, mark) a column read's statement has.
QString JoinsOfColumnRead(TZNDBObject &object, const QStringList &columns)
{
    std::vector<TField *> fields;
    for (const QString &name : columns)
        fields.push_back(object.FindField(name));
    const std::unique_ptr<TZNDBQuery> read = object.OpenColumns(fields);
    if (!read)
        return QStringLiteral("no column read");
    const QString sql = read->Get_Commandtext();
    QStringList joins;
    for (const char *join : {"ADRESSEN L on", "ADRESSEN V on", "MARK on"})
        if (sql.contains(QLatin1String(join)))
            joins << QString::fromLatin1(join).section(u' ', -2, -2);
    return joins.join(u',');
}

} // namespace

// A left join that only adds columns of another row is left out of the
// column read and the count unless a read column, the filter or the order
// names its table; rows, their order and bytes stay those of the object.
TEST(ExportColumnRead, LeavesOutOnlyJoinsItsRowsDoNotNeed)
{
    struct TCase {
        const char *Name;
        std::function<void(TZNDBObject &)> Filter;
        QStringList Columns;
        bool MarkedOnly;
        QString Joins; // of the column read's statement
        int Rows;      // of the object and its count
    };
    const std::vector<TCase> cases = {
        {"own columns", [](TZNDBObject &) {}, {"NR", "NAME"}, false, "", 4},
        {"a delivery address column", [](TZNDBObject &) {}, {"NR", "LADRORT"}, false, "L", 4},
        {"a representative column", [](TZNDBObject &) {}, {"NAME", "VERTRETERNR"}, false, "V", 4},
        {"the user's mark read", [](TZNDBObject &) {}, {"NR", "MARKMARK"}, false, "MARK", 4},
        {"marked only", [](TZNDBObject &) {}, {"NR"}, true, "", 4},
        {"filtered by marks", [](TZNDBObject &o) { o.Set_FltMark(1); }, {"NR"}, false, "MARK", 1},
        // The full-text search looks into the address tables: the delivery address of 2 is in Köln.
        {"full-text search", [](TZNDBObject &o) { o.Set_FltVolltext(QStringLiteral("Köln")); }, {"NR"}, false,
         "L,V", 2},
        // A free condition on a joined column: counted, the rows read through the object.
        {"free condition", [](TZNDBObject &o) { o.Set_FltFilter(QStringLiteral("L.ORT = 'Köln'")); }, {"NR"}, false,
         "no column read", 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TColumnReadList list;
        TZNDBObject &adressen = *list.Adressen;
        c.Filter(adressen);
        EXPECT_EQ(JoinsOfColumnRead(adressen, c.Columns), c.Joins);
        EXPECT_EQ(adressen.GetCount(), c.Rows);
        EXPECT_EQ(adressen.CountUpTo(10), c.Rows);
        EXPECT_EQ(WalkedColumnReadRows(adressen), c.Rows);

        TZNExportZNDBObjectPipe &pipe = list.Pipe;
        QStringList names;
        for (const QString &column : c.Columns)
            names << pipe.FindFieldItem(adressen.FindField(column))->Name;
        SelectColumnReadItems(pipe, names);
        for (const bool fixed : {false, true}) { // fixed length: a width pass over the rows first
            SCOPED_TRACE(fixed ? "fixed length" : "delimited");
            TZNTextExport exporter;
            SetColumnReadCsv(exporter, pipe, true);
            exporter.MarkedOnly = c.MarkedOnly;
            exporter.Fixed = fixed;
            adressen.Close();
            const TColumnReadRun columns = RunColumnReadExport(pipe, exporter);
            EXPECT_EQ(columns.ReadColumns, c.Joins != QLatin1String("no column read"));
            EXPECT_EQ(exporter.RecordCount(), c.Rows); // the read counts its rows
            adressen.Open();
            const TColumnReadRun walk = RunColumnReadExport(pipe, exporter);
            EXPECT_FALSE(walk.ReadColumns);
            EXPECT_EQ(exporter.RecordCount(), c.Rows);
            EXPECT_EQ(columns.Bytes, walk.Bytes);
            EXPECT_EQ(exporter.ExportedRows(), c.MarkedOnly ? 1 : c.Rows);
        }
    }
}
