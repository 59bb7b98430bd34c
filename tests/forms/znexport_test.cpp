// The export engine and the stream formats on small in-memory lists: the
// bytes written are compared whole.

#include "base/bcd.h"
#include "base/zdmsgboxscript.h"
#include "exporttestlist.h"
#include "forms/znexporthtml.h"
#include "forms/znexporttext.h"
#include "forms/znexportxml.h"
#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {


// NumberedRows(2) gives {1, "N"} and {2, "N"}, matching the NR and SPERRE columns of
// NumberedList(); a count of 0 gives no rows.
std::vector<std::vector<QVariant>> NumberedRows(int count)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, QStringLiteral("N")});
    return rows;
}

TExportTestList NumberedList(int count)
{
    return TExportTestList({{QStringLiteral("NR"), TFieldType::ftInteger}, {QStringLiteral("SPERRE"), TFieldType::ftString, 1}},
                       NumberedRows(count));
}


} // namespace

// ---- engine --------------------------------------------------------------------------------

TEST(ExportEngine, DuplicateNamesGetNumbers)
{
    TZNExportPipe pipe;
    // Names are compared without regard to case, but keep their own spelling: "x" clashes with "X"
    // and becomes "x_1", the next "X" becomes "X_2", and "Y" has no clash and stays.
    for (const char *name : {"X", "x", "X", "Y"})
        pipe.AddItem(std::make_unique<TZNExportFieldItem>(QString::fromLatin1(name), efkNone, nullptr));
    QStringList names;
    for (int i = 0; i < pipe.Count(); ++i)
        names << pipe.Items(i).Name;
    EXPECT_EQ(names, QStringList({"X", "x_1", "X_2", "Y"}));
    // An item without its field: kind "-", empty values.
    EXPECT_EQ(ZNExportFieldKindName(pipe.Items(0).FieldKind), QStringLiteral("-"));
    EXPECT_EQ(pipe.Items(0).Get_DisplayText(), QString());
}

TEST(ExportEngine, FieldKindsFollowTheDatasetTypes)
{
    // The list has no rows, so the kinds come from the field definitions alone. Not every number
    // stays one: ftSmallint is Integer, but ftLargeint goes out as Text, and so does a time, while
    // a date is DateTime.
    TExportTestList list({{"S", TFieldType::ftString, 5}, {"M", TFieldType::ftMemo}, {"I", TFieldType::ftSmallint},
                      {"L", TFieldType::ftLargeint}, {"B", TFieldType::ftFMTBcd, 2, 15}, {"F", TFieldType::ftFloat},
                      {"G", TFieldType::ftBlob}, {"O", TFieldType::ftBoolean}, {"D", TFieldType::ftDate},
                      {"T", TFieldType::ftTime}},
                     {});
    QStringList kinds;
    for (int i = 0; i < list.Pipe.Count(); ++i)
        kinds << ZNExportFieldKindName(list.Pipe.Items(i).FieldKind);
    EXPECT_EQ(kinds, QStringList({"Text", "Memo", "Integer", "Text", "Numeric", "Numeric", "Binary", "Boolean",
                                  "DateTime", "Text"}));
    EXPECT_EQ(list.Item("S").Size, 5);
    EXPECT_EQ(list.Item("B").Alignment, TZNExportAlignment::taRightJustify);
    EXPECT_EQ(list.Item("S").Alignment, TZNExportAlignment::taLeftJustify);
}

TEST(ExportEngine, ExportMaxCountsTheTitle)
{
    TExportTestList list = NumberedList(30);
    TZNExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.ExportMax = 20;
    exporter.WithTitle = true;
    EXPECT_TRUE(exporter.Execute());
    // The title takes one of the 20 places, which leaves 19 for data. RecordCount() still gives
    // the 30 rows of the list, not the number written.
    EXPECT_EQ(exporter.ExportedRows(), 19);
    EXPECT_EQ(exporter.WrittenRows(), 20);
    EXPECT_EQ(exporter.RecordCount(), 30);
}

TEST(ExportEngine, RowFilterLocksAndMarks)
{
    // The last argument names the mark column. The lock values run through "J", "j", "N", null and
    // empty, so that the filter meets upper and lower case as well as missing values.
    TExportTestList list({{"NR", TFieldType::ftInteger}, {"AUFTRAGSSPERRE", TFieldType::ftString, 1},
                      {"MARKE", TFieldType::ftString, 1}},
                     {{1, "J", "J"}, {2, "j", "J"}, {3, "N", "J"}, {4, QVariant(), "N"}, {5, "", "j"}}, "MARKE");
    TZNExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    EXPECT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 5); // no lock column yet, marks not asked for

    // An unselected lock column still refuses "J" in any case.
    list.Item("AUFTRAGSSPERRE").IsLock = true;
    list.Item("AUFTRAGSSPERRE").Selected = false;
    EXPECT_TRUE(exporter.Execute());
    // Rows 1 and 2 are locked by "J" and "j". Null and empty count as unlocked, so rows 3, 4 and 5
    // go out.
    EXPECT_EQ(exporter.ExportedRows(), 3);

    exporter.MarkedOnly = true;
    EXPECT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 2); // rows 3 and 5

    // Marked only on a list without a mark column: every row.
    TExportTestList plain = NumberedList(4);
    // MarkedOnly is still set from the run before, which is what makes this case count.
    exporter.ZNExportPipe = &plain.Pipe;
    EXPECT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 4);
}

TEST(ExportEngine, CancelInOnNextKeepsTheRowsAndSucceeds)
{
    TExportTestList list = NumberedList(10);
    TZNExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    // The flag turns true at the call that finds three rows counted, and the run ends there with 3
    // of 10. Execute() still answers true, since a cancel is not a failure.
    exporter.onNext = [](TZNExport &sender, bool &cancel) { cancel = sender.ExportedRows() == 3; };
    EXPECT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 3);
    exporter.onNext = {};
    EXPECT_TRUE(exporter.Execute()); // the next run starts uncancelled
    EXPECT_EQ(exporter.ExportedRows(), 10);
}

TEST(ExportEngine, SingleRowLeavesThePipeWhereItWas)
{
    TExportTestList list = NumberedList(5);
    // Row 3 is neither first nor last, so a run that started at the beginning or left the list at
    // its end would show.
    list.Data.SetRecNo(3);
    TZNTextExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.SingleRow = true;
    exporter.FeldTrenner = QStringLiteral(";");
    EXPECT_EQ(list.Run(exporter), QByteArray("3;N"));
    EXPECT_EQ(list.Data.RecNo(), 3);
}

TEST(ExportEngine, NothingToRunAnswersFalse)
{
    // Goes through three unready states in turn: no pipe, a pipe without items, and an item
    // without a dataset. The answer is false in each, not an exception.
    TZNExport exporter;
    EXPECT_FALSE(exporter.Execute());
    TZNExportDatasetPipe empty;
    exporter.ZNExportPipe = &empty;
    EXPECT_FALSE(exporter.Execute());
    empty.AddItem(std::make_unique<TZNExportFieldItem>(QStringLiteral("A"), efkText, nullptr));
    EXPECT_FALSE(exporter.Execute()); // a dataset pipe without dataset cannot start
}

TEST(ExportEngine, ARowErrorIsReportedAndLeavesAFileAsItWas)
{
    TExportTestList list = NumberedList(3);
    // Added as the third column and failing in row 2, so "2;N;" is already written when the error
    // comes. Row 3 is not begun.
    list.Pipe.AddItem(std::make_unique<TFailingItem>(list.Data, 2));
    TZNTextExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FeldTrenner = QStringLiteral(";");
    // This placeholder is written as CR LF, as the bytes below show.
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Fehler beim Exportieren aufgetreten.\r\n(EConvertError: kein Wert)"));
    EXPECT_EQ(list.Run(exporter, false), QByteArray("1;N;ok\r\n2;N;"));
    // Zero left over proves that the error box did appear and took the scripted answer.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(exporter.LastErrorClass(), QStringLiteral("EConvertError"));
    EXPECT_EQ(exporter.LastErrorText(), QStringLiteral("Fehler beim Exportieren aufgetreten."));

    // The script is used up, so the runs from here on have no answer ready for a box.
    exporter.ExceptionDialog = false; // no box now
    list.Run(exporter, false);

    // Into a file the run puts nothing in place: the old file stays whole.
    const auto dir = MakeTestDir();
    exporter.FileName = dir->filePath(QStringLiteral("liste.txt"));
    WriteAll(exporter.FileName, "alt");
    // The failing item is still in the pipe, so this run breaks off at row 2 as well.
    EXPECT_FALSE(exporter.Execute());
    EXPECT_EQ(ReadAll(exporter.FileName), QByteArray("alt"));
    // Hidden files are listed too, so that a temporary file left behind would be noticed.
    EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.txt")});
}
