/*
 * Draws a captioned frame and keeps the contents margins in step with it. A style passes through
 * two stages: BorderStyle replaces gbsCustom by the cached library-wide style, and
 * ResolvedBorderStyle then turns gbsAuto into a concrete frame for painting. Setters that affect
 * the client area call UpdateMargins before update, and font changes and resizes do the same
 * through the event handlers. Painting computes the caption rectangle first, because the frame
 * must leave that area free or be covered there before the text is drawn.
 */
#include "controls/zdgroupbox.h"

#include "base/zdfonts.h"
#include "base/zdpaintstylesetting.h"
#include "base/zdxputils.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

namespace {

// Read tells a style not yet looked up from a lookup that ended in gbsAuto.
struct TPaintStyleState {
    bool Read = false;
    TgbxBorderStyle Style = gbsAuto;
};

TPaintStyleState &PaintStyleState()
{
    static TPaintStyleState state;
    return state;
}

TgbxBorderStyle ReadPaintStyle()
{
    const std::optional<QString> value = ReadPaintStyleSetting();
    if (value && value->compare(QStringLiteral("WinXP"), Qt::CaseInsensitive) == 0)
        return gbsWinXP;
    if (value && value->compare(QStringLiteral("Win9x"), Qt::CaseInsensitive) == 0)
        return gbsSingle;
    return gbsAuto;
}

int TextHeight(const QFont &font)
{
    return DesignedLineMetrics(font).Height();
}

int TextWidth(const QFont &font, const QString &text)
{
    // DT_CALCRECT only measures; the rectangle starts at 0, so its right side is the width.
    TRect extent{};
    CalcTextRect(font, text, extent, DT_SINGLELINE | DT_CALCRECT);
    return extent.Right;
}

} // namespace

void SetCustomPaintStyle()
{
    PaintStyleState().Style = ReadPaintStyle();
    PaintStyleState().Read = true;
}

TgbxBorderStyle CustomPaintStyle()
{
    if (!PaintStyleState().Read)
        SetCustomPaintStyle();
    return PaintStyleState().Style;
}

TzdCustomGroupBox::TzdCustomGroupBox(QWidget *parent) : QWidget(parent)
{
    resize(185, 105);
    UpdateMargins();
}

void TzdCustomGroupBox::SetCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    UpdateAccelerator();
    UpdateMargins();
    update();
}

TgbxBorderStyle TzdCustomGroupBox::BorderStyle() const
{
    if (FBorderStyle != gbsCustom)
        return FBorderStyle;
    const TgbxBorderStyle custom = CustomPaintStyle();
    // The range test relies on the enum order, with gbsCustom last: a stored gbsCustom or a value
    // outside the enum falls back to gbsAuto.
    return custom >= gbsNone && custom <= gbsAuto ? custom : gbsAuto;
}

void TzdCustomGroupBox::SetBorderStyle(TgbxBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    UpdateMargins();
    update();
}

void TzdCustomGroupBox::SetEdgeBorders(TEdgeBorders value)
{
    if (value == FEdgeBorders)
        return;
    FEdgeBorders = value;
    update();
}

void TzdCustomGroupBox::SetThemesEnabled(bool value)
{
    if (value == FThemesEnabled)
        return;
    FThemesEnabled = value;
    update();
}

void TzdCustomGroupBox::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TzdCustomGroupBox::SetCtl3D(bool value)
{
    FCtl3D = value;
    UpdateMargins();
    update();
}

TgbxBorderStyle TzdCustomGroupBox::ResolvedBorderStyle() const
{
    const TgbxBorderStyle style = BorderStyle();
    // The leading :: selects the global theme query; the member of the same name only returns this
    // box's own flag.
    if (style == gbsAuto)
        return XPTheme() && ::ThemesEnabled() ? gbsWinXP : gbsSingle;
    return style;
}

TColor TzdCustomGroupBox::GetDefaultFontColor() const
{
    if (ResolvedBorderStyle() == gbsWinXP)
        return ColorToRGB(clBtnFace) == 14933984 ? clHotLight : clHighlight;
    return clWindowText;
}

QRect TzdCustomGroupBox::AdjustClientRect() const
{
    // For a 185 x 105 box with a text height of 13, Ctl3D on and a border: left 2 + 3 = 5, top 13
    // + 2 + 1 = 16, right 185 - 2 - 3 = 180 and bottom 105 - 2 - 2 = 101. BorderStyle is enough
    // here, as gbsAuto does not resolve to gbsNone.
    TRect r{0, 0, width(), height()};
    r.Top += TextHeight(font());
    const int shrink = FCtl3D ? 2 : 1;
    r = {r.Left + shrink, r.Top + shrink, r.Right - shrink, r.Bottom - shrink};
    if (BorderStyle() != gbsNone)
        r = {r.Left + 3, r.Top + 1, r.Right - 3, r.Bottom - 2};
    return ToQRect(r);
}

void TzdCustomGroupBox::UpdateMargins()
{
    const QRect inner = AdjustClientRect();
    // QRect's right() and bottom() name the last pixel inside, hence the extra 1.
    setContentsMargins(inner.left(), inner.top(), width() - inner.right() - 1, height() - inner.bottom() - 1);
}

void TzdCustomGroupBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateMargins();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

bool TzdCustomGroupBox::event(QEvent *event)
{
    // The focus chain is circular and spans the whole window, so the walk ends when it is back at
    // this box, and isAncestorOf passes over widgets outside it. The event counts as handled even
    // if no child can take the focus.
    if (event->type() == QEvent::Shortcut
        && static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId) {
        // The first child in tab order that can take the focus.
        for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
            if (isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled()
                && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        return true;
    }
    if (event->type() == QEvent::Resize)
        UpdateMargins();
    return QWidget::event(event);
}

void TzdCustomGroupBox::UpdateAccelerator()
{
    // The old shortcut must go before its id is overwritten, or the former accelerator would stay
    // grabbed. An id of 0 means that the caption has no accelerator.
    if (FShortcutId)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence key = QKeySequence::mnemonic(FCaption);
    if (!key.isEmpty())
        FShortcutId = grabShortcut(key);
}

void TzdCustomGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    int indent = GetDefaultPaintIndent();
    const int h = TextHeight(font());
    // The frame starts near the middle of the caption's height, so its top line runs behind the
    // text: a height of 13 gives 5, and 6 after the inset below.
    TRect r{0, h / 2 - 1, width(), height()};
    const TgbxBorderStyle style = ResolvedBorderStyle();
    if (style == gbsNone || FEdgeBorders == TEdgeBorders() || !FEdgeBorders.testFlag(ebLeft))
        indent = GetPaintIndentNoBorders();
    const QString text = FCaption.isEmpty() ? QString() : u' ' + FCaption + u' ';
    FCaptionRect = QRect();
    if (!text.isEmpty())
        FCaptionRect = QRect(indent, 0, TextWidth(font(), text), h);
    const bool themed = ::ThemesEnabled();
    // With themes the frame is clipped out of the caption area and the background there stays as
    // it is; without them the area is filled with FColor after the frame is drawn.
    if (themed && !FCaptionRect.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(FCaptionRect));
    // The inset leaves room for the second line of the etched frame, which DrawEdges puts one
    // pixel further up and left.
    if (style != gbsNone)
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 2};
    DrawEdges(painter, r, style);
    if (!text.isEmpty()) {
        // The clip excludes the caption rectangle, so the text would not show if it stayed on.
        painter.setClipping(false);
        if (!themed)
            painter.fillRect(FCaptionRect, ColorToQColor(FColor));
        DrawCaption(painter, text);
    }
}

void TzdCustomGroupBox::DrawEdges(QPainter &painter, const TRect &r, TgbxBorderStyle style)
{
    if (style == gbsNone)
        return; // the frame would be drawn in the box's own colour
    const auto draw = [&](TRect rect, TColor colour) {
        painter.setPen(ColorToQColor(colour));
        painter.setBrush(Qt::NoBrush);
        if (FEdgeBorders == AllEdgeBorders) {
            // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and
            // height, so both shrink by 1. Rounded corners appear only on this path; a partial set
            // of edges gets straight lines in either style.
            const QRect frame = ToQRect(rect).adjusted(0, 0, -1, -1);
            if (style == gbsWinXP)
                painter.drawRoundedRect(frame, 2.5, 2.5);
            else
                painter.drawRect(frame);
            return;
        }
        const int right = FEdgeBorders.testFlag(ebRight) ? rect.Right : rect.Right - 5;
        if (FEdgeBorders.testFlag(ebLeft))
            DrawLine(painter, rect.Left, rect.Top, rect.Left, rect.Bottom);
        if (FEdgeBorders.testFlag(ebTop))
            DrawLine(painter, rect.Left, rect.Top, right, rect.Top);
        if (FEdgeBorders.testFlag(ebRight))
            DrawLine(painter, rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom);
        if (FEdgeBorders.testFlag(ebBottom))
            DrawLine(painter, rect.Left, rect.Bottom - 1, right, rect.Bottom - 1);
    };
    if (style == gbsWinXP) {
        draw(r, clBtnShadow);
    } else if (FCtl3D) {
        // The highlight goes first and the shadow over it, shifted by one pixel; the order decides
        // which colour wins where the two frames cross.
        draw(r, clBtnHighlight);
        draw(TRect{r.Left - 1, r.Top - 1, r.Right - 1, r.Bottom - 1}, clBtnShadow);
    } else {
        draw(r, clWindowFrame);
    }
}

void TzdCustomGroupBox::DrawCaption(QPainter &painter, const QString &text)
{
    TRect bounds = ToTRect(FCaptionRect);
    if (isEnabled()) {
        painter.setPen(ColorToQColor(GetDefaultFontColor()));
        DrawText(painter, text, bounds, DT_SINGLELINE);
        return;
    }
    // A disabled caption looks engraved: a white copy one pixel down and right, then the grey
    // text, which must come second to lie on top.
    TRect shadow{bounds.Left + 1, bounds.Top + 1, bounds.Right + 1, bounds.Bottom + 1};
    painter.setPen(ColorToQColor(clWhite));
    DrawText(painter, text, shadow, DT_SINGLELINE);
    painter.setPen(ColorToQColor(clGrayText));
    DrawText(painter, text, bounds, DT_SINGLELINE);
}
