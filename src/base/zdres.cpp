/*
 * Paints the strips with QPainter instead of loading them from pictures. A getter hands its look,
 * a radio flag and a style list to BuildStrip, which goes through the cells, derives state and
 * then colours for each, draws the box or circle and puts the mark on top if the cell is checked.
 * The drawing helpers work in cell coordinates starting at (0, 0) and rely on BuildStrip to move
 * the painter and to reset it between cells. The style lists are set up during static
 * initialisation, so a getter must not run from another file's static initialiser: it could keep a
 * strip built from an empty list.
 */
#include "base/zdres.h"

#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class TStripLook { Classic, Flat, XP, Vista };
enum class TMarkShape { Tick, BoldTick, Cross, Square, Dot, BigDot };

// One cell of a strip: its place in the run of six cells.
struct TCellState {
    bool Checked = false;
    bool Disabled = false;
    bool Hot = false;
};

// Odd cells are checked, and the pairs 2/3 and 4/5 are disabled and hot. Cell 3, for example, is
// checked and disabled; no cell from 0 to 5 is disabled and hot at once.
TCellState CellState(int cell)
{
    return {cell % 2 == 1, cell == 2 || cell == 3, cell == 4 || cell == 5};
}

// Box and mark colours of one look in one state.
struct TBoxColours {
    QColor Frame;
    QColor FillTop;
    QColor FillBottom;
    QColor Mark;
    QColor HotRing; // invalid: no hot ring
};

// Disabled is tested before hot in each look. Equal FillTop and FillBottom give a plain area; only
// the hot XP state sets HotRing, the other looks show hot through fill or frame.
TBoxColours BoxColours(TStripLook look, const TCellState &state)
{
    const QColor white(255, 255, 255);
    switch (look) {
    case TStripLook::Classic:
        if (state.Disabled)
            return {QColor(128, 128, 128), QColor(212, 208, 200), QColor(212, 208, 200), QColor(128, 128, 128), {}};
        return {QColor(128, 128, 128), state.Hot ? QColor(236, 242, 252) : white,
                state.Hot ? QColor(236, 242, 252) : white, QColor(0, 0, 0), {}};
    case TStripLook::Flat:
        if (state.Disabled)
            return {QColor(160, 160, 160), QColor(212, 208, 200), QColor(212, 208, 200), QColor(128, 128, 128), {}};
        return {state.Hot ? QColor(0, 0, 128) : QColor(128, 128, 128), white, white, QColor(0, 0, 0), {}};
    case TStripLook::XP:
        if (state.Disabled)
            return {QColor(202, 200, 187), white, white, QColor(202, 200, 187), {}};
        return {QColor(28, 81, 128), QColor(220, 220, 215), white, QColor(33, 161, 33),
                state.Hot ? QColor(248, 179, 48) : QColor()};
    case TStripLook::Vista:
        if (state.Disabled)
            return {QColor(188, 188, 188), QColor(230, 230, 230), QColor(244, 244, 244), QColor(188, 188, 188), {}};
        if (state.Hot)
            return {QColor(60, 127, 177), QColor(185, 228, 252), QColor(234, 248, 255), QColor(24, 52, 122), {}};
        return {QColor(142, 143, 143), QColor(203, 207, 213), QColor(246, 246, 246), QColor(76, 97, 152), {}};
    }
    return {};
}

// The box fills 13 x 13 pixels at the cell's top-left corner, as the
// platform's own boxes do; the last row and column stay transparent.
constexpr int BoxSize = 13;

QLinearGradient FillGradient(const TBoxColours &colours)
{
    // Runs diagonally from the top-left to the bottom-right inside the frame, (1, 1) to (12, 12).
    // These are painter coordinates, so the gradient moves along with the cell's translation.
    QLinearGradient gradient(QPointF(1, 1), QPointF(BoxSize - 1, BoxSize - 1));
    gradient.setColorAt(0, colours.FillTop);
    gradient.setColorAt(1, colours.FillBottom);
    return gradient;
}

void DrawClassicSquare(QPainter &p, const TBoxColours &colours)
{
    // The fill covers pixels 2 to 10 and leaves two rings for the bevel, whose colours are the
    // same in all states.
    p.fillRect(QRect(2, 2, BoxSize - 4, BoxSize - 4), colours.FillTop);
    // The dark lines end at pixel 11, one short of the edge, so the light lines own the top-right
    // and bottom-left corners. The inner ring repeats this one pixel further in.
    p.fillRect(QRect(0, 0, BoxSize - 1, 1), QColor(128, 128, 128));
    p.fillRect(QRect(0, 0, 1, BoxSize - 1), QColor(128, 128, 128));
    p.fillRect(QRect(1, 1, BoxSize - 3, 1), QColor(64, 64, 64));
    p.fillRect(QRect(1, 1, 1, BoxSize - 3), QColor(64, 64, 64));
    p.fillRect(QRect(0, BoxSize - 1, BoxSize, 1), QColor(255, 255, 255));
    p.fillRect(QRect(BoxSize - 1, 0, 1, BoxSize), QColor(255, 255, 255));
    p.fillRect(QRect(1, BoxSize - 2, BoxSize - 2, 1), QColor(212, 208, 200));
    p.fillRect(QRect(BoxSize - 2, 1, 1, BoxSize - 2), QColor(212, 208, 200));
}

void DrawSquare(QPainter &p, TStripLook look, const TBoxColours &colours)
{
    if (look == TStripLook::Classic) {
        DrawClassicSquare(p, colours);
        return;
    }
    p.fillRect(QRect(0, 0, BoxSize, BoxSize), colours.Frame);
    // Painting over all but the outermost pixels leaves the frame as a line one pixel wide.
    p.fillRect(QRect(1, 1, BoxSize - 2, BoxSize - 2), FillGradient(colours));
    if (look == TStripLook::Vista) // the inner square of the Vista box
        p.fillRect(QRect(3, 3, BoxSize - 6, BoxSize - 6), colours.FillBottom.darker(104));
    if (colours.HotRing.isValid()) {
        p.setPen(colours.HotRing.lighter(125));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size: this ring
        // lies on pixels 1 to 11, the next on 2 to 10. Both stay hollow because the painter has no
        // brush at the start of a cell.
        p.drawRect(QRect(1, 1, BoxSize - 3, BoxSize - 3));
        p.setPen(colours.HotRing);
        p.drawRect(QRect(2, 2, BoxSize - 5, BoxSize - 5));
    }
}

void DrawCircle(QPainter &p, TStripLook look, const TBoxColours &colours)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel offset centres the circle on (6.5, 6.5) with radius 6, so the one-pixel pen
    // reaches exactly to the edges 0 and 13.
    const QRectF outer(0.5, 0.5, BoxSize - 1, BoxSize - 1);
    if (look == TStripLook::Classic) {
        p.setPen(Qt::NoPen);
        p.setBrush(colours.FillTop);
        p.drawEllipse(outer);
        p.setBrush(Qt::NoBrush);
        const QRectF inner = outer.adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        // Angles count in sixteenths of a degree, counter-clockwise from three o'clock. 45 to 225
        // degrees is the shaded upper-left half, 225 to 45 the lit lower-right one.
        p.drawArc(outer, 45 * 16, 180 * 16);
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawArc(outer, 225 * 16, 180 * 16);
        p.setPen(QPen(QColor(64, 64, 64), 1));
        p.drawArc(inner, 45 * 16, 180 * 16);
        p.setPen(QPen(QColor(212, 208, 200), 1));
        p.drawArc(inner, 225 * 16, 180 * 16);
    } else {
        p.setPen(QPen(colours.Frame, 1));
        p.setBrush(FillGradient(colours));
        p.drawEllipse(outer);
        if (colours.HotRing.isValid()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colours.HotRing, 1.5));
            // Radius 4.5 with a 1.5 pen spans 3.75 to 5.25, just inside the frame, which begins at
            // 5.5.
            p.drawEllipse(outer.adjusted(1.5, 1.5, -1.5, -1.5));
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The classic seven-pixel tick: three pixels high, falling then rising.
void DrawTick(QPainter &p, const QColor &colour, int thickness, int left, int top)
{
    // Offsets downwards from top, one per column, so growing values make the stroke fall.
    static const int rise[] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRect(left + i, top + rise[i], 1, thickness), colour);
}

void DrawMark(QPainter &p, TMarkShape shape, const QColor &colour, bool radio)
{
    // Radio marks sit on the circle's centre (6.5, 6.5); box marks in the
    // seven-pixel square inside the frame.
    switch (shape) {
    case TMarkShape::Tick: DrawTick(p, colour, 3, 3, 3); break;
    // One pixel thicker but starting one higher, so the lowest column still ends at row 9 (2 + 4 +
    // 3), as with the plain tick (3 + 4 + 2).
    case TMarkShape::BoldTick: DrawTick(p, colour, 4, 3, 2); break;
    case TMarkShape::Cross:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 3.5), QPointF(3.5, 9.5));
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    // Five pixels from 4 put the radio square on the centre 6.5; seven from 3 fill the box's inner
    // square.
    case TMarkShape::Square: p.fillRect(QRect(radio ? 4 : 3, radio ? 4 : 3, radio ? 5 : 7, radio ? 5 : 7), colour); break;
    case TMarkShape::Dot:
    case TMarkShape::BigDot: {
        const qreal size = shape == TMarkShape::Dot ? 5 : 7;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(6.5 - size / 2, 6.5 - size / 2, size, size));
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    }
}

QImage BuildStrip(TStripLook look, bool radio, const QList<TMarkShape> &styles)
{
    QImage strip(CheckCellSize * 6 * int(styles.size()), CheckCellSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so the pixels outside the boxes must be cleared first.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int style = 0; style < styles.size(); ++style) {
        for (int cell = 0; cell < 6; ++cell) {
            const TCellState state = CellState(cell);
            const TBoxColours colours = BoxColours(look, state);
            // save and restore drop the translation, pen and brush after each cell; otherwise the
            // offsets would add up and a mark's brush would fill the next hot ring.
            p.save();
            // Style index 1, cell 3 starts at (6 + 3) * 14 = 126.
            p.translate((style * 6 + cell) * CheckCellSize, 0);
            if (radio)
                DrawCircle(p, look, colours);
            else
                DrawSquare(p, look, colours);
            if (state.Checked)
                DrawMark(p, styles.at(style), colours.Mark, radio);
            p.restore();
        }
    }
    return strip;
}

// The position in these lists is the style number less one, so reordering them changes what
// existing style numbers show.
const QList<TMarkShape> CheckStyles = {TMarkShape::Tick, TMarkShape::Cross, TMarkShape::Square, TMarkShape::BoldTick};
const QList<TMarkShape> RadioStyles = {TMarkShape::Dot, TMarkShape::Tick, TMarkShape::Cross, TMarkShape::Square};

} // namespace

const QImage &GetBmpCbx()
{
    // Built once on the first call, which C++ guards against concurrent first calls; the reference
    // stays valid until the program's statics are destroyed.
    static const QImage strip = BuildStrip(TStripLook::Classic, false, CheckStyles);
    return strip;
}

const QImage &GetBmpCbx_FLAT()
{
    static const QImage strip = BuildStrip(TStripLook::Flat, false, CheckStyles);
    return strip;
}

const QImage &GetBmpCbx_XP()
{
    static const QImage strip = BuildStrip(TStripLook::XP, false, CheckStyles);
    return strip;
}

const QImage &GetBmpCbx_Vista()
{
    static const QImage strip = BuildStrip(TStripLook::Vista, false, CheckStyles);
    return strip;
}

const QImage &GetBmpRbt()
{
    static const QImage strip = BuildStrip(TStripLook::Classic, true, RadioStyles);
    return strip;
}

const QImage &GetBmpRbt_FLAT()
{
    static const QImage strip = BuildStrip(TStripLook::Flat, true, RadioStyles);
    return strip;
}

const QImage &GetBmpRbt_XP()
{
    // Appended at the end, so styles 1 to 4 keep the numbers they have in the other radio strips.
    static const QImage strip = BuildStrip(TStripLook::XP, true, RadioStyles + QList{TMarkShape::BigDot});
    return strip;
}

const QImage &GetBmpRbt_Vista()
{
    static const QImage strip = BuildStrip(TStripLook::Vista, true, RadioStyles);
    return strip;
}

int StripStyleCount(const QImage &strip)
{
    // Four styles give 336 / (14 * 6) = 4. A null image has height 0 and answers 0 instead of
    // dividing by zero.
    return strip.height() > 0 ? strip.width() / (strip.height() * 6) : 0;
}
