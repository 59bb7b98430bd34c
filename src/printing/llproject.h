#pragma once
// The print form as the engine holds it: one project of a kind (label, list,
// card) with its page, its label grid and its objects. Every length is in
// millimetres from the page's top left corner (label objects: from the
// label's). Every text the form shows is an expression (llexpression.h);
// objects and table lines carry a condition that decides whether they
// appear. The project file (llprojectfile.h) stores it; the layout
// (lllayout.h) turns it with the job's values into pages.

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

struct TLLFont {
    QString Family = QStringLiteral("Tahoma");
    double SizePt = 10;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TLLFont &) const = default;
    // The height of one text line: the size plus a fifth for the line gap.
    double LineHeightMm() const { return SizePt * 25.4 / 72.0 * 1.2; }
};

enum class TLLAlign { Left, Center, Right };

// Which pages an object appears on: every page, the first page of a record
// (the one Print starts), or the pages a table break starts.
enum class TLLLayer { All, First, Following };

struct TLLPageSetup {
    double WidthMm = 210;
    double HeightMm = 297;
    bool Landscape = false;
    double MarginLeftMm = 0, MarginTopMm = 0, MarginRightMm = 0, MarginBottomMm = 0;
    // Width and height as printed (swapped for landscape).
    double PrintWidthMm() const { return Landscape ? HeightMm : WidthMm; }
    double PrintHeightMm() const { return Landscape ? WidthMm : HeightMm; }
};

// Labels and cards: the labels of one sheet, row by row from the top left.
struct TLLLabelGrid {
    double OffsetLeftMm = 0, OffsetTopMm = 0;
    double WidthMm = 70, HeightMm = 37;
    double GapHorizontalMm = 0, GapVerticalMm = 0;
    int Columns = 1, Rows = 1;
    int PerSheet() const { return qMax(1, Columns) * qMax(1, Rows); }
};

// One cell of a table line: an expression in a column of the line's own widths.
struct TLLTableCell {
    QString Expression;
    double WidthMm = 30;
    TLLFont Font;
    TLLAlign Align = TLLAlign::Left;
};

struct TLLTableLine {
    QString Condition;       // empty: always
    double HeightMm = 0;     // 0: the line height of its largest font
    std::vector<TLLTableCell> Cells;
    double Height() const;
};

struct TLLTable {
    std::vector<TLLTableLine> Header;  // at the top of every page of the table
    std::vector<TLLTableLine> Data;    // per row, each line that its condition admits
    std::vector<TLLTableLine> Footer;  // at the end of every page of the table
    std::vector<TLLTableLine> End;     // once, after the last row
    // Where the table starts on the pages a table break starts, so that it
    // can use the room the first page gives to letter head and address;
    // 0: at the top of the table object, as on the first page.
    double FollowingTopMm = 0;
};

struct TLLParagraph {
    QString Expression;
};

struct TLLObject {
    enum class TKind { Text, Line, Rectangle, Picture, Barcode, Table };
    TKind Kind = TKind::Text;
    QString Name;
    QRectF RectMm;            // a line runs from the top left to the bottom right corner
    TLLLayer Layer = TLLLayer::All;
    QString Condition;        // empty: always
    // Text
    std::vector<TLLParagraph> Paragraphs;
    TLLFont Font;
    TLLAlign Align = TLLAlign::Left;
    // Line, rectangle, and the frame of a barcode
    double PenWidthMm = 0.2;
    QColor PenColor = Qt::black;
    QColor FillColor;         // invalid: not filled
    // Picture and barcode: the value (for a picture a picture variable or a file name)
    QString Expression;
    // Barcode: the kind (LL_BARCODE + kind); -1 takes the kind of the variable named
    int BarcodeKind = -1;
    // Table
    TLLTable Table;
};

class TLLProject {
public:
    int Kind = 2;             // LL_PROJECT_LABEL, _LIST or _CARD
    QString Description;
    TLLPageSetup Page;
    TLLLabelGrid Labels;      // labels and cards
    std::vector<TLLObject> Objects;

    bool IsList() const { return Kind == 2; }
    // The table of a list, none when the project has none.
    const TLLObject *TableObject() const;
};
