#pragma once
// The print form as the engine holds it: one project of a kind (label, list,
// card) with its page, its label grid and its objects. Every length is in
// millimetres from the page's top left corner (label objects: from the
// label's). Every text the form shows is an expression (llexpression.h);
// objects and table lines carry a condition that decides whether they
// appear. The project file (llprojectfile.h) stores it; the layout
// (lllayout.h) turns it with the job's values into pages.

#include <QColor>
#include <QHashFunctions>
#include <QRectF>
#include <QString>
#include <vector>

struct TLLFont {
    QString Family = QStringLiteral("Tahoma");
    double SizePt = 10;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TLLFont &) const = default;
    friend size_t qHash(const TLLFont &font, size_t seed = 0)
    {
        return qHashMulti(seed, font.Family, font.SizePt, font.Bold, font.Italic);
    }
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
    // Nothing is printed in the margins: an object reaching into them is cut
    // at their edge.
    double MarginLeftMm = 0, MarginTopMm = 0, MarginRightMm = 0, MarginBottomMm = 0;
    // Width and height as printed (swapped for landscape).
    double PrintWidthMm() const { return Landscape ? HeightMm : WidthMm; }
    double PrintHeightMm() const { return Landscape ? WidthMm : HeightMm; }
    // The part of the printed page inside the margins.
    QRectF PrintableMm() const
    {
        return QRectF(MarginLeftMm, MarginTopMm, PrintWidthMm() - MarginLeftMm - MarginRightMm,
                      PrintHeightMm() - MarginTopMm - MarginBottomMm);
    }
    bool operator==(const TLLPageSetup &) const = default;
};

// Labels and cards: the labels of one sheet, row by row from the top left.
struct TLLLabelGrid {
    double OffsetLeftMm = 0, OffsetTopMm = 0;
    double WidthMm = 70, HeightMm = 37;
    double GapHorizontalMm = 0, GapVerticalMm = 0;
    int Columns = 1, Rows = 1;
    int PerSheet() const { return qMax(1, Columns) * qMax(1, Rows); }
    // The label at the index (row by row), in millimetres from the page's corner.
    QRectF LabelMm(int index) const
    {
        const int column = index % qMax(1, Columns), row = index / qMax(1, Columns);
        return QRectF(OffsetLeftMm + column * (WidthMm + GapHorizontalMm),
                      OffsetTopMm + row * (HeightMm + GapVerticalMm), WidthMm, HeightMm);
    }
    bool operator==(const TLLLabelGrid &) const = default;
};

// One cell of a table line: an expression in a column of the line's own widths.
struct TLLTableCell {
    QString Expression;
    double WidthMm = 30;
    TLLFont Font;
    TLLAlign Align = TLLAlign::Left;
    // As for a text: a line too wide is set smaller first, so that an amount
    // a little too wide for its column stays whole instead of breaking.
    bool ShrinkToFit = false;
    bool operator==(const TLLTableCell &) const = default;
};

// A cell's text wraps at word boundaries to the cell's width; the cell with
// the most lines sets the line's height.
struct TLLTableLine {
    QString Condition;       // empty: always
    double HeightMm = 0;     // the least height; 0: the line height of its largest font
    std::vector<TLLTableCell> Cells;
    double Height() const;
    bool operator==(const TLLTableLine &) const = default;
};

struct TLLTable {
    std::vector<TLLTableLine> Header;  // at the top of every page of the table
    std::vector<TLLTableLine> Data;    // per row, each line that its condition admits
    // When the value of GroupBy changes from one row to the next, and after
    // the last row, before the next row; they show the values of the row
    // before the change.
    std::vector<TLLTableLine> Subtotal;
    QString GroupBy;
    std::vector<TLLTableLine> Footer;  // at the end of every page of the table
    std::vector<TLLTableLine> End;     // once, after the last row
    // Where the table starts on the pages a table break starts, so that it
    // can use the room the first page gives to letter head and address;
    // 0: at the top of the table object, as on the first page.
    double FollowingTopMm = 0;
    bool operator==(const TLLTable &) const = default;
};

struct TLLParagraph {
    QString Expression;
    bool operator==(const TLLParagraph &) const = default;
};

struct TLLObject {
    enum class TKind { Text, Line, Rectangle, Picture, Barcode, Table };
    TKind Kind = TKind::Text;
    QString Name;
    QRectF RectMm;            // a line runs from the top left to the bottom right corner
    TLLLayer Layer = TLLLayer::All;
    QString Condition;        // empty: always
    // Text: every paragraph starts a line; its text wraps at word boundaries
    // to the width (a word longer than the width breaks inside it).
    std::vector<TLLParagraph> Paragraphs;
    TLLFont Font;
    TLLAlign Align = TLLAlign::Left;  // also of a picture in its frame
    // A paragraph whose text is empty takes no line (the lines of an address).
    bool SkipEmptyParagraphs = false;
    // A line too wide for the frame is set in a smaller size first (down to
    // four fifths of the font's), and wraps at the full size when that is not enough.
    bool ShrinkToFit = false;
    // A text taller than its frame grows downwards into the room below it,
    // pushing a table below it down; what still does not fit is cut with
    // "…" (and logged), as for a text that may not grow.
    bool GrowHeight = false;
    // Line, rectangle, and the frame of a barcode
    double PenWidthMm = 0.2;
    QColor PenColor = Qt::black;
    QColor FillColor;         // invalid: not filled
    // Picture and barcode: the value (for a picture a picture variable or a file name)
    QString Expression;
    // Barcode: the engine's kind (llbarcode.h: the kinds of LL_BARCODE, or
    // LLBarcodeZint + one of zint's symbologies); -1 takes the kind of the
    // variable named
    int BarcodeKind = -1;
    // Table
    TLLTable Table;
    bool operator==(const TLLObject &) const = default;
};

class TLLProject {
public:
    int Kind = 2;             // LL_PROJECT_LABEL, _LIST or _CARD
    QString Description;
    TLLPageSetup Page;
    TLLLabelGrid Labels;      // labels and cards
    std::vector<TLLObject> Objects;

    bool IsList() const { return Kind == 2; }
    bool operator==(const TLLProject &) const = default;
    // The table of a list, none when the project has none.
    const TLLObject *TableObject() const;
};
