/*
 * Extends QPushButton with a glyph, predefined kinds, a drop-down menu and a modal result, and
 * paints it all itself in a themed or a classic look. Mouse, keyboard and Escape all arrive
 * through the clicked signal in Click, which opens the menu, shows help, closes the window or sets
 * the modal result and calls OnClick. Setters whose value enters NeededWidth also run CalcSize;
 * the purely visual ones just repaint. FMouseInControl and FDroppedDown link the event handlers
 * with the painting: the first selects the hover look, the second keeps the button pressed while
 * its menu is open.
 */
#include "controls/zdbuttons.h"

#include "base/zddrawedge.h"
#include "base/zdmsgboxrequest.h"
#include "base/zdthemeparts.h"
#include "base/zdxputils.h"
#include "controls/zdhelpcontext.h"

#include <QDialog>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <utility>

namespace {

// The width of the drop-down part at the right.
constexpr int DropDownWidth = 16;

struct TKindValues {
    const char *Caption; // UTF-8
    int ModalResult;
};

// bkHelp and bkClose carry mrNone because Click handles them by kind, not by result. bkCancel and
// bkAbort share a caption but differ in their result. bkCustom ends in the default branch with an
// empty caption.
TKindValues KindValues(TBitBtnKind kind)
{
    switch (kind) {
    case bkOK: return {"&OK", mrOk};
    case bkCancel: return {"&Abbrechen", mrCancel};
    case bkHelp: return {"&Hilfe", mrNone};
    case bkYes: return {"&Ja", mrYes};
    case bkNo: return {"&Nein", mrNo};
    case bkClose: return {"S&chließen", mrNone};
    case bkAbort: return {"&Abbrechen", mrAbort};
    case bkRetry: return {"&Wiederholen", mrRetry};
    case bkIgnore: return {"&Ignorieren", mrIgnore};
    case bkAll: return {"A&lle", mrAll};
    default: return {"", mrNone};
    }
}

bool KindIsDefault(TBitBtnKind kind)
{
    return kind == bkOK || kind == bkYes;
}

// SetKind passes this on to SetCancel, which ties the button to the Escape key, so bkNo answers
// Escape just as bkCancel does.
bool KindIsCancel(TBitBtnKind kind)
{
    return kind == bkCancel || kind == bkNo;
}

quint32 EdgeOf(TzdDrawStyle style)
{
    switch (style) {
    case dsBump: return EDGE_BUMP;
    case dsEtched: return EDGE_ETCHED;
    case dsRaised: return EDGE_RAISED;
    case dsSunken: return EDGE_SUNKEN;
    case dsOuterRaised: return BDR_RAISEDOUTER;
    default: return BDR_SUNKENOUTER;
    }
}

void PaintLine(QPainter &painter, TColor color, int x1, int y1, int x2, int y2)
{
    painter.setPen(ColorToQColor(color));
    DrawLine(painter, x1, y1, x2, y2);
}

} // namespace

QString BitBtnCaption(TBitBtnKind kind)
{
    // The table holds UTF-8, and the caption of bkClose has a character outside ASCII, so the
    // conversion must name the encoding.
    return QString::fromUtf8(KindValues(kind).Caption);
}

int BitBtnModalResult(TBitBtnKind kind)
{
    return KindValues(kind).ModalResult;
}

TzdButton::TzdButton(QWidget *parent) : QPushButton(parent)
{
    resize(75, 23);
    FGlyph.OnChange = [this] { update(); };
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

// The width is settled first; updateGeometry then tells a surrounding layout that the size hint
// may have changed.
void TzdButton::Changed()
{
    CalcSize();
    updateGeometry();
    update();
}

void TzdButton::SetCaption(const QString &value)
{
    if (value == text())
        return;
    setText(value);
    Changed();
}

void TzdButton::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TzdButton::SetFontColor(TColor value)
{
    if (value == FFontColor)
        return;
    FFontColor = value;
    update();
}

void TzdButton::SetDrawFocus(bool value)
{
    if (value == FDrawFocus)
        return;
    FDrawFocus = value;
    update();
}

void TzdButton::SetFlat(bool value)
{
    if (value == isFlat())
        return;
    setFlat(value);
    update();
}

void TzdButton::SetDefault(bool value)
{
    // FDefault keeps what was asked for. In a dialog Qt can move the default mark to the button
    // with the focus, so isDefault may differ for a while; Kind compares FDefault, the painting
    // uses isDefault.
    FDefault = value;
    setDefault(value);
    update();
}

void TzdButton::SetCancel(bool value)
{
    if (value == FCancel)
        return;
    FCancel = value;
    if (FCancelShortcut != 0)
        releaseShortcut(FCancelShortcut);
    // An id of 0 means that no shortcut is held. The key press comes back to event() as a Shortcut
    // event with this id.
    FCancelShortcut = value ? grabShortcut(QKeySequence(Qt::Key_Escape)) : 0;
}

void TzdButton::SetModalResult(int value)
{
    FModalResult = value;
}

// The kind is checked when it is asked for, not when a property changes. A bkOK button expects
// default, no cancel, mrOk and no glyph of the user's; after SetModalResult(mrYes) the next call
// turns it into bkCustom, and setting mrOk again does not bring bkOK back. The caption is not
// compared, so a renamed button keeps its kind.
TBitBtnKind TzdButton::Kind() const
{
    if (FKind != bkCustom
        && (FDefault != KindIsDefault(FKind) || FCancel != KindIsCancel(FKind)
            || FModalResult != BitBtnModalResult(FKind) || FGlyphSetByUser))
        FKind = bkCustom;
    return FKind;
}

void TzdButton::SetKind(TBitBtnKind value, bool keepCaption)
{
    if (value == FKind)
        return;
    FKind = value;
    // bkCustom has no values of its own, so caption, glyph and result stay as they are.
    if (value == bkCustom)
        return;
    SetDefault(KindIsDefault(value));
    SetCancel(KindIsCancel(value));
    // Even with keepCaption an empty caption is filled in, so the button does not end up without a
    // text.
    if (!(keepCaption && !text().isEmpty()))
        setText(BitBtnCaption(value));
    FModalResult = BitBtnModalResult(value);
    FGlyph.SetGlyph(GetBitBtnGlyph(value));
    FGlyph.SetNumGlyphs(1);
    // The standard glyph has replaced any earlier one. With the flag still set, Kind would drop
    // the new kind at once.
    FGlyphSetByUser = false;
    Changed();
}

void TzdButton::SetGlyph(const QImage &bitmap, TColor fixedTransparentColor)
{
    FGlyph.SetGlyph(bitmap, fixedTransparentColor);
    // Marks the glyph as the user's, which makes Kind answer bkCustom from now on, until SetKind
    // applies another kind.
    FGlyphSetByUser = true;
    Changed();
}

void TzdButton::SetNumGlyphs(int value)
{
    value = qBound(1, value, 4);
    if (value == FGlyph.NumGlyphs())
        return;
    // The number must be set first, since UpdateImage reads it to decide how many images to take
    // from the list.
    FGlyph.SetNumGlyphs(value);
    UpdateImage();
    Changed();
}

void TzdButton::SetLayout(TzdButtonLayout value)
{
    if (value == FLayout)
        return;
    FLayout = value;
    Changed();
}

void TzdButton::SetTextLayout(TTextLayout value)
{
    if (value == FTextLayout)
        return;
    FTextLayout = value;
    update();
}

void TzdButton::SetMargin(int value)
{
    // -1 is the lowest margin accepted; anything below is ignored and the old value stays.
    if (value == FMargin || value < -1)
        return;
    FMargin = value;
    Changed();
}

void TzdButton::SetSpacing(int value)
{
    if (value == FSpacing)
        return;
    FSpacing = value;
    Changed();
}

void TzdButton::SetShowText(bool value)
{
    if (value == FShowText)
        return;
    FShowText = value;
    Changed();
}

void TzdButton::SetDrawStyle(int index, TzdDrawStyle value)
{
    if (value == FDrawStyles[index])
        return;
    FDrawStyles[index] = value;
    update();
}

void TzdButton::SetThemesEnabled(bool value)
{
    if (value == FThemesEnabled)
        return;
    FThemesEnabled = value;
    update();
}

void TzdButton::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    Changed();
}

void TzdButton::SetButtonStyle(TzdButtonStyle value)
{
    if (value == FButtonStyle)
        return;
    FButtonStyle = value;
    Changed();
}

void TzdButton::SetImageList(TImageList *value)
{
    if (value == FImageList)
        return;
    // Drops every connection from the old list, which would otherwise go on changing this button's
    // glyph.
    if (FImageList)
        disconnect(FImageList, nullptr, this, nullptr);
    FImageList = value;
    if (value) {
        connect(value, &TImageList::Change, this, [this] { UpdateImage(); });
        connect(value, &QObject::destroyed, this, [this] { update(); });
    }
    // With a null list this merely repaints, and the last glyph stays.
    UpdateImage();
}

void TzdButton::SetImageIndex(int value)
{
    if (value == FImageIndex)
        return;
    FImageIndex = value;
    UpdateImage();
}

// NumGlyphs images of the list, side by side, become the glyph; an index
// outside the list (or above 255) leaves the glyph as it is.
void TzdButton::UpdateImage()
{
    if (FImageList && FImageIndex >= 0 && FImageIndex <= qMin(255, FImageList->Count() - 1)) {
        // The count is read before and set again after the new strip, so it holds whatever
        // SetGlyph does to it. This works on FGlyph directly and leaves FGlyphSetByUser alone, so
        // an image from the list does not by itself turn the kind into bkCustom.
        const int count = FGlyph.NumGlyphs();
        FGlyph.SetGlyph(ImageListGlyphStrip(*FImageList, FImageIndex, count), clFuchsia);
        FGlyph.SetNumGlyphs(count);
        CalcSize();
    }
    update();
}

// Adds up glyph, caption and arrow part, with 75 or the larger minimum width as the floor. A glyph
// 16 wide with margin -1, spacing 4 and a caption of 60 needs 16 + 2 * 2 = 20, then 20 + 4 + 60 +
// 13 = 97, and 113 with the drop-down part.
int TzdButton::NeededWidth() const
{
    const int minimum = qMax(75, minimumWidth());
    const QString caption = text();
    const bool vertical = FLayout == blGlyphTop || FLayout == blGlyphBottom;
    int w = 0;
    // With the text shown but empty and the glyph above or below it, the glyph is not counted and
    // the floor applies.
    if (!(FShowText && caption.isEmpty() && vertical) && !FGlyph.Glyph().isNull())
        w = FGlyph.GlyphSize().width() + 2 * qMax(FMargin, 2);
    if (FShowText && !caption.isEmpty()) {
        // Without a glyph the caption starts from 8 pixels: a caption of 60 needs 8 + 60 + 13 =
        // 81.
        w = w == 0 ? 8 : w + FSpacing;
        TRect rect;
        CalcTextRect(font(), caption, rect, DT_SINGLELINE | DT_CALCRECT);
        w += rect.Right - rect.Left + 13;
    }
    if (FButtonStyle == bstDropDown)
        w += DropDownWidth;
    return qMax(minimum, w);
}

void TzdButton::CalcSize()
{
    if (FAutoSize && width() != NeededWidth())
        resize(NeededWidth(), height());
}

QSize TzdButton::sizeHint() const
{
    // Without auto size the hint follows the present width, so a width set by hand is also what a
    // layout is told.
    return {FAutoSize ? NeededWidth() : qMax(width(), 75), 23};
}

QSize TzdButton::minimumSizeHint() const
{
    return {75, 23};
}

void TzdButton::DropMenuDown()
{
    // Called before the menu is tested, so the handler can still fill the menu or assign one.
    if (OnDropMenuDown)
        OnDropMenuDown(this);
    if (!FDropdownMenu)
        return;
    QPoint at(0, height());
    // The default x of 0 lines up the left edges. For paRight a menu 140 wide under a button 100
    // wide starts at -40, which brings the right edges together.
    if (FDropdownAlignment == paCenter)
        at.setX(width() / 2 - 1);
    else if (FDropdownAlignment == paRight)
        at.setX(width() - FDropdownMenu->sizeHint().width());
    // popup returns at once, while the menu is still open; that is why DropMenuDownEx waits for
    // aboutToHide.
    FDropdownMenu->popup(mapToGlobal(at));
}

void TzdButton::DropMenuDownEx()
{
    FMouseInControl = true;
    FDroppedDown = true;
    update();
    if (FDropdownMenu) {
        // The button shows pressed until the menu closes.
        connect(FDropdownMenu, &QMenu::aboutToHide, this, [this] {
            // The connection is made anew at each opening, so it is removed here; otherwise the
            // handlers would pile up.
            if (FDropdownMenu)
                disconnect(FDropdownMenu, &QMenu::aboutToHide, this, nullptr);
            FDroppedDown = false;
            // leaveEvent is ignored while the menu is open, so the hover state has to be read from
            // the cursor now.
            FMouseInControl = rect().contains(mapFromGlobal(QCursor::pos()));
            update();
        });
    }
    DropMenuDown();
    // If no menu came up, aboutToHide will not arrive to release the button, so it is done here.
    if (!FDropdownMenu || !FDropdownMenu->isVisible()) {
        FDroppedDown = false;
        update();
    }
}

void TzdButton::Click()
{
    // Read and cleared in one step. It is set just for a left release in the arrow part, so a
    // click by keyboard on a bstDropDown button runs the normal action and does not open the menu.
    const bool inArrow = std::exchange(FReleasedInArrow, false);
    // A bstButton with a menu opens it wherever it is clicked, a bstDropDown in its arrow part
    // alone. When the menu is opened, neither OnClick nor the modal result comes into play.
    if (FDropdownMenu && (FButtonStyle == bstButton || inArrow)) {
        DropMenuDownEx();
        return;
    }
    // Kind and not FKind, so a button whose properties were changed since acts as bkCustom.
    const TBitBtnKind kind = Kind();
    if (kind == bkHelp) {
        // Without a help context (0) the button goes on like an ordinary one and reaches OnClick.
        if (const int context = InheritedHelpContext(this)) {
            ShowHelpContext(context);
            return;
        }
    } else if (kind == bkClose && window() != this) {
        window()->close();
        return;
    }
    // The result is set before OnClick, which may still take it back.
    auto *dialog = qobject_cast<QDialog *>(window());
    // Windows that are not a QDialog get the result as a dynamic property; they are not closed
    // here.
    if (FModalResult != mrNone) {
        if (dialog)
            dialog->setResult(FModalResult);
        else
            window()->setProperty("ModalResult", FModalResult);
    }
    if (OnClick)
        OnClick(this);
    // The dialog closes if the result is still the button's own. A handler that calls
    // setResult(mrNone) to refuse the input therefore keeps the dialog open.
    if (FModalResult != mrNone && dialog && dialog->result() == FModalResult)
        dialog->done(FModalResult);
}

void TzdButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Must be set before the base handler, which emits clicked and so runs Click before it
    // returns. At a width of 100 the arrow part begins at x = 84.
    FReleasedInArrow = FButtonStyle == bstDropDown && event->button() == Qt::LeftButton
                       && event->position().x() >= width() - DropDownWidth;
    QPushButton::mouseReleaseEvent(event);
    // A release outside the button causes no click, so Click would not have cleared the flag, and
    // the next click by keyboard would open the menu.
    FReleasedInArrow = false;
}

bool TzdButton::event(QEvent *event)
{
    // Other shortcuts, such as the caption's mnemonic, have a different id and go on to
    // QPushButton.
    if (event->type() == QEvent::Shortcut && FCancelShortcut != 0
        && static_cast<QShortcutEvent *>(event)->shortcutId() == FCancelShortcut) {
        // A disabled button still consumes the key but does nothing with it.
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(event);
}

void TzdButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    if (isEnabled()) {
        FMouseInControl = true;
        update();
    }
}

void TzdButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    // While the menu is open the pointer is usually outside the button; the hover look is kept
    // until the menu closes.
    if (isEnabled() && !FDroppedDown) {
        FMouseInControl = false;
        update();
    }
}

void TzdButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The caption's width depends on the font, so the size has to be computed again.
    if (event->type() == QEvent::FontChange)
        Changed();
    else if (event->type() == QEvent::EnabledChange)
        update();
}

void TzdButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    TButtonState state = stUp;
    if (!isEnabled())
        state = stDisabled;
    else if (isDown() || FDroppedDown)
        state = stDown;
    const QString caption = FShowText ? text() : QString();
    // Both the button's own switch and the global one must be on for the themed look.
    if (FThemesEnabled && ::ThemesEnabled())
        DrawThemed(painter, caption, state);
    else
        DrawClassic(painter, caption, state);
}

void TzdButton::DrawThemed(QPainter &painter, const QString &caption, TButtonState state)
{
    const bool pressed = state == stDown;
    // The order of the tests is the priority: disabled, pressed, hovered, then default or focused.
    TPushButtonState part = PBS_NORMAL;
    if (state == stDisabled)
        part = PBS_DISABLED;
    else if (pressed)
        part = PBS_PRESSED;
    else if (FMouseInControl)
        part = PBS_HOT;
    else if (hasFocus() || isDefault())
        part = PBS_DEFAULTED;

    const TRect client{0, 0, width(), height()};
    TRect content;
    // A flat button that is default or focused, and neither pressed nor hovered, is drawn as a
    // full push button so that it stands out.
    if (isFlat() && part != PBS_DEFAULTED) {
        // Indexed by the push button state, so the entries must keep the order of
        // TPushButtonState. PBS_DEFAULTED has no entry; the condition above keeps it out.
        static const TToolBarButtonState toolBar[] = {TS_NORMAL, TS_NORMAL, TS_HOT, TS_PRESSED, TS_DISABLED};
        DrawThemedToolBarButton(painter, client, toolBar[part]);
        content = ThemedToolBarButtonContentRect(client);
    } else {
        DrawThemedPushButton(painter, client, part);
        content = ThemedPushButtonContentRect(client);
    }
    // The drop-down part keeps its arrow free of glyph and caption in the
    // themed look as well.
    if (FButtonStyle == bstDropDown)
        content.Right = qMin(content.Right, width() - DropDownWidth);
    painter.setPen(ColorToQColor(FFontColor));
    painter.setBrush(Qt::NoBrush);
    // Pressed, the content moves one pixel to the right; the classic look moves it down as well.
    FGlyph.Draw(painter, content, pressed ? QPoint(1, 0) : QPoint(0, 0), caption, FLayout, FMargin, FSpacing, state,
                true, 0, true, FTextLayout);
    // The default look marks the button Enter presses; the focus shows as
    // the focus rectangle, as in the classic look.
    if (hasFocus() && FDrawFocus)
        DrawFocusRect(painter, TRect{3, 3, width() - 3, height() - 3});
    if (FButtonStyle == bstDropDown)
        DrawDropDownArrow(painter);
}

void TzdButton::DrawClassic(QPainter &painter, const QString &caption, TButtonState state)
{
    const bool pressed = state == stDown;
    if (!isFlat()) {
        TRect edge{0, 0, width(), height()};
        DrawEdge(painter, edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE);
    }
    TRect inner{1, 1, width() - 1, height() - 1};
    // Filled before the right side is cut back, so the colour also covers the arrow part; glyph
    // and caption alone are kept out of it.
    painter.fillRect(ToQRect(inner), ColorToQColor(FColor));
    if (FButtonStyle == bstDropDown)
        inner.Right = width() - DropDownWidth;
    painter.setPen(ColorToQColor(FFontColor));
    painter.setBrush(ColorToQColor(FColor));
    FGlyph.Draw(painter, inner, pressed ? QPoint(1, 1) : QPoint(0, 0), caption, FLayout, FMargin, FSpacing, state, false,
                0, false, FTextLayout);
    if (hasFocus() && FDrawFocus)
        DrawFocusRect(painter, TRect{3, 3, width() - 3, height() - 3});
    // After the fill and the content, which would otherwise paint over the frames. A pressed
    // button shows its sunken edge or the shifted content instead.
    if (state != stDisabled && !pressed)
        DrawFrames(painter);
    if (FButtonStyle == bstDropDown)
        DrawDropDownArrow(painter);
}

// The soft frames of the classic look: the mouse frame while hovered, the
// default frame around the default button, else the normal frame of flat
// buttons.
void TzdButton::DrawFrames(QPainter &painter)
{
    const TRect client{0, 0, width(), height()};
    const bool isDefaultNow = isDefault();
    if (FMouseInControl) {
        TRect frame = client;
        // Moves the mouse frame in by one pixel, since the default frame is drawn next along the
        // outer border.
        if (isDefaultNow)
            frame = {1, 1, width() - 1, height() - 1};
        DrawEdge(painter, frame, EdgeOf(isFlat() ? DrawStyleMouseEnter() : DrawStyleNormal()), BF_RECT | BF_SOFT);
    }
    if (isDefaultNow) {
        TRect frame = client;
        DrawEdge(painter, frame, EdgeOf(isFlat() ? DrawStyleDefault() : DrawStyleNormal()), BF_RECT | BF_SOFT);
    }
    // A raised button at rest gets nothing here; DrawClassic has already given it an edge.
    if (!FMouseInControl && !isDefaultNow && isFlat()) {
        TRect frame = client;
        DrawEdge(painter, frame, EdgeOf(DrawStyleNormal()), BF_RECT | BF_SOFT);
    }
}

// A 5-3-1 triangle at the right, lower while the menu is open; with the
// mouse inside a divider in front of it.
void TzdButton::DrawDropDownArrow(QPainter &painter)
{
    const int cw = width();
    // At width 100 and height 23 the middle is row 11: the triangle takes rows 7, 8 and 9 starting
    // at x = 90, or rows 9, 10 and 11 while the menu is open.
    const int ch2 = height() / 2;
    const int x = 10;
    const int y = FDroppedDown ? 2 : 4;
    const TColor pen = isEnabled() ? clBtnText : cl3DDkShadow;
    PaintLine(painter, pen, cw - x, ch2 - y, cw - x + 5, ch2 - y);
    PaintLine(painter, pen, cw - x + 1, ch2 - y + 1, cw - x + 4, ch2 - y + 1);
    PaintLine(painter, pen, cw - x + 2, ch2 - y + 2, cw - x + 3, ch2 - y + 2);
    if (FMouseInControl) {
        // The two colours change places while the menu is open, so the divider looks pressed too.
        // At width 100 it stands at x = 85 and 86, just inside the arrow part.
        const TColor first = FDroppedDown ? clBtnHighlight : clBtnShadow;
        const TColor second = FDroppedDown ? clBtnShadow : clBtnHighlight;
        PaintLine(painter, first, cw - 15, 1, cw - 15, height() - 2);
        PaintLine(painter, second, cw - 14, 2, cw - 14, height() - 2);
    }
}
