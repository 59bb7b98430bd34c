/*
 * Paints the faces of push buttons and tool-bar buttons and computes the area left for their
 * content. A button state is first turned into a set of colours, which DrawFace then paints in the
 * same way for both kinds. The content rectangles are plain arithmetic and need no drawing
 * beforehand.
 */
#include "base/zdthemeparts.h"

#include "base/zdgraphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct TFaceColors {
    QColor Border;
    QColor Top;
    QColor Bottom;
    QColor Ring;       // inner ring of the hot and the default look; invalid: none
    QColor RingBottom;
};

TFaceColors PushButtonColors(TPushButtonState state)
{
    const QColor border(0, 60, 116);
    switch (state) {
    case PBS_HOT: return {border, QColor(255, 255, 255), QColor(236, 235, 230), QColor(255, 240, 207), QColor(248, 179, 48)};
    case PBS_PRESSED: return {border, QColor(226, 224, 216), QColor(242, 241, 236), {}, {}};
    case PBS_DISABLED: return {QColor(201, 199, 186), QColor(245, 244, 234), QColor(245, 244, 234), {}, {}};
    case PBS_DEFAULTED: return {border, QColor(255, 255, 255), QColor(236, 235, 230), QColor(206, 231, 255), QColor(105, 130, 238)};
    default: return {border, QColor(255, 255, 255), QColor(236, 235, 230), {}, {}};
    }
}

// Shrinks the rectangle on all four sides: 20 by 10 at the origin with inset 0.5 becomes 19 by 9
// at (0.5, 0.5).
QRectF Inner(const TRect &rect, qreal inset)
{
    return QRectF(rect.Left + inset, rect.Top + inset, rect.Right - rect.Left - 2 * inset,
                  rect.Bottom - rect.Top - 2 * inset);
}

void DrawFace(QPainter &painter, const TRect &rect, const TFaceColors &colors)
{
    // Below 4 pixels the ring's inset of 2 per side would give a negative size.
    if (rect.Right - rect.Left < 4 || rect.Bottom - rect.Top < 4)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient face(0, rect.Top, 0, rect.Bottom);
    face.setColorAt(0, colors.Top);
    // The bottom colour is reached at 85 % of the height, and the rest darkens towards the lower
    // edge. On a face 20 high the darkening starts 17 below the top.
    face.setColorAt(0.85, colors.Bottom);
    face.setColorAt(1, colors.Bottom.darker(110));
    painter.setPen(QPen(colors.Border, 1));
    painter.setBrush(face);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the straight edges within
    // the outermost pixels.
    painter.drawRoundedRect(Inner(rect, 0.5), 3, 3);
    // A default-constructed QColor is invalid, so colour sets that leave the ring as {} skip this
    // step.
    if (colors.Ring.isValid()) {
        QLinearGradient ring(0, rect.Top, 0, rect.Bottom);
        ring.setColorAt(0, colors.Ring);
        ring.setColorAt(1, colors.RingBottom);
        painter.setPen(QPen(QBrush(ring), 2));
        // The face brush is still set and would fill the middle a second time.
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred 2 inside the edge, so it covers 1 to 3, directly inside
        // the border.
        painter.drawRoundedRect(Inner(rect, 2), 1.5, 1.5);
    }
    painter.restore();
}

} // namespace

void DrawThemedPushButton(QPainter &painter, const TRect &rect, TPushButtonState state)
{
    DrawFace(painter, rect, PushButtonColors(state));
}

void DrawThemedToolBarButton(QPainter &painter, const TRect &rect, TToolBarButtonState state)
{
    const QColor border(160, 160, 150);
    switch (state) {
    case TS_HOT: DrawFace(painter, rect, {QColor(190, 190, 180), QColor(255, 255, 255), QColor(236, 235, 230), {}, {}}); break;
    case TS_PRESSED: DrawFace(painter, rect, {border, QColor(221, 219, 209), QColor(236, 235, 228), {}, {}}); break;
    case TS_CHECKED: DrawFace(painter, rect, {border, QColor(250, 250, 248), QColor(250, 250, 248), {}, {}}); break;
    case TS_HOTCHECKED: DrawFace(painter, rect, {border, QColor(255, 255, 255), QColor(236, 235, 230), {}, {}}); break;
    default: break; // a tool-bar button at rest and a disabled one show no face
    }
}

TRect ThemedPushButtonContentRect(const TRect &rect)
{
    // Three pixels clear the border and the ring.
    return {rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom - 3};
}

TRect ThemedToolBarButtonContentRect(const TRect &rect)
{
    // Tool-bar faces have no ring, so 2 pixels clear the border and leave one of face.
    return {rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
}
