// The Excel-file export: cells, types and alignment read back from the
// worksheet XML of the written .xlsx.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "common/filesizelimit.h"
#include "common/testsupport.h"
#include "exporttestlist.h"
#include "base/zdshellapi.h"
#include "forms/znexportexcel.h"
#include "forms/znexportfastexcel.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// One part of a zip file, unpacked by the system's unzip.
QByteArray ZipPart(const QString &zip, const QString &part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, part});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    return unzip.readAllStandardOutput();
}

// The cells of the first sheet as "A1=s:0", "B4=n:1234.56" (s: shared
// string index, n: number), in file order, with the style index.
QStringList SheetCells(const QString &xlsx)
{
    const QString sheet = QString::fromUtf8(ZipPart(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"(?: s=\"([0-9]+)\")?(?: t=\"(s)\")?><v>([^<]*)</v></c>"));
    QStringList cells;
    for (const auto &m : cell.globalMatch(sheet))
        cells << QStringLiteral("%1=%2:%3/%4").arg(m.captured(1), m.captured(3).isEmpty() ? QStringLiteral("n") : m.captured(3),
                                                     m.captured(4), m.captured(2));
    return cells;
}

QStringList SharedStrings(const QString &xlsx)
{
    const QString strings = QString::fromUtf8(ZipPart(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    static const QRegularExpression text(QStringLiteral("<t(?: [^>]*)?>([^<]*)</t>"));
    QStringList out;
    for (const auto &m : text.globalMatch(strings))
        out << m.captured(1);
    return out;
}

} // namespace

TEST(FastExcelExport, CellsTypesAndAlignment)
{
    TExportTestList list({{QStringLiteral("NAME"), TFieldType::ftString, 20},
                          {QStringLiteral("BETRAG"), TFieldType::ftFMTBcd, 2, 15},
                          {QStringLiteral("NOTIZ"), TFieldType::ftMemo}},
                         {{QStringLiteral(" Bäcker "), QVariant::fromValue(TBcd::Parse(QStringLiteral("1234.56"))),
                           QString(300, u'm')},
                          {QVariant(), QVariant(), QVariant()}});
    list.Data.FieldByName(QStringLiteral("BETRAG")).SetDisplayFormat(QStringLiteral("#,##0.00"));

    const auto dir = MakeTestDir();
    TZNFastExcelExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FileName = dir->filePath(QStringLiteral("liste.xlsx"));
    exporter.StartRow = 3;
    exporter.StartCol = 2;
    exporter.WithTitle = true;
    exporter.Trim = true;
    ASSERT_TRUE(exporter.Execute());
    // Styles by first use: 1 centred (the title), 2 left, 3 right; all aligned to the top. Empty
    // texts are blank cells.
    EXPECT_EQ(SheetCells(exporter.FileName),
              QStringList({"B3=s:0/1", "C3=s:1/1", "D3=s:2/1", "B4=s:3/2", "C4=n:1234.56/3", "D4=s:4/2", "C5=n:0/3"}));
    EXPECT_EQ(SharedStrings(exporter.FileName), QStringList({"NAME", "BETRAG", "NOTIZ", "Bäcker", QString(255, u'm')}));
    const QByteArray styles = ZipPart(exporter.FileName, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("<alignment horizontal=\"center\" vertical=\"top\"/>")) << styles.constData();
    EXPECT_TRUE(styles.contains("<alignment horizontal=\"right\" vertical=\"top\"/>"));
    EXPECT_EQ(TZNFastExcelExport::NumberOf(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_EQ(TZNFastExcelExport::NumberOf(QStringLiteral("kein")), 0.0);
}

TEST(FastExcelExport, HundredThousandRowsAndAnUnwritableTarget)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 100000; ++i)
        rows.push_back({i});
    TExportTestList list({{QStringLiteral("NR"), TFieldType::ftInteger}}, std::move(rows));
    list.Pipe.TrueRecordCount = true;
    const auto dir = MakeTestDir();
    TZNFastExcelExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FileName = dir->filePath(QStringLiteral("gross.xlsx"));
    ASSERT_TRUE(exporter.Execute());
    const QStringList cells = SheetCells(exporter.FileName);
    ASSERT_EQ(cells.size(), 100000);
    EXPECT_EQ(cells.last(), QStringLiteral("A100000=s:99999/1"));

    exporter.FileName = dir->filePath(QStringLiteral("fehlt/gross.xlsx"));
    EXPECT_THROW(exporter.Execute(), EFCreateError);
}

// A disk that takes the library's temporary part files only in part: the
// library still closes the workbook "without error", with a worksheet cut
// short inside a small archive. The export says so and the old file stays.
TEST(FastExcelExport, APartCutShortByAFullDiskIsToldAndTheOldFileStays)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 20000; ++i)
        rows.push_back({i, QStringLiteral("Artikel %1").arg(i)});
    TExportTestList list({{QStringLiteral("NR"), TFieldType::ftInteger}, {QStringLiteral("NAME"), TFieldType::ftString, 20}},
                         std::move(rows));
    const auto dir = MakeTestDir();
    TZNFastExcelExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FileName = dir->filePath(QStringLiteral("liste.xlsx"));
    QFile alt(exporter.FileName);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("die alte Liste");
    alt.close();
    {
        // Far below the worksheet's XML, far above the packed archive.
        TFileSizeLimit disk(300 * 1024);
        try {
            exporter.Execute();
            ADD_FAILURE() << "a workbook with a part cut short was reported as written";
        } catch (const EWriteError &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nicht vollständig geschrieben"))) << e.Message().toStdString();
        }
    }
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "die alte Liste");
}

TEST(ExcelExport, NewSheetHandedToTheDesktop)
{
    TExportTestList list({{QStringLiteral("NAME"), TFieldType::ftString, 20}}, {{QStringLiteral("a")}});
    QList<QUrl> opened;
    SetShellLauncher({[&opened](const QUrl &url) { opened << url; return true; },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TZNExcelExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.NewSheet = true;
    exporter.SheetName = QStringLiteral("Kunden");
    exporter.WithTitle = true;
    ASSERT_TRUE(exporter.Execute());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), exporter.FileName);
    EXPECT_TRUE(ZipPart(exporter.FileName, QStringLiteral("xl/workbook.xml")).contains("name=\"Kunden\""));
    EXPECT_EQ(SheetCells(exporter.FileName), QStringList({"A1=s:0/1", "A2=s:1/2"}));

    exporter.SheetName = QStringLiteral("ungültig[]"); // brackets are not allowed in sheet names
    EXPECT_THROW(exporter.Execute(), EFCreateError);
    EXPECT_EQ(opened.size(), 1);
}
