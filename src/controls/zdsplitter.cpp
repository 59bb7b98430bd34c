/*
 * Lets the user resize a sibling control by dragging the strip next to it, and paints that strip.
 * A left press finds the neighbour and records the pointer position, the start size and the limit;
 * moves derive the wanted size from those recorded values, and the release applies the last
 * accepted one. FControl doubles as the drag state: move, release and Esc do nothing while it is
 * null. FNewSize and FSplit carry the accepted result from the move handler to ApplySize and
 * ShowLine. The gradient variant replaces only the background and adds dots, sharing the bevel
 * painting.
 */
#include "controls/zdsplitter.h"

#include "controls/zdpanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TzdCustomSplitter::TzdCustomSplitter(QWidget *parent) : QWidget(parent), FBevelColors(this)
{
    resize(3, parent ? parent->height() : 100);
    SetAlign(alLeft);
}

void TzdCustomSplitter::SetAlign(TAlign value)
{
    FAlign = value;
    SetControlAlign(this, value);
    setCursor(Horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void TzdCustomSplitter::SetBevelInner(TBevelCut value)
{
    FBevelInner = value;
    update();
}

void TzdCustomSplitter::SetBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
    update();
}

void TzdCustomSplitter::SetBevelEdges(TBevelEdges value)
{
    FBevelEdges = value;
    update();
}

void TzdCustomSplitter::SetColor(TColor value)
{
    FColor = value;
    update();
}

// Without a handler any size is accepted. The handler gets newSize by reference, so it may change
// the size as well as refuse it.
bool TzdCustomSplitter::CanResize(int &newSize)
{
    bool accept = true;
    if (OnCanResize)
        OnCanResize(this, newSize, accept);
    return accept;
}

// Snapping comes after the handler and so judges the size the handler left. CalcSplitSize never
// goes below FMinSize, so the snap takes effect on reaching the minimum: with FMinSize 30, a drag
// down to 30 gives 0, while 31 stays 31.
bool TzdCustomSplitter::DoCanResize(int &newSize)
{
    const bool accept = CanResize(newSize);
    if (accept && FAutoSnap && newSize <= FMinSize)
        newSize = 0;
    return accept;
}

// ---- finding the control -----------------------------------------------------

QWidget *TzdCustomSplitter::FindControl() const
{
    if (!parentWidget())
        return nullptr;
    // The probe lies one pixel outside the aligned side, at the splitter's top or left end. With
    // alLeft and the splitter at x 100 it is x 99, the last column of a control that covers 0 to
    // 99.
    QPoint probe;
    switch (FAlign) {
    case alLeft: probe = QPoint(x() - 1, y()); break;
    case alRight: probe = QPoint(x() + width(), y()); break;
    case alTop: probe = QPoint(x(), y() - 1); break;
    case alBottom: probe = QPoint(x(), y() + height()); break;
    default: return nullptr;
    }
    const auto children = parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child == this || !child->isVisibleTo(parentWidget()) || !child->isEnabled() || child == FLine)
            continue;
        // An empty rectangle contains no point, so a control collapsed to 0 could not be found and
        // dragged open again. It is widened by one pixel towards the probe: with alLeft, a control
        // and splitter both at x 0 give a probe at -1 and bounds that cover just -1.
        QRect bounds = child->geometry();
        if (bounds.width() == 0)
            bounds.adjust(FAlign == alLeft || FAlign == alTop ? -1 : 0, 0, FAlign == alRight || FAlign == alBottom ? 1 : 0, 0);
        if (bounds.height() == 0)
            bounds.adjust(0, FAlign == alLeft || FAlign == alTop ? -1 : 0, 0, FAlign == alRight || FAlign == alBottom ? 1 : 0);
        if (bounds.contains(probe))
            return child;
    }
    return nullptr;
}

// FControl must be set: mousePressEvent calls this and MaxSize only after FindControl has
// succeeded.
int TzdCustomSplitter::ControlSize() const
{
    return Horizontal() ? FControl->width() : FControl->height();
}

// The largest size that still leaves FMinSize free beside the aligned siblings. The controlled one
// is subtracted in the loop and added back at the end. With a parent 400 wide, FMinSize 30, a left
// control of 100 and a splitter of 3: 400 - 30 - 100 - 3 + 100 = 367, and 367 + 3 + 30 fills the
// 400.
int TzdCustomSplitter::MaxSize() const
{
    QWidget *parent = parentWidget();
    int size = (Horizontal() ? parent->width() : parent->height()) - FMinSize;
    const auto children = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const TAlign align = ControlAlign(child);
        if (Horizontal() && (align == alLeft || align == alRight) && child->isVisibleTo(parent))
            size -= child->width();
        else if (!Horizontal() && (align == alTop || align == alBottom))
            size -= child->height();
    }
    return size + ControlSize();
}

void TzdCustomSplitter::CalcSplitSize(const QPoint &pos, int &newSize, int &split) const
{
    // From the press on, in screen coordinates: the splitter itself moves
    // along with the control while rsUpdate resizes.
    split = Horizontal() ? pos.x() - FDownPos.x() : pos.y() - FDownPos.y();
    // A control on the left or top grows when the pointer moves right or down; on the right or
    // bottom it shrinks, hence the changed sign.
    const bool growsWithSplit = FAlign == alLeft || FAlign == alTop;
    const int size = FStartSize + (growsWithSplit ? split : -split);
    // The inner qMax keeps the upper bound from falling below the lower one in a parent too small
    // for both, as qBound needs ordered limits.
    newSize = qBound(FMinSize, size, qMax(FMinSize, FMaxSize));
    // The offset is cut back by as much as the size was, so the line stops at the limit. With
    // alLeft, start size 100 and a drag of -80, size 20 becomes 30 and split -70; with alRight and
    // a drag of +80, split becomes 70.
    if (newSize != size)
        split += growsWithSplit ? newSize - size : size - newSize;
}

// ---- dragging ------------------------------------------------------------------

void TzdCustomSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FControl = FindControl();
    if (!FControl)
        return;
    FDownPos = event->globalPosition().toPoint();
    FStartSize = ControlSize();
    FMaxSize = MaxSize();
    // ApplySize compares against this, so a size equal to the starting one is not applied.
    FOldSize = FStartSize;
    CalcSplitSize(FDownPos, FNewSize, FSplit);
    // Key events go to the focused widget, not to the splitter, so Esc has to be caught at the
    // application. StopSizing takes the filter out again.
    qApp->installEventFilter(this); // Esc stops the sizing
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern)
        ShowLine();
}

void TzdCustomSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!FControl || !(event->buttons() & Qt::LeftButton))
        return;
    int newSize = 0;
    int split = 0;
    CalcSplitSize(event->globalPosition().toPoint(), newSize, split);
    // A refused size leaves FNewSize and FSplit at the last accepted values, which the release
    // then applies.
    if (!DoCanResize(newSize))
        return;
    FNewSize = newSize;
    FSplit = split;
    if (FResizeStyle == rsUpdate)
        ApplySize();
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern)
        ShowLine();
}

void TzdCustomSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!FControl || event->button() != Qt::LeftButton)
        return;
    HideLine();
    ApplySize();
    StopSizing();
}

bool TzdCustomSplitter::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key, so Esc ends the drag without also reaching the focused
    // widget, where it might close a dialog.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && FControl) {
        StopSizing();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TzdCustomSplitter::ApplySize()
{
    if (!FControl || FNewSize == FOldSize)
        return;
    // Taken before the control is resized, because the alRight and alBottom cases need the old
    // size to keep the far edge in place. With alRight, a control at x 200 and 100 wide going to
    // 80 moves to x 220, so its right edge stays at 300, and a splitter 3 wide moves to 217.
    const int old = ControlSize();
    switch (FAlign) {
    case alLeft:
        FControl->resize(FNewSize, FControl->height());
        move(FControl->x() + FNewSize, y());
        break;
    case alRight:
        FControl->setGeometry(FControl->x() + old - FNewSize, FControl->y(), FNewSize, FControl->height());
        move(FControl->x() - width(), y());
        break;
    case alTop:
        FControl->resize(FControl->width(), FNewSize);
        move(x(), FControl->y() + FNewSize);
        break;
    case alBottom:
        FControl->setGeometry(FControl->x(), FControl->y() + old - FNewSize, FControl->width(), FNewSize);
        move(x(), FControl->y() - height());
        break;
    default: break;
    }
    FOldSize = FNewSize;
    repaint();
    if (OnMoved)
        OnMoved(this);
}

// Ends the drag for both the release and Esc. The control's size is not touched here; in the line
// modes nothing has been applied before the release.
void TzdCustomSplitter::StopSizing()
{
    HideLine();
    FControl = nullptr;
    qApp->removeEventFilter(this);
    if (OnMoved)
        OnMoved(this);
}

void TzdCustomSplitter::ShowLine()
{
    if (!parentWidget())
        return;
    if (!FLine) {
        // The line is a sibling of the splitter, owned by the parent, so it can be drawn outside
        // the splitter's own area. It is created once and then only hidden and shown, which is why
        // FindControl has to skip it.
        FLine = new QWidget(parentWidget());
        FLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        FLine->setAutoFillBackground(true);
        QPalette palette = FLine->palette();
        palette.setColor(QPalette::Window, FResizeStyle == rsPattern ? Qt::darkGray : Qt::black);
        FLine->setPalette(palette);
    }
    // In the line modes the splitter stays put during the drag, so its geometry shifted by FSplit
    // is the place it would move to.
    FLine->setGeometry(geometry().translated(Horizontal() ? FSplit : 0, Horizontal() ? 0 : FSplit));
    FLine->show();
    FLine->raise();
}

void TzdCustomSplitter::HideLine()
{
    if (FLine)
        FLine->hide();
}

// ---- painting ------------------------------------------------------------------

void TzdCustomSplitter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void TzdCustomSplitter::Paint(QPainter &painter)
{
    painter.fillRect(rect(), ColorToQColor(FColor));
    PaintBevels(painter);
}

void TzdCustomSplitter::PaintBevels(QPainter &painter)
{
    TRect rect{0, 0, width(), height()};
    // Colours set in FBevelColors win; clNone falls back to the scheme's. A lowered bevel is the
    // raised one with light and dark exchanged.
    const auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        const TColor light = FBevelColors.RaisedColor() != clNone ? FBevelColors.RaisedColor() : clBtnHighlight;
        const TColor dark = FBevelColors.LoweredColor() != clNone ? FBevelColors.LoweredColor() : TzdCustomPanel::SchemeShadowColor();
        Frame3D(painter, FBevelEdges, rect, cut == bvLowered ? dark : light, cut == bvLowered ? light : dark, 1);
    };
    bevel(FBevelOuter);
    bevel(FBevelInner);
}

// ---- gradient splitter ----------------------------------------------------------

TzdCustomGradientSplitter::TzdCustomGradientSplitter(QWidget *parent) : TzdCustomSplitter(parent), FGradient(this)
{
    FGradient.BeginUpdate();
    FGradient.SetBeginColor(12027510);
    FGradient.SetEndColor(10501385);
    FGradient.SetOrientation(orHorizontal);
    // The gradient stays off until a caller activates it; until then Paint uses the plain colour.
    FGradient.SetActive(false);
    FGradient.EndUpdate();
}

void TzdCustomGradientSplitter::SetDrawDots(bool value)
{
    FDrawDots = value;
    update();
}

void TzdCustomGradientSplitter::SetDotColor(TColor value)
{
    FDotColor = value;
    if (FDrawDots)
        update();
}

void TzdCustomGradientSplitter::Paint(QPainter &painter)
{
    if (FGradient.Active()) {
        PaintGradientFill(painter, rect(), FGradient);
        PaintBevels(painter);
    } else {
        TzdCustomSplitter::Paint(painter);
    }
    if (FDrawDots)
        PaintDots(painter);
}

void TzdCustomGradientSplitter::PaintDots(QPainter &painter)
{
    TRect r{0, 0, width(), height()};
    const bool acrossTop = Align() == alTop || Align() == alBottom;
    if (acrossTop) {
        // Bevels on only one of the two long edges shift the visible middle, so the dots are
        // centred in what remains. With both bevels on top only and a height of 10, r.Top is 2 and
        // y becomes 2 + 4 - 1 = 5 instead of 4.
        const int bevels = (BevelInner() != bvNone ? 1 : 0) + (BevelOuter() != bvNone ? 1 : 0);
        const bool top = BevelEdges().testFlag(beTop);
        const bool bottom = BevelEdges().testFlag(beBottom);
        if (top && !bottom)
            r.Top += bevels;
        else if (bottom && !top)
            r.Bottom -= bevels;
    }
    // Ten dots at a pitch of 4 take up 40 pixels, so the row starts 20 before the middle: at a
    // height of 100, y runs from 30 to 66.
    for (int i = 0; i < 10; ++i) {
        int x = r.Left + (r.Right - r.Left) / 2 - 1;
        int y = r.Top + (r.Bottom - r.Top) / 2 - 20 + 4 * i;
        if (acrossTop) {
            x = r.Left + (r.Right - r.Left) / 2 - 20 + 4 * i;
            y = r.Top + (r.Bottom - r.Top) / 2 - 1;
        }
        // The white square goes first, one pixel down and right; the dot then covers their common
        // pixel and leaves a light edge at its lower right.
        painter.fillRect(x + 1, y + 1, 2, 2, ColorToQColor(clWhite));
        painter.fillRect(x, y, 2, 2, ColorToQColor(FDotColor));
    }
}
