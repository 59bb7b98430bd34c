// The engine's files and drawings: a form survives its file, barcodes zint
// refuses leave a logged empty frame, exports write the page texts (the PDF
// read back with pdftotext), and the run's temporary files stay private and
// go with their project.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/diagnosissink.h"
#include "printing/druckentemp.h"
#include "printing/llbarcode.h"
#include "printing/llexport.h"
#include "printing/llprojectfile.h"
#include "printing/llsketch.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TLLPages TwoPages()
{
    TLLPages pages(2);
    for (int p = 0; p < 2; ++p) {
        TLLDisplayItem text;
        text.RectMm = QRectF(20, 20, 100, 6);
        text.Text = QStringLiteral("Seite %1 Größe ½").arg(p + 1);
        pages[size_t(p)].Items.push_back(text);
    }
    return pages;
}

} // namespace

TEST(EngineFiles, FormSurvivesItsFileAndDrawsItsSketch)
{
    TLLProject form = ListForm(25, 40);
    for (TLLObject &object : form.Objects)
        if (object.Kind == TLLObject::TKind::Table)
            object.Table.FollowingTopMm = 15.5;
    TLLProject read;
    ASSERT_EQ(ParseLLProject(LLProjectBytes(form), read), 0);
    EXPECT_EQ(LLProjectBytes(read), LLProjectBytes(form));
    EXPECT_EQ(read.TableObject()->Table.End.size(), 1u);
    EXPECT_EQ(read.TableObject()->Table.FollowingTopMm, 15.5);
    const QImage sketch = LLSketchImage(read, 400);
    EXPECT_EQ(sketch.width(), 400);
    EXPECT_GT(sketch.height(), 500);
}

TEST(EngineFiles, RefusedBarcodeDrawsAnEmptyFrameAndIsLogged)
{
    QStringList log;
    const TDiagnosisSink previous = SetDiagnosisSink([&](const QString &, const QString &text) { log << text; });
    TLLPage page;
    EXPECT_FALSE(DrawLLBarcode(LLBarcodeEAN13, QStringLiteral("ABC"), QRectF(10, 10, 40, 15), 0.2, page));
    SetDiagnosisSink(previous);
    ASSERT_EQ(page.Items.size(), 1u);
    EXPECT_EQ(page.Items[0].Kind, TLLDisplayItem::TKind::Rect);
    EXPECT_EQ(page.Items[0].RectMm, QRectF(10, 10, 40, 15));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("\"ABC\"")));

    TLLPage good;
    EXPECT_TRUE(DrawLLBarcode(LLBarcodeEAN13, QStringLiteral("00|00040|06381"), QRectF(10, 10, 40, 15), 0.2, good));
    EXPECT_GT(good.Items.size(), 20u);
}

TEST(EngineFiles, ExportsWriteThePagesAndRefuseOtherFormats)
{
    auto dir = MakeTestDir();
    QString error;
    const QString txt = dir->filePath(QStringLiteral("liste.txt"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("txt"), txt, TwoPages(), QStringLiteral("Liste"), error));
    EXPECT_EQ(ReadAll(txt), QByteArray("Seite 1 Gr\xF6\xDF" "e \xBD\r\n\fSeite 2 Gr\xF6\xDF" "e \xBD\r\n"));
    const QString html = dir->filePath(QStringLiteral("liste.html"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("HTML"), html, TwoPages(), QStringLiteral("Liste"), error));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(html)).contains(QStringLiteral("Seite 2 Größe ½")));

    const QString xls = dir->filePath(QStringLiteral("liste.xls"));
    EXPECT_FALSE(WriteLLExport(QStringLiteral("XLS"), xls, TwoPages(), QStringLiteral("Liste"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("\"XLS\"")));
    EXPECT_FALSE(QFileInfo::exists(xls));

    const QString pdf = dir->filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("PDF"), pdf, TwoPages(), QStringLiteral("Liste"), error));
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 Größe ½"))) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 2);
}

TEST(EngineFiles, TemporaryProjectFilesArePrivateAndGoWithTheirProject)
{
    QString file;
    try {
        TDruckTempProject project;
        ASSERT_TRUE(project.Write(QStringLiteral("lld"), QByteArrayLiteral("x")));
        file = project.File(QStringLiteral("lld"));
        EXPECT_TRUE(QFileInfo::exists(file));
        const QFileInfo folder(DruckTempFolder());
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                          QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                  QFile::Permissions());
        throw std::runtime_error("Fehler beim Drucken");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    const QString folder = DruckTempFolder();
    FreeDruckTempFolder();
    EXPECT_FALSE(QFileInfo::exists(folder));
}
