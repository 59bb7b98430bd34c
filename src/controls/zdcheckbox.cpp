/*
 * Draws a check box or radio button from picture strips or own glyphs and turns mouse, key and
 * accelerator input into changes of one mark. User input runs through Click, ClickCheck or Toggle
 * and ends in SetChecked, which applies the group rule, clears the group's other members and
 * raises OnClick. FClickEvent holds that event back while Click is at work, as Click raises it
 * itself. GetDrawingBitmap, BoxSize and CalcTextRect feed both the size calculation and the
 * painting, so a change to one of them affects both.
 */
#include "controls/zdcheckbox.h"

#include "base/zdbuttonglyph.h"
#include "base/zddrawedge.h"
#include "base/zdres.h"
#include "base/zdsysutils.h"
#include "base/zdxputils.h"
#include "controls/zdsound.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcutEvent>

namespace {

int HalfScreenWidth()
{
    // Without a primary screen the caption still gets a fixed wrapping width.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() / 2 : 512;
}

// A box that sizes itself to its caption is never drawn smaller in a
// layout: squeezed below its size the caption would be cut or the box gone
// (a layout shrinks a plain widget down to nothing when room is short).
void ApplySizePolicy(QWidget &box, bool autoSize)
{
    box.setSizePolicy(autoSize ? QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum)
                               : QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
}

} // namespace

TzdCustomCheckBox::TzdCustomCheckBox(QWidget *parent) : QWidget(parent)
{
    // Starting size only: CalcSize is not run here although FAutoSize is already on.
    resize(100, 17);
    ApplySizePolicy(*this, FAutoSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TzdCustomCheckBox::SetCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    // UpdateAccelerator and CalcSize both work from the new caption, so they have to follow the
    // assignment.
    UpdateAccelerator();
    if (FAutoSize)
        CalcSize();
    update();
}

void TzdCustomCheckBox::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    ApplySizePolicy(*this, value);
    // Switching AutoSize off keeps the current size.
    if (value)
        CalcSize();
}

void TzdCustomCheckBox::SetAlignment(TzdCbxAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    update();
}

void TzdCustomCheckBox::SetCheckType(TzdCheckType value)
{
    if (value == FCheckType)
        return;
    FCheckType = value;
    // Each type brings its own group defaults and overwrites earlier settings: a check box leaves
    // its group, a radio button joins group 1 unless it already has a group, and AllowAllUp is set
    // to match. Settings that differ have to be made after the type.
    if (value == ctCheckBox) {
        FGroupIndex = 0;
        FAllowAllUp = true;
    } else {
        if (FGroupIndex == 0)
            FGroupIndex = 1;
        FAllowAllUp = false;
    }
    update();
}

void TzdCustomCheckBox::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    // The attribute promises Qt that paintEvent covers every pixel. A transparent box skips the
    // background fill, so the promise must be withdrawn or stale pixels could remain.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TzdCustomCheckBox::SetThemed(bool value)
{
    if (value == FThemed)
        return;
    FThemed = value;
    update();
}

void TzdCustomCheckBox::SetFlat(bool value)
{
    if (value == FFlat)
        return;
    FFlat = value;
    update();
}

void TzdCustomCheckBox::SetLayout(TTextLayout value)
{
    if (value == FLayout)
        return;
    FLayout = value;
    update();
}

void TzdCustomCheckBox::SetStyle(int value)
{
    // Checked against the strip in use now. BoxPicture checks again when painting, as the type,
    // theme or flat setting may later select a strip with fewer styles.
    if (value <= 0 || value > StripStyleCount(GetDrawingBitmap()))
        value = 1;
    FStyle = value;
    update();
}

void TzdCustomCheckBox::SetGlyphChecked(const QImage &value)
{
    FGlyphChecked = value;
    if (FAutoSize)
        CalcSize();
    update();
}

void TzdCustomCheckBox::SetGlyphUnChecked(const QImage &value)
{
    FGlyphUnChecked = value;
    if (FAutoSize)
        CalcSize();
    update();
}

void TzdCustomCheckBox::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TzdCustomCheckBox::SetFontColor(TColor value)
{
    if (value == FFontColor)
        return;
    FFontColor = value;
    update();
}

void TzdCustomCheckBox::SetTabStop(bool value)
{
    // Without the tab stop the box still takes the focus by mouse, so its keys stay usable after a
    // click.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TzdCustomCheckBox::SetChecked(bool value)
{
    const bool previous = FChecked;
    if (value != FChecked) {
        // A checked member of a group stays checked unless all may be up.
        const bool refused = FChecked && !value && FGroupIndex != 0 && !(FGroupIndex > 0 && FAllowAllUp);
        if (!refused) {
            FChecked = value;
            update();
            // Runs before FireClick below, so a handler already finds the rest of the group
            // cleared.
            if (value && FGroupIndex > 0)
                UpdateExclusive();
        }
    }
    if (FClickEvent && value != previous)
        FireClick();
}

// Clears the other checked members of the group among the parent's
// controls, without their events.
void TzdCustomCheckBox::UpdateExclusive()
{
    if (!parentWidget())
        return;
    for (QObject *child : parentWidget()->children()) {
        auto *other = qobject_cast<TzdCustomCheckBox *>(child);
        // Writes FChecked directly because SetChecked would refuse to clear a group member that
        // has AllowAllUp off. Only direct children of the same parent are reached, and an equal
        // group index is enough: the check type is not compared.
        if (other && other != this && other->FGroupIndex == FGroupIndex && other->FChecked) {
            other->FChecked = false;
            other->update();
        }
    }
}

TzdCheckBoxState TzdCustomCheckBox::State() const
{
    if (!isEnabled())
        return cbsGrayed;
    return FChecked ? cbsChecked : cbsUnchecked;
}

void TzdCustomCheckBox::SetState(TzdCheckBoxState value)
{
    // cbsGrayed clears the mark just as cbsUnchecked does; the grayed state that State reports
    // comes from isEnabled.
    SetChecked(value == cbsChecked);
}

void TzdCustomCheckBox::FireClick()
{
    if (OnClick)
        OnClick(this);
}

void TzdCustomCheckBox::RefuseReadOnly()
{
    if (FReadOnlyBeep)
        PlaySound(skSystemExclamation, true);
}

void TzdCustomCheckBox::Toggle()
{
    if (FReadOnly)
        return;
    SetState(State() == cbsChecked ? cbsUnchecked : cbsChecked);
}

void TzdCustomCheckBox::ClickCheck(bool value)
{
    // Unlike Click, this leaves OnClick to SetChecked, so "+" on a box that is already checked
    // raises nothing.
    if (FReadOnly)
        RefuseReadOnly();
    else
        SetChecked(value);
}

void TzdCustomCheckBox::Click()
{
    if (!FReadOnly) {
        // Toggle ends in SetChecked, which would raise OnClick too. With the flag off the event
        // comes once, from FireClick below, even when a checked radio button stays as it is.
        FClickEvent = false;
        Toggle();
        FClickEvent = true;
    } else {
        RefuseReadOnly();
    }
    FireClick();
}

const QImage &TzdCustomCheckBox::GetDrawingBitmap() const
{
    const bool radio = FCheckType == ctRadioButton;
    // Themed goes before flat, and flat before classic; without an active visual style FThemed has
    // no effect. Cell size and number of styles are read from the returned strip, so an override
    // changes those as well.
    if (FThemed && ThemesEnabled()) {
        if (GetWindowsVersion() >= wvWinVista)
            return radio ? GetBmpRbt_Vista() : GetBmpCbx_Vista();
        return radio ? GetBmpRbt_XP() : GetBmpCbx_XP();
    }
    if (FFlat)
        return radio ? GetBmpRbt_FLAT() : GetBmpCbx_FLAT();
    return radio ? GetBmpRbt() : GetBmpCbx();
}

QString TzdCustomCheckBox::GetCaptionText() const
{
    return FCaption;
}

TRect TzdCustomCheckBox::CalcTextRect() const
{
    const QString caption = GetCaptionText();
    if (caption.isEmpty())
        return {};
    // The right edge goes in as the wrapping limit and comes back as the extent the caption needs.
    TRect rect{0, 0, HalfScreenWidth(), 0};
    ::CalcTextRect(font(), caption, rect, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    ++rect.Right;
    return rect;
}

// The box: the larger of the two own pictures, an empty one counting with
// the given size.
QSize TzdCustomCheckBox::BoxSize(int emptyWidth, int emptyHeight) const
{
    const auto sizeOf = [&](const QImage &glyph) {
        return glyph.isNull() ? QSize(emptyWidth, emptyHeight) : glyph.size();
    };
    // Width and height are maximised separately, so the box keeps its size when the mark changes:
    // glyphs of 16x12 and 12x16 give a box of 16x16.
    return sizeOf(FGlyphChecked).expandedTo(sizeOf(FGlyphUnChecked));
}

QSize TzdCustomCheckBox::CalculatedSize() const
{
    // For a strip 13 pixels high, no own glyphs and a text extent of 40x13, the box counts as
    // 12x16. The result is 12 + 40 + 4 = 56 wide and max(16, 13 + 4) = 17 high. Without a caption
    // the box alone decides.
    const int cell = GetDrawingBitmap().height();
    const TRect text = CalcTextRect();
    const int textWidth = text.Right - text.Left;
    const int textHeight = text.Bottom - text.Top;
    const QSize box = BoxSize(cell - 1, cell + 3);
    return {box.width() + (textWidth > 0 ? textWidth + 4 : 0), qMax(box.height(), textHeight + 4)};
}

void TzdCustomCheckBox::CalcSize()
{
    const QSize size = CalculatedSize();
    // With AutoSize the widget shrinks or grows to fit; without it a direct call can only enlarge
    // it. The updateGeometry call makes a layout ask for the size hint again.
    if (FAutoSize)
        resize(size);
    else
        resize(size.expandedTo(this->size()));
    updateGeometry();
}

int TzdCustomCheckBox::WidthWithFocusFrame() const
{
    const TRect text = CalcTextRect();
    const int textWidth = text.Right - text.Left;
    const int cell = GetDrawingBitmap().height();
    const int boxWidth = BoxSize(cell, cell).width();
    // As DrawFocus places the rectangle (beside the box, or before it), and
    // a pixel to spare behind it.
    const int focusRight = FAlignment == taLeftJustify ? textWidth + 2 + boxWidth + 2 : boxWidth + 2 + textWidth + 4;
    // With a 13 pixel box on the left and a text extent of 40, the focus rectangle ends at 13 + 2
    // + 40 + 4 = 59, so 60 is returned although CalculatedSize gives 56. With the box on the right
    // it is 40 + 2 + 13 + 2 + 1 = 58. These sums must stay in step with DrawFocus.
    return qMax(CalculatedSize().width(), textWidth > 0 ? focusRight + 1 : 0);
}

QSize TzdCustomCheckBox::sizeHint() const
{
    return FAutoSize ? CalculatedSize() : size();
}

int TzdCustomCheckBox::GetImageIndex() const
{
    const bool hot = FHot || (hasFocus() && GetCaptionText().isEmpty());
    // Disabled goes before hot, so a disabled box under the mouse keeps cell 2 or 3.
    if (FChecked)
        return !isEnabled() ? 3 : hot ? 5 : 1;
    return !isEnabled() ? 2 : hot ? 4 : 0;
}

QImage TzdCustomCheckBox::BoxPicture() const
{
    // FGlyphChecked alone switches from the strip to own pictures. If FGlyphUnChecked is then
    // empty, the unchecked state returns a null image and no box is drawn.
    if (!FGlyphChecked.isNull()) {
        const QImage &own = FChecked ? FGlyphChecked : FGlyphUnChecked;
        return own.isNull() ? own : MaskedImage(own, BitmapTransparentColor(own));
    }
    const QImage &strip = GetDrawingBitmap();
    const int cell = strip.height();
    // A style the strip does not have (after a change of the check type)
    // shows the first one.
    const int style = FStyle <= StripStyleCount(strip) ? FStyle : 1;
    // The strip is one row of square cells, six for each style. Style 2, checked and hot, is cell
    // (2 - 1) * 6 + 5 = 11, which starts at x = 143 when cells are 13 pixels. FStyle itself is not
    // altered by the fallback above, so it applies again once a strip has that style.
    const int index = (style - 1) * 6 + GetImageIndex();
    return strip.copy(index * cell, 0, cell, cell);
}

void TzdCustomCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TRect textRect = CalcTextRect();
    if (!FTransparent)
        painter.fillRect(rect(), ColorToQColor(FColor));

    const int cell = GetDrawingBitmap().height();
    const QSize box = BoxSize(cell, cell);
    const QRect boxRect = FAlignment == taLeftJustify ? QRect(width() - box.width(), 2, box.width(), box.height())
                                                      : QRect(0, 2, box.width(), box.height());
    const QImage picture = BoxPicture();
    // Own pictures of different sizes share one box and are centred in it: a 12 pixel wide picture
    // in a 16 pixel box starts 2 pixels in.
    painter.drawImage(boxRect.left() + (box.width() - picture.width()) / 2,
                      boxRect.top() + (box.height() - picture.height()) / 2, picture);

    DrawCaption(painter, box.width());
    if (hasFocus() && !GetCaptionText().isEmpty())
        DrawFocus(painter, box.width(), textRect);
}

void TzdCustomCheckBox::DrawCaption(QPainter &painter, int boxWidth)
{
    const QString caption = GetCaptionText();
    if (caption.isEmpty())
        return;
    painter.setFont(font());
    painter.setBrush(Qt::NoBrush);
    TRect rect = FAlignment == taLeftJustify ? TRect{2, 2, width(), height()} : TRect{boxWidth + 4, 2, width(), height()};
    if (isEnabled()) {
        painter.setPen(ColorToQColor(FFontColor));
        DrawText(painter, caption, -1, rect, 0);
        return;
    }
    // A disabled caption looks engraved: a white copy one pixel down and right first, then the
    // gray text over it. The order matters, as the white would otherwise cover the gray.
    TRect light{rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1};
    painter.setPen(ColorToQColor(clWhite));
    DrawText(painter, caption, -1, light, 0);
    painter.setPen(ColorToQColor(clGrayText));
    DrawText(painter, caption, -1, rect, 0);
}

void TzdCustomCheckBox::DrawFocus(QPainter &painter, int boxWidth, const TRect &textRect)
{
    const int textWidth = textRect.Right - textRect.Left;
    const int textHeight = textRect.Bottom - textRect.Top;
    // Centres the rectangle on the text height: a widget 17 high with text 13 high gives t = 2, so
    // the frame runs from 1 to 16 with the box on the left, and from 0 to 17 with the box on the
    // right. What exceeds the widget is clipped below.
    const int t = (height() - textHeight) / 2;
    TRect focus;
    if (FAlignment == taLeftJustify) {
        focus = {0, t - 2, textWidth + 2, t + textHeight + 2};
        // Keeps the frame 2 pixels clear of the box at the right edge when the widget is narrower
        // than its caption needs.
        focus.Right = qMin(focus.Right, width() - boxWidth - 2);
    } else {
        focus = {boxWidth + 2, t - 1, boxWidth + 2 + textWidth + 4, t + 1 + textHeight};
    }
    focus.Top = qMax(focus.Top, 0);
    focus.Right = qMin(focus.Right, width());
    focus.Bottom = qMin(focus.Bottom, height());
    DrawFocusRect(painter, focus);
}

void TzdCustomCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        FPressed = true;
    }
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), int(event->position().x()), int(event->position().y()));
}

void TzdCustomCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before the flags are cleared below. A press that began elsewhere, or a release
    // outside the box, is no click.
    const bool click = event->button() == Qt::LeftButton && FPressed && !FDoubleClicked
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        FPressed = false;
        FDoubleClicked = false;
    }
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), int(event->position().x()), int(event->position().y()));
    if (click)
        Click();
}

// The second press of a double click is one more click; its release is not.
void TzdCustomCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    FDoubleClicked = true;
    Click();
}

void TzdCustomCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    // Keys act on release, and the repeats of a held key are passed on, so holding Space toggles
    // once.
    if (event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space: Click(); break;
    case Qt::Key_Plus: ClickCheck(true); break;
    case Qt::Key_Minus: ClickCheck(false); break;
    default: QWidget::keyReleaseEvent(event); return;
    }
    event->accept();
}

void TzdCustomCheckBox::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    FHot = true;
    update();
}

void TzdCustomCheckBox::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    FHot = false;
    update();
}

void TzdCustomCheckBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TzdCustomCheckBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TzdCustomCheckBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font changes the caption's extent. The enabled state changes only the picture and the
    // caption's colours, so a repaint is enough for it.
    if (event->type() == QEvent::FontChange && FAutoSize)
        CalcSize();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
}

void TzdCustomCheckBox::UpdateAccelerator()
{
    // The old key is released first, or the former caption's accelerator would stay grabbed.
    // "&Bar" grabs Alt+B; a caption without a mnemonic leaves the id at 0, which event() treats as
    // none.
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence mnemonic = QKeySequence::mnemonic(FCaption);
    if (!mnemonic.isEmpty())
        FShortcutId = grabShortcut(mnemonic);
}

// The caption's accelerator focuses the box and, once it has the focus,
// toggles it.
bool TzdCustomCheckBox::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && FShortcutId != 0
        && static_cast<QShortcutEvent *>(event)->shortcutId() == FShortcutId) {
        if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus)
            setFocus(Qt::ShortcutFocusReason);
        // Toggle rather than Click: OnClick is left to SetChecked, and a read-only box does
        // nothing, not even beep. The shortcut counts as handled even if the box could not take
        // the focus.
        if (hasFocus())
            Toggle();
        return true;
    }
    return QWidget::event(event);
}
