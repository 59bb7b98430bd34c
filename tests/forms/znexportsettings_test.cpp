// The export settings file: the exact file, a round trip, and the files
// that are refused or only partly fit the list.

#include "base/zdmsgboxscript.h"
#include "db/memorydataset.h"
#include "forms/znexporthtml.h"
#include "forms/znexportpipe.h"
#include "forms/znexportsettings.h"
#include "forms/znexporttext.h"
#include "forms/znexportxml.h"
#include "common/testsupport.h"

#include <gtest/gtest.h>

namespace {

// Export settings are saved to an ini file and loaded again, and the tests check the bytes, the
// loaded values and the messages shown on refusal. The fixture sets up a three-column dataset, a
// pipe over it and three exporters. Choice refers to the pipe and these exporters by pointer but
// holds the options of the other formats itself, so a save picks up changes made on either side.
class ExportSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestDir();
        File = Dir->filePath(QStringLiteral("export.ini"));
        Data.SetFieldDefs({{QStringLiteral("NAME"), TFieldType::ftString, 20},
                           {QStringLiteral("ORT"), TFieldType::ftString, 20},
                           {QStringLiteral("AUFTRAGSSPERRE"), TFieldType::ftString, 1}});
        Data.Open();
        Pipe.AddDataset(&Data, QString());
        // Filled by position: the pipe, format 0, two flags, three exporter pointers, then five
        // option groups left at their defaults. A new member in TZNExportChoice has to be matched
        // here and in the round-trip test.
        Choice = {&Pipe, 0, false, false, &ASCII, &HTML, &XML, {}, {}, {}, {}, {}};
    }
    QStringList Order() const
    {
        QStringList names;
        for (int i = 0; i < Pipe.Count(); ++i)
            names << Pipe.Items(i).Name;
        return names;
    }
    // The name has to be one of the list's columns, because the pointer from FindItem is
    // dereferenced unchecked.
    TZNExportBaseItem &Item(const char *name) { return *Pipe.FindItem(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> Dir;
    QString File;
    // Declaration order matters at the end of a test: members are destroyed in reverse, so Choice
    // goes before what it points to and Pipe before the dataset it was given.
    TMemoryDataSet Data;
    TZNExportDatasetPipe Pipe;
    TZNTextExport ASCII;
    TZNHTMLExport HTML;
    TZNXMLExport XML;
    TZNExportChoice Choice;
};

} // namespace

TEST_F(ExportSettings, FileLayout)
{
    // The order is now ORT, NAME, AUFTRAGSSPERRE. The Auswahl section lists only selected columns
    // with their position, so NAME is missing and the numbers jump from 0 to 2, while Index lists
    // all three. The lock and XML sections name only the columns that carry the flag.
    Pipe.MoveItem(&Item("ORT"), 0);
    Item("NAME").Selected = false;
    Item("AUFTRAGSSPERRE").IsLock = true;
    Item("ORT").IsXMLTag = true;
    ASCII.FeldTrenner = QStringLiteral("<Tabulator>");
    ASCII.Fixed = true;
    ASSERT_TRUE(SaveExportSettings(nullptr, File, Choice));
    const QByteArray text = ReadAll(File);
    // Only the beginning is compared byte for byte, which fixes the order of sections and keys up
    // to FixedNumLen. The rest is looked up by content.
    EXPECT_TRUE(text.startsWith("[Export]\r\nVersion=2\r\nMinor=0\r\n"
                                "[Auswahl]\r\nORT=0\r\nAUFTRAGSSPERRE=2\r\n"
                                "[DSSperre]\r\nAUFTRAGSSPERRE=1\r\n"
                                "[XMLTags]\r\nORT=1\r\n"
                                "[Index]\r\nORT=0\r\nNAME=1\r\nAUFTRAGSSPERRE=2\r\n"
                                "[Format]\r\nExportformat=0\r\nMachineReadable=0\r\nMark=0\r\n"
                                "[ASCII]\r\nFilename=\r\nFixed=1\r\nFixedNumLen=10\r\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("FeldTrenner=<Tabulator>\r\n"));
    for (const char *section : {"[DBase]", "[HTML]", "[XML]", "[ADO]", "[Excel]", "[FastExcel]", "[Word]"})
        EXPECT_TRUE(text.contains(section)) << section;
}

TEST_F(ExportSettings, RoundTripKeepsEverything)
{
    Pipe.MoveItem(&Item("AUFTRAGSSPERRE"), 0);
    Item("ORT").Selected = false;
    Item("AUFTRAGSSPERRE").IsLock = true;
    Item("NAME").IsXMLTag = true;
    Choice.Exportformat = 3;
    Choice.MachineReadable = Choice.Mark = true;
    ASCII.FileName = QStringLiteral("/tmp/liste.txt");
    ASCII.FixedNumLen = 14;
    ASCII.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    HTML.Title = QStringLiteral("Kunden äöü");
    HTML.CellPadding = 3;
    XML.Levelname = QStringLiteral("Record");
    // The line break inside the value is deliberate test data: an ini file holds one entry per
    // line, and the string still has to come back unchanged.
    Choice.ADO.ConnectionString = QStringLiteral("Driver=QPSQL;\r\nDatabase=x");
    Choice.ADO.UseAccess = false;
    Choice.FastExcel.StartRow = 3;
    Choice.Word.Trim = false;
    Choice.DBase.FileName = QStringLiteral("/tmp/a.dbf");
    ASSERT_TRUE(SaveExportSettings(nullptr, File, Choice));

    // The load goes into a second dataset, pipe and set of exporters that still hold their
    // defaults, so the values checked below can only have come from the file.
    TMemoryDataSet data;
    data.SetFieldDefs(Data.FieldDefs());
    data.Open();
    TZNExportDatasetPipe pipe;
    pipe.AddDataset(&data, QString());
    TZNTextExport ascii;
    TZNHTMLExport html;
    TZNXMLExport xml;
    TZNExportChoice loaded{&pipe, 0, false, false, &ascii, &html, &xml, {}, {}, {}, {}, {}};
    ASSERT_TRUE(LoadExportSettings(nullptr, File, loaded));
    EXPECT_EQ(pipe.Items(0).Name, QStringLiteral("AUFTRAGSSPERRE"));
    EXPECT_TRUE(pipe.Items(0).IsLock);
    EXPECT_FALSE(pipe.FindItem(QStringLiteral("ORT"))->Selected);
    EXPECT_TRUE(pipe.FindItem(QStringLiteral("NAME"))->IsXMLTag);
    EXPECT_EQ(loaded.Exportformat, 3);
    EXPECT_TRUE(loaded.MachineReadable && loaded.Mark);
    EXPECT_EQ(ascii.FileName, ASCII.FileName);
    EXPECT_EQ(ascii.FixedNumLen, 14);
    EXPECT_EQ(ascii.DatensatzTrenner, ASCII.DatensatzTrenner);
    EXPECT_EQ(html.Title, HTML.Title);
    EXPECT_EQ(html.CellPadding, 3);
    EXPECT_EQ(xml.Levelname, QStringLiteral("Record"));
    EXPECT_EQ(loaded.ADO.ConnectionString, Choice.ADO.ConnectionString);
    EXPECT_FALSE(loaded.ADO.UseAccess);
    EXPECT_EQ(loaded.FastExcel.StartRow, 3);
    EXPECT_FALSE(loaded.Word.Trim);
    EXPECT_EQ(loaded.DBase.FileName, Choice.DBase.FileName);
}

TEST_F(ExportSettings, VersionsAndValues)
{
    // Expected message boxes are queued before the call that shows them. The check on Remaining at
    // the end proves that each one did appear.
    TScriptedAnswerer answers;
    // If this file were applied, ORT would lose its selection because Auswahl doesn't name it.
    // That makes it the column to check after the refusal.
    WriteAll(File, "[Export]\r\nVersion=1\r\n[Auswahl]\r\nNAME=0\r\n");
    answers.Answer(mrOk, File + QStringLiteral(" ist keine gültige Datei für die Exporteinstellungen!"));
    EXPECT_FALSE(LoadExportSettings(nullptr, File, Choice));
    EXPECT_TRUE(Item("ORT").Selected); // nothing changed

    answers.Answer(mrOk, QStringLiteral("keine gültige Datei"));
    EXPECT_FALSE(LoadExportSettings(nullptr, Dir->filePath(QStringLiteral("fehlt.ini")), Choice));

    // Minor 7 loads; 5 reads as true; a column missing in Index keeps the order.
    WriteAll(File, "[Export]\r\nVersion=2\r\nMinor=7\r\n[Auswahl]\r\nNAME=0\r\nAUFTRAGSSPERRE=1\r\n"
                   "[DSSperre]\r\nauftragssperre=5\r\n[Index]\r\nAUFTRAGSSPERRE=0\r\nNAME=1\r\n"
                   "[ASCII]\r\nFixed=5\r\nMemoFilter=0\r\n");
    // Set against the file's MemoFilter=0, so the check below shows that a stored 0 really
    // overwrites a true value.
    ASCII.MemoFilter = true;
    ASSERT_TRUE(LoadExportSettings(nullptr, File, Choice));
    // Index puts AUFTRAGSSPERRE first but says nothing of ORT, so none of its positions are
    // applied.
    EXPECT_EQ(Order(), QStringList({"NAME", "ORT", "AUFTRAGSSPERRE"}));
    // Missing from Auswahl means deselected, unlike the missing option keys below, which leave the
    // value alone.
    EXPECT_FALSE(Item("ORT").Selected);
    // The file spells this key in lower case, so column names are matched without regard to case.
    EXPECT_TRUE(Item("AUFTRAGSSPERRE").IsLock);
    EXPECT_TRUE(ASCII.Fixed);
    EXPECT_FALSE(ASCII.MemoFilter);
    EXPECT_EQ(ASCII.FixedNumLen, 10); // missing keys keep the value held
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(ExportSettings, UnwritableTargetIsReported)
{
    TScriptedAnswerer answers;
    // The folder doesn't exist, so creating the file fails. The expected text stops after the
    // exception class and leaves the details behind it open.
    answers.Answer(mrOk, QStringLiteral("Fehler beim Erstellen der Datei\r\n(EFCreateError: "));
    EXPECT_FALSE(SaveExportSettings(nullptr, Dir->filePath(QStringLiteral("fehlt/export.ini")), Choice));
    EXPECT_EQ(answers.Remaining(), 0);
}
