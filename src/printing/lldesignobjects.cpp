/*
 * Makes the designer's new forms and objects, with names and starting sizes, and lets a table be
 * edited by columns although it is stored as lines of cells. A column is the pair of cells with
 * the same index in the first header line and the first data line; the column functions leave
 * further lines alone. Reading copes with missing lines and cells, while writing creates them, and
 * adding a column is writing one place past the last. Nothing is kept between calls: the functions
 * work on the project or table passed to them.
 */
#include "printing/lldesignobjects.h"

#include "printing/llconsts.h"

namespace {

// One more than the highest number in use, so gaps stay free: after Text1 and Text3 comes 4. A
// name whose rest is no number, such as "Textfeld", counts as 0.
int DesignObjectNumber(const TLLProject &project, TLLObject::TKind kind)
{
    const QString prefix = LLObjectKindName(kind);
    int highest = 0;
    for (const TLLObject &object : project.Objects)
        if (object.Name.startsWith(prefix))
            highest = qMax(highest, object.Name.mid(prefix.size()).toInt());
    return highest + 1;
}

// The first line of the part, made when the part has none.
TLLTableLine &DesignFirstLine(std::vector<TLLTableLine> &lines)
{
    if (lines.empty())
        lines.emplace_back();
    return lines.front();
}

// Adds cells up to the index, each with the given font: index 2 in a line of one cell adds two.
// The index must not be negative, and the reference holds until the line gets more cells.
TLLTableCell &DesignCell(TLLTableLine &line, int index, const TLLFont &font)
{
    while (int(line.Cells.size()) <= index) {
        line.Cells.emplace_back();
        line.Cells.back().Font = font;
    }
    return line.Cells[size_t(index)];
}

} // namespace

// Also the start of the names given to new objects, by which DesignObjectNumber finds the numbers
// taken.
QString LLObjectKindName(TLLObject::TKind kind)
{
    switch (kind) {
    case TLLObject::TKind::Text: return QStringLiteral("Text");
    case TLLObject::TKind::Line: return QStringLiteral("Linie");
    case TLLObject::TKind::Rectangle: return QStringLiteral("Rechteck");
    case TLLObject::TKind::Picture: return QStringLiteral("Bild");
    case TLLObject::TKind::Barcode: return QStringLiteral("Barcode");
    case TLLObject::TKind::Table: return QStringLiteral("Tabelle");
    }
    return QString();
}

QString LLObjectCaption(const TLLObject &object)
{
    // Both values go in with one arg() call, so a %1 in the object's name is not replaced.
    return QStringLiteral("%1: %2").arg(LLObjectKindName(object.Kind), object.Name);
}

TLLProject LLNewDesignProject(int kind)
{
    TLLProject project;
    project.Kind = kind;
    TLLLabelGrid &grid = project.Labels;
    // Three labels of 70 mm fill a width of 210 mm. The cards need no offset: 2 x 105 by 2 x 148.5
    // is 210 x 297 mm. Other kinds keep the grid's defaults.
    if (kind == LL_PROJECT_LABEL) {
        grid.Columns = 3;
        grid.Rows = 8;
        grid.WidthMm = 70;
        grid.HeightMm = 37;
        grid.OffsetTopMm = 0.5; // the sheet's 296 mm of labels in the middle of its 297
    } else if (kind == LL_PROJECT_CARD) {
        grid.Columns = grid.Rows = 2;
        grid.WidthMm = 105;
        grid.HeightMm = 148.5;
    }
    return project;
}

TLLObject LLNewDesignObject(const TLLProject &project, TLLObject::TKind kind)
{
    TLLObject object;
    object.Kind = kind;
    object.Name = LLObjectKindName(kind) + QString::number(DesignObjectNumber(project, kind));
    switch (kind) {
    case TLLObject::TKind::Text:
        object.RectMm = QRectF(20, 20, 80, 6);
        object.Paragraphs.push_back({QStringLiteral("\"Text\"")});
        break;
    case TLLObject::TKind::Line: object.RectMm = QRectF(20, 100, 170, 0); break;
    case TLLObject::TKind::Rectangle: object.RectMm = QRectF(20, 20, 60, 30); break;
    case TLLObject::TKind::Picture: object.RectMm = QRectF(150, 15, 40, 25); break;
    case TLLObject::TKind::Barcode: object.RectMm = QRectF(20, 20, 50, 15); break;
    case TLLObject::TKind::Table:
        object.RectMm = QRectF(20, 100, 170, 150);
        // Gives the new table its header line and data line, each with one cell of 30 mm.
        LLAddTableColumn(object, {QStringLiteral("\"Spalte 1\""), QString(), 30});
        break;
    }
    // On a label or card the object moves to 2 mm from the corner and is cut to leave 2 mm on the
    // far sides: on a label of 70 x 37 a text of 80 x 6 becomes 66 x 6. A line keeps its height of
    // 0.
    if (!project.IsList()) {
        const TLLLabelGrid &grid = project.Labels;
        object.RectMm = QRectF(2, 2, qMin(object.RectMm.width(), grid.WidthMm - 4),
                               object.RectMm.height() > 0 ? qMin(object.RectMm.height(), grid.HeightMm - 4) : 0);
    }
    return object;
}

// The longer of the two lines counts, so a cell without its counterpart is still a column.
int LLTableColumnCount(const TLLObject &table)
{
    const size_t header = table.Table.Header.empty() ? 0 : table.Table.Header.front().Cells.size();
    const size_t data = table.Table.Data.empty() ? 0 : table.Table.Data.front().Cells.size();
    return int(qMax(header, data));
}

// Where both cells exist the data cell's width wins. An index outside both lines gives an empty
// column.
TLLDesignColumn LLTableColumn(const TLLObject &table, int index)
{
    TLLDesignColumn column;
    const auto cellOf = [index](const std::vector<TLLTableLine> &lines) -> const TLLTableCell * {
        if (lines.empty() || index < 0 || size_t(index) >= lines.front().Cells.size())
            return nullptr;
        return &lines.front().Cells[size_t(index)];
    };
    const TLLTableCell *header = cellOf(table.Table.Header);
    const TLLTableCell *data = cellOf(table.Table.Data);
    if (header) {
        column.Header = header->Expression;
        column.WidthMm = header->WidthMm;
    }
    if (data) {
        column.Expression = data->Expression;
        column.WidthMm = data->WidthMm;
    }
    return column;
}

// Both cells get the same width, which keeps the caption above its values. The two references are
// to different lines, so making the data cell does not disturb the header cell.
void LLSetTableColumn(TLLObject &table, int index, const TLLDesignColumn &column)
{
    TLLTableCell &header = DesignCell(DesignFirstLine(table.Table.Header), index, table.Font);
    TLLTableCell &data = DesignCell(DesignFirstLine(table.Table.Data), index, table.Font);
    header.Expression = column.Header;
    data.Expression = column.Expression;
    header.WidthMm = data.WidthMm = column.WidthMm;
}

void LLAddTableColumn(TLLObject &table, const TLLDesignColumn &column)
{
    LLSetTableColumn(table, LLTableColumnCount(table), column);
}

// Each line is checked by itself, as one may have fewer cells than the other.
void LLRemoveTableColumn(TLLObject &table, int index)
{
    for (auto *lines : {&table.Table.Header, &table.Table.Data})
        if (!lines->empty() && index >= 0 && size_t(index) < lines->front().Cells.size())
            lines->front().Cells.erase(lines->front().Cells.begin() + index);
}

// Replaces the fonts set for single cells in all five parts; columns added later take the new font
// from the table.
void LLSetTableFont(TLLObject &table, const TLLFont &font)
{
    table.Font = font;
    for (auto *lines : {&table.Table.Header, &table.Table.Data, &table.Table.Subtotal, &table.Table.Footer,
                        &table.Table.End})
        for (TLLTableLine &line : *lines)
            for (TLLTableCell &cell : line.Cells)
                cell.Font = font;
}
