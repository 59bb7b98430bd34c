// Text in its frames and rows on their pages: wrapping at words (long words
// broken, line breaks kept), shrinking a line a little too wide, texts that
// grow into the room below them or end with "…" and a log line, objects cut
// at the printable part, rows split between their text lines over pages,
// subtotal lines at each group change, "Seite n von m", and a PDF whose text
// keeps the letters a ligature would hide.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "printing/llconsts.h"
#include "printing/llexport.h"
#include "printing/lllayout.h"
#include "printing/lltextflow.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

QStringList Texts(const std::vector<TLLTextLine> &lines)
{
    QStringList texts;
    for (const TLLTextLine &line : lines)
        texts << line.Text;
    return texts;
}

TLLObject FlowText(const QRectF &rect, const QStringList &paragraphs)
{
    TLLObject text;
    text.Name = QStringLiteral("Text");
    text.RectMm = rect;
    for (const QString &paragraph : paragraphs)
        text.Paragraphs.push_back({paragraph});
    return text;
}

TLLTableLine FlowLine(const QStringList &expressions, double widthMm, const QString &condition = QString())
{
    TLLTableLine line;
    line.Condition = condition;
    for (const QString &expression : expressions)
        line.Cells.push_back({expression, widthMm, {}, TLLAlign::Left});
    return line;
}

TLLObject FlowTable(const QRectF &rect)
{
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.Name = QStringLiteral("Tabelle");
    table.RectMm = rect;
    return table;
}

// A list form through the layout: the variables given, one table row per
// row of fields, the page breaks as the print loop makes them.
class TFlow {
public:
    TLLProject Project;
    TLLJobValues Values;

    void Variable(const QString &name, const QString &value) { Values.Define(false, name, TLLValue::FromText(value), LL_TEXT); }
    TLLPages Print(const std::vector<QHash<QString, QString>> &rows = {}, int records = 1)
    {
        Project.Kind = LL_PROJECT_LIST;
        TLLCompiledProject compiled(Project);
        TLLLayout layout(compiled, Values);
        for (int record = 0; record < records; ++record) {
            EXPECT_EQ(layout.Print(), LL_OK);
            for (const auto &row : rows) {
                for (auto it = row.cbegin(); it != row.cend(); ++it)
                    Values.Define(true, it.key(), TLLValue::FromText(it.value()), LL_TEXT);
                int r;
                while ((r = layout.PrintFields()) == LL_WRN_REPEAT_DATA)
                    EXPECT_EQ(layout.Print(), LL_OK);
                EXPECT_EQ(r, LL_OK);
            }
            while (layout.PrintFieldsEnd() == LL_WRN_REPEAT_DATA) {
            }
        }
        layout.Finish();
        Error = layout.ErrorText();
        return layout.TakePages();
    }
    QString Error;
};

std::vector<const TLLDisplayItem *> TextItems(const TLLPage &page)
{
    std::vector<const TLLDisplayItem *> items;
    for (const TLLDisplayItem &item : page.Items)
        if (item.Kind == TLLDisplayItem::TKind::Text)
            items.push_back(&item);
    return items;
}

} // namespace

TEST(TextFlow, WrapsAtWordsBreaksLongWordsAndKeepsLineBreaks)
{
    const TLLFont font;
    const double kaffeeTee = LLTextWidthMm(font, QStringLiteral("Kaffee Tee")) + 0.2;
    const double bueroBindestrich = qMax(LLTextWidthMm(font, QStringLiteral("Büro-")),
                                         LLTextWidthMm(font, QStringLiteral("Objekteinrichtung"))) + 0.2;
    const struct {
        QString Text;
        double Width;
        QStringList Lines;
    } cases[] = {
        {QStringLiteral("Kaffee Tee Milch"), kaffeeTee, {QStringLiteral("Kaffee Tee"), QStringLiteral("Milch")}},
        {QStringLiteral("Kaffee  Tee"), 200, {QStringLiteral("Kaffee  Tee")}},
        {QStringLiteral("Büro-Objekteinrichtung"), bueroBindestrich,
         {QStringLiteral("Büro-"), QStringLiteral("Objekteinrichtung")}},
        {QStringLiteral("Kaffee¶¶Tee"), 200, {QStringLiteral("Kaffee"), QString(), QStringLiteral("Tee")}},
        {QStringLiteral("Kaffee\r\nTee\nMilch"), 200,
         {QStringLiteral("Kaffee"), QStringLiteral("Tee"), QStringLiteral("Milch")}},
        {QString(), 50, {QString()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(Texts(LLWrapText(c.Text, font, c.Width)), c.Lines);
    }
    // A word longer than the width breaks between its letters, each piece inside the width.
    const QString wort = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän");
    const std::vector<TLLTextLine> stuecke = LLWrapText(QStringLiteral("A ") + wort, font, 20);
    ASSERT_GT(stuecke.size(), 2u);
    EXPECT_EQ(stuecke[0].Text, QStringLiteral("A"));
    for (const TLLTextLine &line : stuecke)
        EXPECT_LE(LLTextWidthMm(font, line.Text), 20);
    EXPECT_EQ(Texts(stuecke).mid(1).join(QString()), wort);
}

// Wrapping measures a text letter by letter where that gives the width the
// painter sets it in; what lays its letters out together is measured whole.
TEST(TextFlow, AMeasuredTextIsAsWideAsThePainterSetsIt)
{
    TLLFont bold;
    bold.Bold = true;
    TLLFont small;
    small.SizePt = 7.5;
    small.Italic = true;
    const QString pages = QStringLiteral("Seite 1 von ") + QChar(LLTotalPagesMark);
    const QString texts[] = {QStringLiteral("Kaffeevollautomat, Edelstahl (15 bar) 1.234,56 €"),
                             QStringLiteral("Größe ÄÖÜ äöü ß – „Zitat“ ‰ Œuvre"),
                             QStringLiteral("Tab\tgetrennt"),
                             QStringLiteral("Silben\u00ADtrennung"),
                             QStringLiteral("Ελληνικά Кириллица العربية"),
                             QStringLiteral("e\u0301 kombiniert"),
                             pages,
                             QString()};
    for (const TLLFont &font : {TLLFont(), bold, small})
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            const QString painted = QString(text).replace(QChar(LLTotalPagesMark), QStringLiteral("00"));
            EXPECT_DOUBLE_EQ(LLTextWidthMm(font, text),
                             QFontMetricsF(LLPaintFont(font)).horizontalAdvance(painted) / LLUnitsPerMm);
        }
}

TEST(TextFlow, ShrinksALineALittleTooWideAndWrapsOneMuchTooWide)
{
    const TLLFont font;
    const QString line = QStringLiteral("Internationale Handelsgesellschaft");
    const double width = LLTextWidthMm(font, line);
    const std::vector<TLLTextLine> kleiner = LLWrapText(line, font, width * 0.9, true);
    ASSERT_EQ(kleiner.size(), 1u);
    EXPECT_LT(kleiner[0].Font.SizePt, font.SizePt);
    EXPECT_GE(kleiner[0].Font.SizePt, font.SizePt * 0.8);
    EXPECT_LE(LLTextWidthMm(kleiner[0].Font, line), width * 0.9);
    const std::vector<TLLTextLine> umbrochen = LLWrapText(line, font, width * 0.6, true);
    ASSERT_EQ(umbrochen.size(), 2u);
    EXPECT_EQ(umbrochen[0].Font, font);

    const QString gekuerzt = LLEllipsis(line, font, width / 2);
    EXPECT_TRUE(gekuerzt.endsWith(u'\u2026'));
    EXPECT_LE(LLTextWidthMm(font, gekuerzt), width / 2);
}

// A text taller than its frame grows down, pushing the table below it; one
// that may not grow, or meets another object below, ends with "…", logged.
TEST(TextFlow, TextsGrowIntoTheRoomBelowElseEndWithAnEllipsisAndALogLine)
{
    const QStringList sechs = {QStringLiteral("\"1\""), QStringLiteral("\"2\""), QStringLiteral("\"3\""),
                               QStringLiteral("\"4\""), QStringLiteral("\"5\""), QStringLiteral("\"6\"")};
    const double zeile = TLLFont().LineHeightMm();
    TLogCapture log;
    TFlow flow;
    TLLObject waechst = FlowText(QRectF(20, 20, 100, 2 * zeile), sechs);
    waechst.GrowHeight = true;
    TLLObject table = FlowTable(QRectF(20, 20 + 2 * zeile + 5, 170, 200));
    table.Table.Header.push_back(FlowLine({QStringLiteral("\"Kopf\"")}, 100));
    table.Table.Data.push_back(FlowLine({QStringLiteral("\"Zeile\"")}, 100));
    flow.Project.Objects = {waechst, table};
    TLLPages pages = flow.Print({{}});
    QStringList texte;
    for (const TLLDisplayItem *item : TextItems(pages[0]))
        texte << item->Text;
    QStringList erwartet = sechs;
    erwartet.replaceInStrings(QStringLiteral("\""), QString());
    EXPECT_EQ(texte, erwartet + (QStringList{QStringLiteral("Kopf"), QStringLiteral("Zeile")}));
    const auto items = TextItems(pages[0]);
    EXPECT_NEAR(items[6]->RectMm.top(), 20 + 6 * zeile + 5, 0.01); // the table keeps its distance
    EXPECT_TRUE(log.Lines.isEmpty()) << log.Lines.join(u'\n').toStdString();

    // A line below stops the growth; without growth the frame holds what it holds.
    TLLObject linie;
    linie.Kind = TLLObject::TKind::Line;
    linie.RectMm = QRectF(10, 20 + 4 * zeile, 150, 0);
    for (bool grow : {true, false}) {
        SCOPED_TRACE(grow);
        TLogCapture cut;
        TFlow kurz;
        TLLObject text = FlowText(QRectF(20, 20, 22, 2 * zeile),
                              {QStringLiteral("\"eins zwei drei vier fünf sechs sieben acht neun zehn\"")});
        text.Name = QStringLiteral("Kopftext");
        text.GrowHeight = grow;
        kurz.Project.Objects = {text, linie, table};
        const TLLPages gekuerzt = kurz.Print({{}});
        const auto zeilen = TextItems(gekuerzt[0]);
        const size_t sichtbar = grow ? 4 : 2;
        ASSERT_EQ(zeilen.size(), sichtbar + 2);
        EXPECT_TRUE(zeilen[sichtbar - 1]->Text.endsWith(u'\u2026')) << zeilen[sichtbar - 1]->Text.toStdString();
        EXPECT_LE(zeilen[sichtbar - 1]->RectMm.bottom(), 20 + (grow ? 4 : 2) * zeile + 0.01);
        EXPECT_EQ(cut.Lines, (QStringList{QStringLiteral("ListLabel:Text \"Kopftext\" passt nicht in seinen Rahmen und ist "
                                                         "mit \"…\" gekürzt")}));
    }
}

// A text that shrinks to fit and is too tall for its frame (an address of
// many lines) is set smaller as a whole and keeps its last lines; when even
// four fifths of its size are too tall, each line keeps one line, long ones
// shortened, before anything is cut.
TEST(TextFlow, ATextTooTallForItsFrameIsSetSmallerAndKeepsItsLastLines)
{
    const TLLFont font;
    const double hoehe = 6 * font.LineHeightMm();
    const struct {
        int Zeilen;
        bool Lang; // one line too long for the width even in smaller type
        bool Kleiner, Gekuerzt;
    } faelle[] = {{6, false, false, false}, {7, false, true, false}, {7, true, true, true}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(fall.Zeilen).arg(fall.Lang).toStdString());
        TLogCapture log;
        QStringList absaetze;
        for (int i = 1; i <= fall.Zeilen; ++i)
            absaetze << QStringLiteral("\"Zeile %1\"").arg(i);
        if (fall.Lang)
            absaetze[1] = QStringLiteral("\"%1\"").arg(QStringLiteral("Handelsgesellschaft ").repeated(6).trimmed());
        TLLObject text = FlowText(QRectF(20, 20, 80, hoehe), absaetze);
        text.ShrinkToFit = true;
        TFlow flow;
        flow.Project.Objects = {text, FlowTable(QRectF(20, 100, 170, 100))};
        const auto zeilen = TextItems(flow.Print({{}})[0]);
        ASSERT_EQ(zeilen.size(), size_t(fall.Zeilen));
        EXPECT_EQ(zeilen.back()->Text, QStringLiteral("Zeile %1").arg(fall.Zeilen));
        EXPECT_LE(zeilen.back()->RectMm.bottom(), 20 + hoehe + 0.01);
        EXPECT_EQ(zeilen.front()->Font.SizePt < font.SizePt, fall.Kleiner);
        EXPECT_GE(zeilen.front()->Font.SizePt, font.SizePt * 0.8 - 0.01);
        EXPECT_EQ(zeilen[1]->Text.endsWith(u'\u2026'), fall.Gekuerzt) << zeilen[1]->Text.toStdString();
        EXPECT_TRUE(log.Lines.isEmpty()) << log.Lines.join(u'\n').toStdString();
    }
}

// Margins and the paper's edge bound what prints: the part of an object
// inside them prints (a text wraps to that part), an object wholly outside
// does not, and each is logged once.
TEST(TextFlow, ObjectsReachingBeyondThePrintablePartPrintTheirPartInside)
{
    TLogCapture log;
    TFlow flow;
    flow.Project.Page.MarginLeftMm = flow.Project.Page.MarginRightMm = 10;
    TLLObject rechts = FlowText(QRectF(150, 20, 100, 30), {QStringLiteral("\"Kaffee Tee Milch Zucker Sahne Honig\"")});
    rechts.Name = QStringLiteral("Rechts");
    TLLObject linie;
    linie.Kind = TLLObject::TKind::Line;
    linie.Name = QStringLiteral("Linie");
    linie.RectMm = QRectF(0, 60, 210, 0);
    TLLObject draussen = FlowText(QRectF(205, 100, 20, 10), {QStringLiteral("\"weg\"")});
    draussen.Name = QStringLiteral("Draußen");
    TLLObject table = FlowTable(QRectF(20, 120, 170, 100));
    table.Table.Data.push_back(FlowLine({QStringLiteral("\"links\""), QStringLiteral("\"Kaffee Tee Milch Zucker\"")}, 160));
    flow.Project.Objects = {rechts, linie, draussen, table};
    const TLLPages pages = flow.Print({{}, {}});
    for (const TLLDisplayItem &item : pages[0].Items) {
        if (item.Kind == TLLDisplayItem::TKind::Text) {
            EXPECT_NE(item.Text, QStringLiteral("weg"));
            EXPECT_LE(item.FrameMm.right(), 200.001) << item.Text.toStdString();
            EXPECT_LE(item.RectMm.left() + LLTextWidthMm(item.Font, item.Text), 200) << item.Text.toStdString();
        }
        if (item.Kind == TLLDisplayItem::TKind::Line) {
            EXPECT_EQ(item.LineMm, QLineF(10, 60, 200, 60));
        }
    }
    EXPECT_GT(TextItems(pages[0]).size(), 4u);
    EXPECT_EQ(log.Lines.size(), 3) << log.Lines.join(u'\n').toStdString();
    EXPECT_TRUE(log.Lines.join(u'\n').contains(QStringLiteral("\"Draußen\" liegt außerhalb des bedruckbaren Bereichs und "
                                                             "wird nicht gedruckt")));
    EXPECT_TRUE(log.Lines.join(u'\n').contains(QStringLiteral("\"Rechts\" liegt außerhalb des bedruckbaren Bereichs: "
                                                             "nur der Teil darin wird gedruckt")));
}

// A row with more text lines than the rest of the page holds goes on over
// the next pages between its lines, under the header lines of each page and
// never below the footer's room; a short row that does not fit moves whole.
TEST(TextFlow, RowsTallerThanTheRoomLeftSplitBetweenTheirLines)
{
    TFlow flow;
    TLLObject table = FlowTable(QRectF(20, 20, 170, 100));
    table.Table.Header.push_back(FlowLine({QStringLiteral("\"Kopf\"")}, 100));
    table.Table.Data.push_back(FlowLine({QStringLiteral("Nr"), QStringLiteral("Text")}, 60));
    table.Table.Footer.push_back(FlowLine({QStringLiteral("\"Fuß\"")}, 100));
    table.Table.End.push_back(FlowLine({QStringLiteral("\"Ende\"")}, 100));
    flow.Project.Objects = {table};
    QStringList lang;
    for (int i = 1; i <= 60; ++i)
        lang << QStringLiteral("Schritt %1").arg(i);
    QStringList zwei = {QStringLiteral("a"), QStringLiteral("b")};
    std::vector<QHash<QString, QString>> rows;
    for (int i = 1; i <= 20; ++i)
        rows.push_back({{QStringLiteral("Nr"), QString::number(i)}, {QStringLiteral("Text"), QStringLiteral("kurz")}});
    rows.push_back({{QStringLiteral("Nr"), QStringLiteral("21")}, {QStringLiteral("Text"), zwei.join(QChar(0xB6))}});
    rows.push_back({{QStringLiteral("Nr"), QStringLiteral("22")}, {QStringLiteral("Text"), lang.join(QChar(0xB6))}});
    const TLLPages pages = flow.Print(rows);
    ASSERT_GE(pages.size(), 4u);
    QStringList schritte;
    for (size_t p = 0; p < pages.size(); ++p) {
        const QStringList texte = LLPageTextLines(pages[p]);
        EXPECT_EQ(texte.first(), QStringLiteral("Kopf"));
        double unten = 0;
        for (const TLLDisplayItem *item : TextItems(pages[p])) {
            if (item->Text.startsWith(QStringLiteral("Schritt")))
                schritte << item->Text;
            if (item->Text != QStringLiteral("Fuß"))
                unten = qMax(unten, item->RectMm.bottom());
        }
        EXPECT_LE(unten, 120 - TLLFont().LineHeightMm() + 0.01) << p; // above the footer's room
    }
    EXPECT_EQ(schritte, lang);
    // Row 21 (two lines) did not fit below row 20 and starts page 2 whole.
    EXPECT_EQ(LLPageTextLines(pages[1]).value(1), QStringLiteral("21\ta"));
    EXPECT_EQ(LLPageTextLines(pages.back()).join(u'|').count(QStringLiteral("Ende")), 1);
}

// Subtotal lines stand between the rows of two groups and after the last,
// showing the row before the change.
TEST(TextFlow, SubtotalLinesFollowEachGroupWithItsLastRow)
{
    TFlow flow;
    TLLObject table = FlowTable(QRectF(20, 20, 170, 250));
    table.Table.Data.push_back(FlowLine({QStringLiteral("Lager"), QStringLiteral("Artikel")}, 50));
    table.Table.Subtotal.push_back(FlowLine({QStringLiteral("\"Summe \" & Lager"), QStringLiteral("Bestand")}, 50));
    table.Table.GroupBy = QStringLiteral("Lager");
    flow.Project.Objects = {table};
    const auto row = [](const char *lager, const char *artikel, const char *bestand) {
        return QHash<QString, QString>{{QStringLiteral("Lager"), QString::fromUtf8(lager)},
                                       {QStringLiteral("Artikel"), QString::fromUtf8(artikel)},
                                       {QStringLiteral("Bestand"), QString::fromUtf8(bestand)}};
    };
    const TLLPages pages = flow.Print({row("Nord", "A", "1"), row("Nord", "B", "3"), row("Süd", "C", "5")});
    EXPECT_EQ(LLPageTextLines(pages[0]),
              (QStringList{QStringLiteral("Nord\tA"), QStringLiteral("Nord\tB"), QStringLiteral("Summe Nord\t3"),
                           QStringLiteral("Süd\tC"), QStringLiteral("Summe Süd\t5")}));
}

// TotalPages() counts the pages of each record.
TEST(TextFlow, PageOfPagesCountsEachRecord)
{
    TFlow flow;
    flow.Project.Objects = {FlowText(QRectF(20, 5, 100, 6), {QStringLiteral("\"Seite \" & Page() & \" von \" & TotalPages()")})};
    TLLObject table = FlowTable(QRectF(20, 20, 170, 40));
    table.Table.Data.push_back(FlowLine({QStringLiteral("Nr")}, 50));
    flow.Project.Objects.push_back(table);
    std::vector<QHash<QString, QString>> rows;
    for (int i = 1; i <= 12; ++i)
        rows.push_back({{QStringLiteral("Nr"), QString::number(i)}});
    const TLLPages pages = flow.Print(rows, 2);
    ASSERT_EQ(pages.size() % 2, 0u);
    const int je = int(pages.size() / 2);
    ASSERT_GT(je, 1);
    for (int p = 0; p < int(pages.size()); ++p)
        EXPECT_EQ(LLPageTextLines(pages[size_t(p)]).first(), QStringLiteral("Seite %1 von %2").arg(p % je + 1).arg(je));
}

// A division by zero is no 0 on the paper: the layout answers
// LL_ERR_EXPRESSION and names the expression and the operator's place.
TEST(TextFlow, DivisionByZeroIsReportedNotPrinted)
{
    TFlow flow;
    flow.Variable(QStringLiteral("Menge"), QStringLiteral("0"));
    flow.Project.Objects = {FlowText(QRectF(20, 5, 100, 6), {QStringLiteral("100 / Menge")}),
                            FlowTable(QRectF(20, 20, 170, 40))};
    TLLCompiledProject compiled(flow.Project);
    TLLLayout layout(compiled, flow.Values);
    EXPECT_EQ(layout.Print(), LL_ERR_EXPRESSION);
    EXPECT_EQ(layout.ErrorText(), QStringLiteral("100 / Menge: Division durch 0 (Position 5)"));
    EXPECT_EQ(LLPageTextLines(layout.Pages()[0]), QStringList());
}

TEST(TextFlow, PdfTextKeepsTheLettersOfLigatures)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    TLLPages pages(1);
    for (const char *family : {"DejaVu Sans", "Tahoma"}) {
        TLLDisplayItem item;
        item.RectMm = QRectF(20, pages[0].Items.size() * 10.0 + 20, 150, 8);
        item.Text = QStringLiteral("Kaffee Offene Posten Auflage fließt");
        item.Font.Family = QLatin1String(family);
        pages[0].Items.push_back(item);
    }
    auto dir = MakeTestDir();
    QString error;
    const QString pdf = dir->filePath(QStringLiteral("ligaturen.pdf"));
    ASSERT_TRUE(WriteLLExport(QStringLiteral("PDF"), pdf, pages, QStringLiteral("Ligaturen"), error));
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Kaffee Offene Posten Auflage fließt")), 2) << PdfText(pdf).toStdString();
}
