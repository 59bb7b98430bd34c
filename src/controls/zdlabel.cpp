/*
 * Draws a text label with alignment, wrapping, ellipsis, shadow and an accelerator key, and a
 * variant that changes colour and style under the mouse. Measuring and painting share DoDrawText:
 * with DT_CALCRECT it only sizes the text, which AdjustBounds turns into the widget's geometry
 * under AutoSize, and without it the text is drawn. Rotated text has a separate path with its own
 * size and origin. Setters that change the look repaint, and measure again first where the size
 * depends on the value. The base label's mouse events and RecheckMouseInside share
 * FMouseInControl, so that one entry is not reported twice.
 */
#include "controls/zdlabel.h"

#include "base/zdfonts.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <cmath>

namespace {

const QString Ellipsis = QStringLiteral("...");

quint32 AlignmentFlag(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}

quint32 EllipsisFlag(TEllipsisPosition position)
{
    switch (position) {
    case epPathEllipsis: return DT_PATH_ELLIPSIS;
    case epEndEllipsis: return DT_END_ELLIPSIS;
    case epWordEllipsis: return DT_WORD_ELLIPSIS;
    default: return 0;
    }
}

QPoint ShadowOffset(TzdShadowPosition position, int size)
{
    switch (position) {
    case spLeftTop: return {-size, -size};
    case spLeftBottom: return {-size, size};
    case spRightBottom: return {size, size};
    case spRightTop: return {size, -size};
    default: return {0, 0};
    }
}

TRect UnionRect(const TRect &a, const TRect &b)
{
    return {qMin(a.Left, b.Left), qMin(a.Top, b.Top), qMax(a.Right, b.Right), qMax(a.Bottom, b.Bottom)};
}

// The program is the one the user works with: one of its windows is active.
bool IsForegroundTask()
{
    return QApplication::activeWindow() != nullptr;
}

// Cuts the text before its last blank or tab, or its last character when it
// has none; a surrogate pair is never split.
QString CutLastWord(const QString &text)
{
    // Called again and again, "one two" becomes "one", "on", "o" and then empty. Each call on a
    // text that is not empty removes at least one character, which is what brings the loop in
    // ShortenToHeight to an end.
    const qsizetype delimiter = qMax(text.lastIndexOf(u' '), text.lastIndexOf(u'\t'));
    qsizetype keep = delimiter >= 0 ? delimiter : text.size() - 1;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(qMax<qsizetype>(keep, 0));
}

} // namespace

// Draws the shifted copy first so that the text covers it, and leaves the union of both in rect.
// When measuring, a 50 by 13 text with a shadow of 2 at the lower right thus gives 0, 0, 52, 15,
// so AutoSize leaves room for the shadow.
void DrawShadowText(QPainter &painter, const QString &text, TzdShadowPosition shadowPos, TColor shadowColor,
                    int shadowSize, quint32 flags, TRect &rect)
{
    const QPoint offset = ShadowOffset(shadowPos, shadowSize);
    TRect shadow{rect.Left + offset.x(), rect.Top + offset.y(), rect.Right + offset.x(), rect.Bottom + offset.y()};
    const QPen textPen = painter.pen();
    painter.setPen(ColorToQColor(shadowColor));
    DrawText(painter, text, -1, shadow, flags);
    painter.setPen(textPen);
    DrawText(painter, text, -1, rect, flags);
    rect = UnionRect(rect, shadow);
}

// Cuts words from the end until the wrapped text, with the dots added, is no taller than
// maxHeight. A text of a single line is accepted even when maxHeight is smaller than the font, and
// when nothing but the dots would remain the result is empty.
QString ShortenToHeight(QPainter &painter, const QString &text, const TRect &rect, int maxHeight, quint32 flags)
{
    const int ellipsisWidth = painter.fontMetrics().horizontalAdvance(Ellipsis);
    const int fontHeight = DesignedLineMetrics(painter.font()).Height();
    QString kept = text;
    QString shortened = text;
    while (true) {
        TRect measured = rect;
        measured.Right -= ellipsisWidth;
        DrawText(painter, shortened, -1, measured, flags | DT_CALCRECT);
        const int textHeight = measured.Bottom - measured.Top;
        if (textHeight <= maxHeight || textHeight <= fontHeight)
            break;
        kept = CutLastWord(kept);
        shortened = kept + Ellipsis;
        if (kept.isEmpty())
            break;
    }
    return kept.isEmpty() ? kept : shortened;
}

// ---- TzdCustomLabel ----

TzdCustomLabel::TzdCustomLabel(QWidget *parent) : QWidget(parent)
{
    resize(65, 17);
}

void TzdCustomLabel::SetCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    UpdateAccelerator();
    AdjustBounds();
    update();
}

void TzdCustomLabel::SetAlignment(TAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    update();
}

void TzdCustomLabel::SetAngle(TzdAngle value)
{
    if (value == FAngle)
        return;
    FAngle = value;
    AdjustBounds();
    update();
}

void TzdCustomLabel::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    // AutoSize and an ellipsis exclude each other: a label that grows with its text has no need to
    // shorten it. SetEllipsisPosition switches AutoSize off in turn.
    if (value)
        FEllipsisPosition = epNone;
    AdjustBounds();
    update();
}

void TzdCustomLabel::SetEllipsisPosition(TEllipsisPosition value)
{
    if (value == FEllipsisPosition)
        return;
    FEllipsisPosition = value;
    if (value != epNone)
        FAutoSize = false; // keeps the present size
    update();
}

void TzdCustomLabel::SetLayout(TTextLayout value)
{
    if (value == FLayout)
        return;
    FLayout = value;
    update();
}

void TzdCustomLabel::SetShadowColor(TColor value)
{
    if (value == FShadowColor)
        return;
    FShadowColor = value;
    update();
}

int TzdCustomLabel::ShadowSize() const
{
    return FShadowPos != spNone ? FActiveShadowSize : FRememberedShadowSize;
}

void TzdCustomLabel::SetShadowSize(int value)
{
    value = qBound(0, value, 255);
    if (value == FActiveShadowSize)
        return;
    if (FShadowPos == spNone) {
        FRememberedShadowSize = value;
        return;
    }
    FActiveShadowSize = value;
    AdjustBounds();
    update();
}

// Hiding the shadow moves its size to FRememberedShadowSize and sets the active size to 0; showing
// it moves the size back. A shadow of 3 that is hidden and shown again is 3 as before, and
// ShadowSize returns 3 all along. The minimum of 1 keeps a shadow that is switched on visible.
void TzdCustomLabel::SetShadowPos(TzdShadowPosition value)
{
    if (value == FShadowPos)
        return;
    if (value == spNone) {
        FRememberedShadowSize = qMax(1, FActiveShadowSize);
        FActiveShadowSize = 0;
    } else if (FShadowPos == spNone) {
        FActiveShadowSize = qMax(1, FRememberedShadowSize);
    }
    FShadowPos = value;
    AdjustBounds();
    update();
}

void TzdCustomLabel::SetShowAccelChar(bool value)
{
    if (value == FShowAccelChar)
        return;
    FShowAccelChar = value;
    UpdateAccelerator();
    AdjustBounds(); // "&" is measured as a character without accelerators
    update();
}

void TzdCustomLabel::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    // Tells Qt that the label paints all of its pixels itself. That holds because paintEvent fills
    // the whole rectangle with FColor when the label is not transparent.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TzdCustomLabel::SetWordWrap(bool value)
{
    if (value == FWordWrap)
        return;
    FWordWrap = value;
    AdjustBounds();
    update();
}

void TzdCustomLabel::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TzdCustomLabel::SetFontColor(TColor value)
{
    if (value == FFontColor)
        return;
    FFontColor = value;
    update();
}

TColor TzdCustomLabel::GetDefaultFontColor() const
{
    return FFontColor;
}

TFontStyles TzdCustomLabel::GetDefaultFontStyle() const
{
    return FontStyles(font());
}

QString TzdCustomLabel::GetLabelText() const
{
    return FCaption;
}

quint32 TzdCustomLabel::TextFlags() const
{
    return (FWordWrap ? DT_WORDBREAK : 0) | AlignmentFlag(FAlignment);
}

QString TzdCustomLabel::TextToDraw(quint32 flags) const
{
    QString text = GetLabelText();
    // Only for measuring: an empty caption, or a lone "&" that would draw nothing, gets a blank so
    // that the label keeps the height of a line.
    if ((flags & DT_CALCRECT) && (text.isEmpty() || (FShowAccelChar && text == QLatin1String("&"))))
        text += u' ';
    return text;
}

void TzdCustomLabel::DoDrawText(QPainter &painter, TRect &rect, quint32 flags)
{
    QString text = TextToDraw(flags);
    if (!FShowAccelChar)
        flags |= DT_NOPREFIX;
    if (layoutDirection() == Qt::RightToLeft)
        flags |= DT_RTLREADING;
    QFont textFont = font();
    painter.setFont(textFont);

    if (FEllipsisPosition != epNone && !FAutoSize) {
        // The ellipsis flags do not work together with DT_EXPANDTABS, so tabs are no longer
        // expanded here. Only wrapped text with an end or word ellipsis is shortened beforehand;
        // the rest is left to DrawText.
        flags = (flags & ~DT_EXPANDTABS) | EllipsisFlag(FEllipsisPosition);
        if (FWordWrap && (FEllipsisPosition == epEndEllipsis || FEllipsisPosition == epWordEllipsis))
            text = ShortenToHeight(painter, text, rect, height(), flags);
    }

    SetFontStyles(textFont, GetDefaultFontStyle());
    painter.setFont(textFont);
    TColor fontColor = GetDefaultFontColor();
    TzdShadowPosition shadowPos = FShadowPos;
    int shadowSize = FShadowPos != spNone ? FActiveShadowSize : 0;
    TColor shadowColor = FShadowColor;
    if (!isEnabled()) {
        // The embossed look: grey text on a light copy to its lower right.
        if (FActiveShadowSize == 0) {
            shadowPos = spRightBottom;
            shadowSize = 1;
        }
        fontColor = clGrayText;
        shadowColor = clBtnHighlight;
    }
    painter.setPen(ColorToQColor(fontColor));
    DrawShadowText(painter, text, shadowPos, shadowColor, shadowSize, flags, rect);
}

QSize TzdCustomLabel::AngleTextSize() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(GetLabelText()), DesignedLineMetrics(font()).Height()};
}

// The start of the rotated text (the top-left corner of its first
// character cell); with AutoSize the label is made to fit around it.
QPoint TzdCustomLabel::AngleTextOrigin(QSize textSize) const
{
    const int angle = FAngle == ang90 ? 900 : 1800;
    const double cosA = angle == 900 ? 0.0 : -1.0;
    const double sinA = angle == 900 ? 1.0 : 0.0;
    const double w = textSize.width();
    const double h = textSize.height();
    // A text of 50 by 13 at ang90 starts at 2, 52 and runs up to 2, in a label that MeasuredSize
    // makes 17 by 54. At ang180 it starts at 52, 15 and runs left to 2, in a label of 54 by 17.
    // The 2 is the margin on each side, and the + 4 in MeasuredSize has to match it.
    if (FAutoSize) {
        int x = 2;
        int y = 2;
        if (900 < angle && angle < 2700)
            x = int(std::trunc(w * std::abs(cosA))) + 2;
        if (angle < 1800)
            y += int(std::trunc(w * std::abs(sinA)));
        if (900 < angle && angle < 2700)
            y += int(std::trunc(h * std::abs(cosA)));
        return {x, y};
    }
    return {int(std::trunc(width() / 2.0 - w / 2 * cosA - h / 2 * sinA)),
            int(std::trunc(height() / 2.0 - h / 2 * cosA + w / 2 * sinA))};
}

void TzdCustomLabel::DoDrawAngleText(QPainter &painter, quint32 flags)
{
    Q_UNUSED(flags); // alignment, layout, wrapping and ellipsis do not apply
    const QString text = TextToDraw(0);
    const QSize textSize = AngleTextSize();
    const QPoint origin = AngleTextOrigin(textSize);
    const qreal degrees = FAngle == ang90 ? 90 : 180;

    QFont textFont = font();
    // save and restore keep one call's shift and turn from adding to the next one's, as shadow and
    // text are each placed from the untouched painter. textFont is captured by reference, so the
    // styles set below reach the later calls, while the disabled look is drawn without them.
    const auto write = [&](QPoint at, TColor color) {
        painter.save();
        painter.setFont(textFont);
        painter.setPen(ColorToQColor(color));
        painter.translate(at);
        painter.rotate(-degrees); // the angle counts anticlockwise
        // drawText takes the baseline, so the ascent moves it down to make the given point the
        // top-left corner of the first cell.
        painter.drawText(0, DesignedLineMetrics(textFont).Ascent, text);
        painter.restore();
    };

    if (!isEnabled()) {
        write(origin + QPoint(1, 1), clBtnHighlight);
        write(origin, clGrayText);
        return;
    }
    SetFontStyles(textFont, GetDefaultFontStyle());
    if (FShadowPos != spNone && FActiveShadowSize > 0) {
        const int s = FActiveShadowSize;
        QPoint offset;
        switch (FShadowPos) {
        case spLeftTop: offset = {-s, s}; break;
        case spLeftBottom: offset = {s, s}; break;
        case spRightBottom: offset = {s, -s}; break;
        default: offset = {-s, -s}; break;
        }
        write(origin + offset, FShadowColor);
    }
    write(origin, GetDefaultFontColor());
}

void TzdCustomLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!isEnabled())
        FLeftButtonDown = false;
    if (!FTransparent)
        painter.fillRect(rect(), ColorToQColor(FColor));
    painter.setBrush(Qt::NoBrush);
    if (FAngle != ang0) {
        DoDrawAngleText(painter, TextFlags());
        return;
    }
    const quint32 flags = TextFlags();
    TRect rect{0, 0, width(), height()};
    if (FLayout != tlTop) {
        TRect measured = rect;
        // A trial run on a copy finds the text's bottom. In a label 40 high with 13 of text the
        // offset is 27 at the bottom and 13 in the centre; moving both edges keeps the rectangle's
        // height.
        DoDrawText(painter, measured, flags | DT_EXPANDTABS | DT_CALCRECT);
        int offset = height() - measured.Bottom;
        if (FLayout == tlCenter)
            offset /= 2;
        rect.Top += offset;
        rect.Bottom += offset;
    }
    DoDrawText(painter, rect, flags | DT_EXPANDTABS);
}

QSize TzdCustomLabel::MeasuredSize()
{
    if (FAngle != ang0) {
        const QSize text = AngleTextSize();
        if (FAngle == ang90)
            return {text.height() + 4, text.width() + 4};
        return {text.width() + 4, text.height() + 4};
    }
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&device);
    TRect rect{0, 0, width(), height()};
    DoDrawText(painter, rect, (FWordWrap ? DT_WORDBREAK : 0) | DT_EXPANDTABS | DT_CALCRECT);
    return {rect.Right, rect.Bottom};
}

void TzdCustomLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize size = MeasuredSize();
    int left = x();
    // Right-justified text keeps its right edge: a label at 100 that shrinks from 65 to 40 wide
    // moves to 125.
    if (FAlignment == taRightJustify)
        left = x() + width() - size.width();
    setGeometry(left, y(), size.width(), size.height());
    updateGeometry();
}

QSize TzdCustomLabel::sizeHint() const
{
    if (!FAutoSize)
        return size();
    return const_cast<TzdCustomLabel *>(this)->MeasuredSize();
}

// A grabbed shortcut stays with the widget until it is released, so the old one is given back
// before a new one is taken; 0 stands for none. A caption of "&Name" reacts to Alt+N.
void TzdCustomLabel::UpdateAccelerator()
{
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    if (!FShowAccelChar)
        return;
    const QKeySequence mnemonic = QKeySequence::mnemonic(FCaption);
    if (!mnemonic.isEmpty())
        FShortcutId = grabShortcut(mnemonic);
}

// The key goes to the linked control if that can take the focus now. Otherwise it counts as a
// click, so a label without a usable control can still act through OnClick.
void TzdCustomLabel::DialogChar()
{
    if (!isEnabled() || !FShowAccelChar)
        return;
    QWidget *target = FFocusControl;
    if (target && target->isVisible() && target->isEnabled() && target->focusPolicy() != Qt::NoFocus) {
        target->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (OnClick)
        OnClick(this);
}

bool TzdCustomLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId) {
        DialogChar();
        return true;
    }
    return QWidget::event(event);
}

void TzdCustomLabel::DoMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TzdCustomLabel::DoMouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

// Compares where the mouse really is with FMouseInControl and calls a handler only on a
// difference. It runs where the answer can change without the mouse moving, such as when the label
// is shown or enabled.
void TzdCustomLabel::RecheckMouseInside()
{
    const bool inside = isEnabled() && QApplication::widgetAt(QCursor::pos()) == this && IsForegroundTask();
    if (inside == FMouseInControl)
        return;
    FMouseInControl = inside;
    if (inside)
        DoMouseEnter();
    else
        DoMouseLeave();
}

void TzdCustomLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (FMouseInControl)
        return; // the re-check saw it first
    FMouseInControl = true;
    if (isEnabled() && IsForegroundTask())
        DoMouseEnter();
}

void TzdCustomLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!FMouseInControl)
        return;
    FMouseInControl = false;
    if (isEnabled() && !FLeftButtonDown)
        DoMouseLeave();
}

void TzdCustomLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        FLeftButtonDown = true;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
    if (event->button() == Qt::RightButton)
        RecheckMouseInside();
}

void TzdCustomLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before OnMouseUp runs and before the flag is cleared. The press and the release must
    // both fall on the label, so dragging off it before letting go cancels the click.
    const bool click = event->button() == Qt::LeftButton && FLeftButtonDown && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FLeftButtonDown = false;
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
    if (click && OnClick)
        OnClick(this);
    RecheckMouseInside();
}

void TzdCustomLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Without an OnDblClick handler the second press of a fast pair counts as a normal one and
    // yields its own click. With a handler FLeftButtonDown stays false, so the release that
    // follows calls no OnClick.
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
    else
        mousePressEvent(event);
}

void TzdCustomLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        AdjustBounds();
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        RecheckMouseInside();
        update();
    }
}

void TzdCustomLabel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RecheckMouseInside();
}

// ---- TzdHotLabel ----

TzdHotLabel::TzdHotLabel(QWidget *parent) : TzdCustomLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TzdHotLabel::SetHotTrack(bool value)
{
    if (value == FHotTrack)
        return;
    FHotTrack = value;
    // The hand goes with hot tracking unless the label has a cursor of its own.
    if (value && cursor().shape() == Qt::ArrowCursor)
        setCursor(Qt::PointingHandCursor);
    else if (!value && cursor().shape() == Qt::PointingHandCursor)
        setCursor(Qt::ArrowCursor);
    update();
}

void TzdHotLabel::SetHotStyles(TFontStyles value)
{
    if (value == FHotStyles)
        return;
    FHotStyles = value;
    update();
}

void TzdHotLabel::SetHotColor(TColor value)
{
    if (value == FHotColor)
        return;
    FHotColor = value;
    update();
}

// Gates the two getters below, from which the painting code takes its colour and styles, so the
// hot look needs no painting of its own.
bool TzdHotLabel::IsHotNow() const
{
    return isEnabled() && FHotTrack && FHot;
}

TColor TzdHotLabel::GetDefaultFontColor() const
{
    return IsHotNow() ? FHotColor : TzdCustomLabel::GetDefaultFontColor();
}

TFontStyles TzdHotLabel::GetDefaultFontStyle() const
{
    // The hot styles replace the font's own instead of adding to them: a bold label whose hot
    // styles lack bold is not bold while hot.
    return IsHotNow() ? FHotStyles : TzdCustomLabel::GetDefaultFontStyle();
}

void TzdHotLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // A repaint is enough here: the bounds are not measured again, so the label keeps its size
    // while hot.
    if (isEnabled() && FHotTrack) {
        FHot = true;
        update();
    }
}

void TzdHotLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (isEnabled() && FHotTrack) {
        FHot = false;
        update();
    }
}
