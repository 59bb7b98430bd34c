// The engine's files and drawings: a form survives its file (every property
// of it, and it prints), barcodes zint refuses leave a logged empty frame, exports write the page texts (the PDF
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
#include <cmath>
#include <zint.h>
#include <gtest/gtest.h>

namespace {

// Two pages with one text each. The characters ö, ß and ½ lie outside ASCII, so the exports that
// use these pages also show their encoding.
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

// Builds a table line whose cells differ by their index, so swapped or dropped cell properties are
// noticed. Cell 0 is 20 mm wide in 8.5 point with the first font flag set; cell 1 is 21 mm wide in
// 9.5 point with the second flag set and ShrinkToFit on.
TLLTableLine AllLine(const QString &condition, double height, const QStringList &expressions)
{
    TLLTableLine line;
    line.Condition = condition;
    line.HeightMm = height;
    for (int i = 0; i < expressions.size(); ++i) {
        TLLTableCell cell;
        cell.Expression = expressions[i];
        cell.WidthMm = 20 + i;
        cell.Font = {QStringLiteral("DejaVu Sans"), 8.5 + i, i % 2 == 0, i % 2 == 1};
        cell.Align = TLLAlign(i % 3);
        cell.ShrinkToFit = i % 2 == 1;
        line.Cells.push_back(cell);
    }
    return line;
}

// A form that sets every property away from its default.
TLLProject EveryProperty()
{
    // A property added to the form needs a value here that differs from its default. Otherwise a
    // file that loses it would still read back equal.
    TLLProject project;
    project.Kind = LL_PROJECT_LIST;
    project.Description = QStringLiteral("Alles");
    project.Page.WidthMm = 148;
    project.Page.HeightMm = 210;
    // Turns the sheet, so the width of 148 and height of 210 give a page 210 mm wide.
    project.Page.Landscape = true;
    project.Page.MarginLeftMm = 5;
    project.Page.MarginTopMm = 6;
    project.Page.MarginRightMm = 7;
    project.Page.MarginBottomMm = 8;
    project.Labels = {1, 2, 30, 20, 3, 4, 2, 5};
    TLLObject text;
    text.Name = QStringLiteral("Kopf");
    text.RectMm = QRectF(10, 10, 80, 12);
    text.Layer = TLLLayer::First;
    text.Condition = QStringLiteral("Summe > 0");
    // The second paragraph evaluates to an empty text and, with SkipEmptyParagraphs set below,
    // must leave no line on the page.
    text.Paragraphs = {{QStringLiteral("\"Rechnung \" & Nr")}, {QStringLiteral("Leer")}};
    text.Font = {QStringLiteral("DejaVu Sans"), 11, true, true};
    text.Align = TLLAlign::Right;
    text.SkipEmptyParagraphs = text.ShrinkToFit = text.GrowHeight = true;
    TLLObject line;
    line.Kind = TLLObject::TKind::Line;
    line.RectMm = QRectF(10, 25, 100, 0);
    // Keeps the line off the first page, which is the only one the test lays out.
    line.Layer = TLLLayer::Following;
    line.PenWidthMm = 0.5;
    line.PenColor = Qt::red;
    TLLObject rect;
    rect.Kind = TLLObject::TKind::Rectangle;
    rect.RectMm = QRectF(100, 10, 20, 10);
    rect.PenWidthMm = 0.3;
    rect.PenColor = Qt::blue;
    rect.FillColor = Qt::green;
    TLLObject picture;
    picture.Kind = TLLObject::TKind::Picture;
    picture.RectMm = QRectF(125, 10, 30, 15);
    picture.Expression = QStringLiteral("Logo");
    picture.Align = TLLAlign::Center;
    TLLObject barcode;
    barcode.Kind = TLLObject::TKind::Barcode;
    barcode.RectMm = QRectF(160, 10, 20, 20);
    barcode.Expression = QStringLiteral("Nr");
    // A zint symbology is addressed by adding its own number to LLBarcodeZint.
    barcode.BarcodeKind = LLBarcodeZint + BARCODE_QRCODE;
    barcode.PenWidthMm = 0.1;
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.Name = QStringLiteral("Tabelle");
    table.RectMm = QRectF(10, 40, 180, 90);
    // The condition of the second header line is false on page 1, so "Übertrag" must not appear
    // there.
    table.Table.Header = {AllLine(QString(), 6, {QStringLiteral("\"Artikel\""), QStringLiteral("\"Menge\"")}),
                          AllLine(QStringLiteral("Page() > 1"), 0, {QStringLiteral("\"Übertrag\"")})};
    // Both conditions hold for the values used in the test, so a single record prints two lines.
    table.Table.Data = {AllLine(QStringLiteral("Menge > 0"), 5, {QStringLiteral("Artikel"), QStringLiteral("Menge")}),
                        AllLine(QStringLiteral("not Empty(Artikel)"), 0, {QStringLiteral("Artikel")})};
    table.Table.Subtotal = {AllLine(QString(), 0, {QStringLiteral("\"Summe \" & Artikel")})};
    table.Table.GroupBy = QStringLiteral("Artikel");
    table.Table.Footer = {AllLine(QStringLiteral("not LastPage()"), 7, {QStringLiteral("\"Fuß\"")})};
    table.Table.End = {AllLine(QString(), 8, {QStringLiteral("\"Ende\"")})};
    table.Table.FollowingTopMm = 15;
    project.Objects = {text, line, rect, picture, barcode, table};
    return project;
}

} // namespace

TEST(EngineFiles, EveryPropertySurvivesTheFileAndPrints)
{
    const TLLProject form = EveryProperty();
    TLLProject read;
    ASSERT_EQ(ParseLLProject(LLProjectBytes(form), read), 0);
    // Compares the properties themselves; on failure the form as read back is printed.
    EXPECT_TRUE(read == form) << LLProjectBytes(read).toStdString();

    // The first argument is false for the values used by the free objects and true for the columns
    // of the table.
    TLLJobValues values;
    values.Define(false, QStringLiteral("Nr"), TLLValue::FromText(QStringLiteral("R-7")), LL_TEXT);
    values.Define(false, QStringLiteral("Leer"), TLLValue::FromText(QString()), LL_TEXT);
    // Makes the heading's condition "Summe > 0" true; with 0 the heading would be missing from the
    // text lines below.
    values.Define(false, QStringLiteral("Summe"), TLLValue::FromNumber(TBcd(5)), LL_NUMERIC);
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    values.Define(false, QStringLiteral("Logo"), TLLValue::FromPicture(logo), LL_DRAWING_HBITMAP);
    values.Define(true, QStringLiteral("Artikel"), TLLValue::FromText(QStringLiteral("Tee")), LL_TEXT);
    values.Define(true, QStringLiteral("Menge"), TLLValue::FromNumber(TBcd(2)), LL_NUMERIC);
    TLLPage page;
    QString error;
    ASSERT_TRUE(LLFirstPage(read, values, page, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(page.WidthMm, 210); // A5 across
    // The first four lines are the heading, the one header line valid on page 1, and the two data
    // lines of the record. Cells of one line are separated by a tab.
    EXPECT_EQ(LLPageTextLines(page).mid(0, 4),
              (QStringList{QStringLiteral("Rechnung R-7"), QStringLiteral("Artikel\tMenge"), QStringLiteral("Tee\t2"),
                           QStringLiteral("Tee")}));
    int images = 0, filled = 0, bars = 0;
    for (const TLLDisplayItem &item : page.Items) {
        images += item.Kind == TLLDisplayItem::TKind::Image;
        filled += item.Kind == TLLDisplayItem::TKind::Rect && item.FillColor == QColor(Qt::green);
        // Black rectangles count as bars only inside the barcode's own frame.
        bars += item.Kind == TLLDisplayItem::TKind::Rect && item.FillColor == QColor(Qt::black) &&
                QRectF(160, 10, 20, 20).contains(item.RectMm);
        EXPECT_NE(item.Kind, TLLDisplayItem::TKind::Line); // the line is on following pages only
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_GT(bars, 20); // the QR code's modules
}

TEST(EngineFiles, FormSurvivesItsFileAndDrawsItsSketch)
{
    TLLProject form = ListForm(25, 40);
    for (TLLObject &object : form.Objects)
        if (object.Kind == TLLObject::TKind::Table)
            object.Table.FollowingTopMm = 15.5;
    // The fraction of 15.5 would show a file that keeps whole millimetres only.
    TLLProject read;
    ASSERT_EQ(ParseLLProject(LLProjectBytes(form), read), 0);
    // Writing the form that was read must give the same bytes again, so loading and saving does
    // not change a file.
    EXPECT_EQ(LLProjectBytes(read), LLProjectBytes(form));
    EXPECT_EQ(read.TableObject()->Table.End.size(), 1u);
    EXPECT_EQ(read.TableObject()->Table.FollowingTopMm, 15.5);
    const QImage sketch = LLSketchImage(read, 400);
    EXPECT_EQ(sketch.width(), 400);
    // The width is given and the height follows from the page's proportions: an upright A4 page
    // 400 wide would be about 566 high.
    EXPECT_GT(sketch.height(), 500);
}

TEST(EngineFiles, RefusedBarcodeDrawsAnEmptyFrameAndIsLogged)
{
    QStringList log;
    // The sink writes to the local list by reference, so the previous one is put back right after
    // the call, before any assertion can leave the test.
    const TDiagnosisSink previous = SetDiagnosisSink([&](const QString &, const QString &text) { log << text; });
    TLLPage page;
    // EAN-13 encodes digits only, so zint refuses the letters. The call returns false but still
    // leaves one rectangle of the frame's size on the page.
    EXPECT_FALSE(DrawLLBarcode(LLBarcodeEAN13, QStringLiteral("ABC"), QRectF(10, 10, 40, 15), 0.2, page));
    SetDiagnosisSink(previous);
    ASSERT_EQ(page.Items.size(), 1u);
    EXPECT_EQ(page.Items[0].Kind, TLLDisplayItem::TKind::Rect);
    EXPECT_EQ(page.Items[0].RectMm, QRectF(10, 10, 40, 15));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("\"ABC\"")));

    TLLPage good;
    // The separators are not part of the code. Twelve digits remain, and the thirteenth of an
    // EAN-13 is its check digit.
    EXPECT_TRUE(DrawLLBarcode(LLBarcodeEAN13, QStringLiteral("00|00040|06381"), QRectF(10, 10, 40, 15), 0.2, good));
    EXPECT_GT(good.Items.size(), 20u);
}

// A matrix symbol keeps square modules, centred in its frame; a linear code
// fills its frame.
TEST(EngineFiles, AMatrixSymbolKeepsItsModulesSquareALinearCodeFillsItsFrame)
{
    // Much wider than high, so a square symbol is limited by the height of 15 mm and, centred
    // around x = 35, reaches from 27.5 to 42.5.
    const QRectF rahmen(10, 10, 50, 15);
    const struct {
        int Kind;
        const char *Wert;
        bool Quadratisch;
    } faelle[] = {{LLBarcodeZint + BARCODE_QRCODE, "RG-1001", true},
                  {LLBarcodeZint + BARCODE_DATAMATRIX, "RG-1001", true},
                  {LLBarcodeCode128, "RG-1001", false}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Kind);
        TLLPage page;
        ASSERT_TRUE(DrawLLBarcode(fall.Kind, QLatin1String(fall.Wert), rahmen, 0.2, page));
        QRectF symbol;
        // Starts above any real size and shrinks to the smallest side of a black rectangle, which
        // is then taken as the size of one module.
        double modul = 1e9;
        for (const TLLDisplayItem &item : page.Items)
            if (item.Kind == TLLDisplayItem::TKind::Rect && item.FillColor == QColor(Qt::black)) {
                // Uniting with the initial null rectangle gives the other one, so the result is
                // the bounding box of the black parts alone.
                symbol = symbol.united(item.RectMm);
                modul = qMin(modul, qMin(item.RectMm.width(), item.RectMm.height()));
            }
        EXPECT_NEAR(symbol.center().x(), rahmen.center().x(), 0.01);
        if (fall.Quadratisch) {
            EXPECT_NEAR(symbol.height(), 15, 0.01);
            EXPECT_NEAR(symbol.width(), symbol.height(), 0.01);
            // Every module: as tall as it is wide, or a run of whole modules.
            for (const TLLDisplayItem &item : page.Items)
                if (item.Kind == TLLDisplayItem::TKind::Rect && item.FillColor == QColor(Qt::black)) {
                    // Adding 0.5 before taking the remainder keeps small rounding errors from
                    // wrapping round. A run of 3 modules gives 3.5 and so 0.5, and 2.999 gives
                    // 0.499; without the shift 2.999 would give 0.999.
                    EXPECT_NEAR(std::fmod(item.RectMm.width() / modul + 0.5, 1.0), 0.5, 0.01);
                    EXPECT_NEAR(std::fmod(item.RectMm.height() / modul + 0.5, 1.0), 0.5, 0.01);
                }
        } else {
            // The bars over the frame's width, above the readable text.
            EXPECT_GT(symbol.width(), 45);
            // Less than the full 15 mm, because the readable text takes its share of the frame.
            EXPECT_GT(symbol.height(), 10);
        }
    }
}

TEST(EngineFiles, ExportsWriteThePagesAndRefuseOtherFormats)
{
    auto dir = MakeTestDir();
    QString error;
    const QString txt = dir->filePath(QStringLiteral("liste.txt"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("txt"), txt, TwoPages(), QStringLiteral("Liste"), error));
    // One byte per character in Latin-1, CR LF after each line, and a form feed between the pages
    // but not after the last. The literal is split after \xDF because the following "e" is a hex
    // digit and would be read as part of the escape.
    EXPECT_EQ(ReadAll(txt), QByteArray("Seite 1 Gr\xF6\xDF" "e \xBD\r\n\fSeite 2 Gr\xF6\xDF" "e \xBD\r\n"));
    const QString html = dir->filePath(QStringLiteral("liste.html"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("HTML"), html, TwoPages(), QStringLiteral("Liste"), error));
    // Unlike the text export, the HTML file is UTF-8.
    EXPECT_TRUE(QString::fromUtf8(ReadAll(html)).contains(QStringLiteral("Seite 2 Größe ½")));

    const QString xls = dir->filePath(QStringLiteral("liste.xls"));
    EXPECT_FALSE(WriteLLExport(QStringLiteral("XLS"), xls, TwoPages(), QStringLiteral("Liste"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("\"XLS\"")));
    // A refused format must not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(xls));

    const QString pdf = dir->filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("PDF"), pdf, TwoPages(), QStringLiteral("Liste"), error));
    // Skipping ends the test here, so the checks that need no external tool come first.
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 Größe ½"))) << text.toStdString();
    // pdftotext ends every page with a form feed, so two pages give two, where the text export
    // above has only one.
    EXPECT_EQ(text.count(u'\f'), 2);
}

TEST(EngineFiles, TemporaryProjectFilesArePrivateAndGoWithTheirProject)
{
    // Declared outside the try block, so the path is still known after the project is gone.
    QString file;
    try {
        TDruckTempProject project;
        ASSERT_TRUE(project.Write(QStringLiteral("lld"), QByteArrayLiteral("x")));
        file = project.File(QStringLiteral("lld"));
        EXPECT_TRUE(QFileInfo::exists(file));
        const QFileInfo folder(DruckTempFolder());
        // Looks only at the rights of group and others, none of which may be set; the owner's
        // rights are left out of the comparison.
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                          QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                  QFile::Permissions());
        // Leaves the block the way a failed print would. The project's destructor runs during
        // unwinding and has to remove the file.
        throw std::runtime_error("Fehler beim Drucken");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    // The folder outlasts the single project and goes only with FreeDruckTempFolder, so its path
    // is fetched before that call.
    const QString folder = DruckTempFolder();
    FreeDruckTempFolder();
    EXPECT_FALSE(QFileInfo::exists(folder));
}
