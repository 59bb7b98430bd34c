/*
 * Paints a container panel and keeps its contents margins in step with its bevels and border.
 * Setters that affect the geometry go through Realign, those that affect just the look call
 * update. paintEvent opens the painter and hands it to the virtual Paint: the base class fills,
 * frames and captions, while the gradient and transparent variants replace or skip steps.
 * PaintFrames narrows the rectangle passed to it, so it has to run before PaintCaption. The mouse
 * handlers turn Qt's events into the panel's callbacks.
 */
#include "controls/zdpanel.h"

#include "base/zdxputils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Right and Bottom are the full width and height here, one more than QRect::right() and bottom()
// of the same area.
TRect ClientRect(const QWidget &widget)
{
    return {0, 0, widget.width(), widget.height()};
}

quint32 PanelAlignmentFlag(TAlignment alignment)
{
    switch (alignment) {
    case taLeftJustify:
        return DT_LEFT;
    case taRightJustify:
        return DT_RIGHT;
    case taCenter:
        break;
    }
    return DT_CENTER;
}

} // namespace

TzdCustomPanel::TzdCustomPanel(QWidget *parent)
    : QWidget(parent), FParentBackground(ThemesEnabled()), FBevelColors(this)
{
    resize(185, 41);
    // The default outer bevel already takes room, and a hidden widget gets its resize event only
    // when shown, so the margins are set here.
    Realign();
}

void TzdCustomPanel::SetCaption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
}

void TzdCustomPanel::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    update();
}

void TzdCustomPanel::SetParentBackground(bool parentBackground)
{
    if (parentBackground == FParentBackground)
        return;
    FParentBackground = parentBackground;
    update();
}

void TzdCustomPanel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    update();
}

void TzdCustomPanel::SetBevelInner(TBevelCut bevel)
{
    FBevelInner = bevel;
    Realign();
}

void TzdCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    FBevelOuter = bevel;
    Realign();
}

void TzdCustomPanel::SetBevelWidth(int width)
{
    FBevelWidth = qMax(1, width);
    Realign();
}

void TzdCustomPanel::SetBorderWidth(int width)
{
    FBorderWidth = qMax(0, width);
    Realign();
}

void TzdCustomPanel::SetBevelEdges(TBevelEdges edges)
{
    if (edges == FBevelEdges)
        return;
    FBevelEdges = edges;
    Realign();
}

void TzdCustomPanel::SetShowAccelChar(bool show)
{
    if (show == FShowAccelChar)
        return;
    FShowAccelChar = show;
    update();
}

QRect TzdCustomPanel::AdjustClientRect() const
{
    QRect area = rect().adjusted(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    auto cutBevel = [this, &area](TBevelCut bevel) {
        if (bevel == bvNone)
            return;
        // An edge without a bevel gives up no room. For a 185 pixel wide panel with border 6 and
        // one bevel of width 1 on all edges, the area runs from x = 7 to x = 177.
        area.adjust(FBevelEdges.testFlag(beLeft) ? FBevelWidth : 0, FBevelEdges.testFlag(beTop) ? FBevelWidth : 0,
                    FBevelEdges.testFlag(beRight) ? -FBevelWidth : 0,
                    FBevelEdges.testFlag(beBottom) ? -FBevelWidth : 0);
    };
    cutBevel(FBevelOuter);
    cutBevel(FBevelInner);
    return area;
}

void TzdCustomPanel::Realign()
{
    const QRect area = AdjustClientRect();
    // QRect::right() is the last pixel inside, hence the - 1: 185 - 1 - 177 = 7, the same margin
    // as on the left.
    setContentsMargins(area.left(), area.top(), width() - 1 - area.right(), height() - 1 - area.bottom());
    update();
}

TColor TzdCustomPanel::SchemeShadowColor()
{
    if (ImportToolColours())
        return clSchemeShadowLuna;
    const TzdWindowsScheme scheme = GetWindowsScheme();
    if (scheme == wsNone)
        return clBtnShadow;
    return IsLunaScheme(scheme) ? clSchemeShadowLuna : clSchemeShadowAero;
}

// clNone stands for "follow the scheme" and gives a light and a shadow side, swapped between
// lowered and raised. A colour that is set is used for both sides, which makes a flat frame. Any
// bevel other than bvLowered is treated as raised.
void TzdCustomPanel::AdjustColors(TBevelCut bevel, TColor &topColor, TColor &bottomColor) const
{
    if (bevel == bvLowered) {
        const TColor lowered = FBevelColors.LoweredColor();
        topColor = lowered == clNone ? SchemeShadowColor() : lowered;
        bottomColor = lowered == clNone ? clBtnHighlight : lowered;
    } else {
        const TColor raised = FBevelColors.RaisedColor();
        topColor = raised == clNone ? clBtnHighlight : raised;
        bottomColor = raised == clNone ? SchemeShadowColor() : raised;
    }
}

bool TzdCustomPanel::FillsBackground() const
{
    // Both conditions are needed to leave the background out; without themes the panel fills
    // itself whatever ParentBackground says.
    return !(ThemesEnabled() && FParentBackground);
}

void TzdCustomPanel::PaintFrames(QPainter &painter, TRect &rect, bool drawBorder)
{
    TColor topColor = clNone;
    TColor bottomColor = clNone;
    if (FBevelOuter != bvNone) {
        AdjustColors(FBevelOuter, topColor, bottomColor);
        Frame3D(painter, FBevelEdges, rect, topColor, bottomColor, FBevelWidth);
    }
    // The border is a frame in the panel's own colour on all four edges, even where FBevelEdges
    // leaves out the bevel. It has to be drawn between the two bevels, as the inner one starts
    // where the border ends.
    if (drawBorder)
        Frame3D(painter, AllBevelEdges, rect, FColor, FColor, FBorderWidth);
    if (FBevelInner != bvNone) {
        AdjustColors(FBevelInner, topColor, bottomColor);
        Frame3D(painter, FBevelEdges, rect, topColor, bottomColor, FBevelWidth);
    }
}

void TzdCustomPanel::PaintCaption(QPainter &painter, const TRect &rect)
{
    QString measuredText = FCaption;
    // An empty text, or a lone "&" that is taken as a prefix, has nothing to measure; the added
    // blank gives it the height of a line. Only the measured copy is changed, not the drawn
    // caption.
    if (FCaption.isEmpty() || (FShowAccelChar && FCaption == QLatin1String("&")))
        measuredText += QLatin1Char(' ');
    const quint32 flags = PanelAlignmentFlag(FAlignment) | DT_EXPANDTABS | (FShowAccelChar ? 0 : DT_NOPREFIX);
    TRect measured = rect;
    DrawText(painter, measuredText, measured, flags | DT_CALCRECT);

    // The caption is centred as one block by its measured height; the rule
    // counts from the area inside the frames, as the forms were laid out with.
    const int bevels = (FBevelOuter != bvNone ? 1 : 0) + (FBevelInner != bvNone ? 1 : 0);
    // For a panel of 185x41 with one bevel of width 1 and measured.Bottom at 14, the text starts
    // at (41 - 14) / 2 + 1 = 14, with 13 from the integer division, and runs from x = 5 to x =
    // 180.
    TRect textRect{4 + bevels * FBevelWidth, (height() - measured.Bottom) / 2 + FBevelWidth,
                   width() - 4 - bevels * FBevelWidth, height()};
    painter.setPen(palette().color(QPalette::WindowText));
    DrawText(painter, FCaption, textRect, flags);
}

void TzdCustomPanel::Paint(QPainter &painter)
{
    // The whole panel is filled first: edges without a bevel would otherwise
    // keep whatever was there before.
    if (FillsBackground())
        painter.fillRect(rect(), ColorToQColor(FColor));
    TRect area = ClientRect(*this);
    PaintFrames(painter, area, true);
    PaintCaption(painter, area);
}

void TzdCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    Paint(painter);
}

void TzdCustomPanel::DoMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TzdCustomPanel::DoMouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TzdCustomPanel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Only while the program is the one the user works with.
    if (!FMouseInside && isEnabled() && QApplication::activeWindow()) {
        // The flag pairs the events: a leave is reported only after an enter that was reported, so
        // a panel entered while no window of the program was active stays silent on leaving.
        FMouseInside = true;
        DoMouseEnter();
    }
}

void TzdCustomPanel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (FMouseInside && isEnabled()) {
        FMouseInside = false;
        DoMouseLeave();
    }
}

void TzdCustomPanel::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the flag, so pressing the right button while the left one
    // is held cancels the click.
    FPressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TzdCustomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs press and release of the left button with the release still inside the panel;
    // dragging out before letting go cancels it. OnClick is called last, after the flag is reset
    // and Qt has handled the release.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (click && OnClick)
        OnClick(this);
}

void TzdCustomPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The margins are set before OnResize, so its handler finds AdjustClientRect and the layout
    // area up to date.
    Realign();
    if (OnResize)
        OnResize(this);
}

// --- gradient panel

TzdCustomGradientPanel::TzdCustomGradientPanel(QWidget *parent) : TzdCustomPanel(parent), FGradient(this)
{
}

void TzdCustomGradientPanel::Paint(QPainter &painter)
{
    if (FGradient.Active())
        PaintGradient(painter);
    else
        TzdCustomPanel::Paint(painter);
}

void TzdCustomGradientPanel::PaintGradient(QPainter &painter)
{
    // When the parent's background is to show, the gradient is left out as well; frames and
    // caption are still painted.
    if (FillsBackground())
        FillGradient(painter);
    TRect area = ClientRect(*this);
    // The border strip is painted only when it lies between two bevels. Otherwise the gradient
    // runs through it, and area is not narrowed by the border width.
    PaintFrames(painter, area, BevelOuter() != bvNone && BevelInner() != bvNone);
    PaintCaption(painter, area);
}

void TzdCustomGradientPanel::FillGradient(QPainter &painter)
{
    PaintGradientFill(painter, rect(), FGradient);
}

TzdPanel::TzdPanel(QWidget *parent) : TzdCustomGradientPanel(parent)
{
}

// --- transparent panel

TzdCustomTransparentPanel::TzdCustomTransparentPanel(QWidget *parent) : TzdCustomPanel(parent)
{
}

void TzdCustomTransparentPanel::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    update();
}

void TzdCustomTransparentPanel::Paint(QPainter &painter)
{
    // The virtual IsTransparent is asked, not the field, so a derived class can decide by its own
    // rule.
    if (!IsTransparent()) {
        TzdCustomPanel::Paint(painter);
        return;
    }
    TRect area = ClientRect(*this);
    // Neither background nor caption is painted here. A border wider than 0 is still drawn in the
    // panel's colour, so the part that shows through begins inside it.
    PaintFrames(painter, area, true);
}
