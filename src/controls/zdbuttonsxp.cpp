/*
 * Renders push buttons from gradient images built in advance and turns Qt input events into
 * clicks. Event handlers call virtual hooks that update the hot, focused and pressed flags and
 * request a repaint; painting then derives the look from those flags. Mouse, keyboard, accelerator
 * and dialog shortcuts all end in the virtual Click, which closes a dialog if asked, emits clicked
 * and then triggers a linked action. HookResized must run whenever size, quality or paint style
 * changes, because painting copies the stored images without rebuilding them. The buttons share
 * one dither generator and one library-wide custom style.
 */
#include "controls/zdbuttonsxp.h"

#include "base/imagelist.h"
#include "base/zdactionimage.h"
#include "base/zdpaintstylesetting.h"
#include "base/zdxputils.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTransform>
#include <algorithm>
#include <utility>

namespace {

// A function-local static, so the style is initialized on first use, whichever caller comes first.
// The reference lets the setter below write the same variable.
TzdPaintStyle &CustomStyleXP()
{
    static TzdPaintStyle style = psWinXP;
    return style;
}

int ButtonChannel(TColor color, int shift) { return int((color >> shift) & 0xFF); }

// Interpolates each colour byte on its own, so that band 0 has exactly the start colour and the
// last band exactly the end colour. Example: from 0xFF to 0xEF in 8 bands, band 3 gets 255 +
// round(3 * -16 / 7) = 248. A single band takes the start colour, which also avoids dividing by
// zero.
TColor BandColor(TColor start, TColor end, int band, int bands)
{
    TColor color = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = ButtonChannel(start, shift);
        const int to = ButtonChannel(end, shift);
        const int value = bands > 1 ? from + qRound(double(band) * (to - from) / (bands - 1)) : from;
        color |= TColor(value) << shift;
    }
    return color;
}

// The vertical form: bands from top to bottom.
QImage VerticalGradient(int width, int height, TColor start, TColor end, int bands, bool dithered,
                        QRandomGenerator &random)
{
    // Zero or negative sizes, as a very small button yields after its border is subtracted, still
    // give a valid image of at least 1 x 1.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(ColorToQColor(start));
    // Up to 16 columns are computed pixel by pixel; wider images repeat this strip, so cost and
    // random numbers used do not grow with the width.
    const int columns = std::min(16, image.width());
    for (int i = 0; i < bands; ++i) {
        const QRgb color = ColorToQColor(BandColor(start, end, i, bands)).rgb();
        // The bottom of one band is rounded from the same value as the top of the next, so bands
        // leave no gap and do not overlap. Height 21 in 8 bands: band 1 covers rows 3 and 4, band
        // 2 starts at row 5.
        const int top = qRound(double(i) * height / bands);
        const int bottom = qRound(double(i + 1) * height / bands);
        for (int y = top; y < bottom && y < image.height(); ++y)
            for (int x = 0; x < columns; ++x)
                image.setPixel(x, y, color);
        if (!dithered || i == 0 || bands < 2)
            continue;
        // The scatter reaches about one band height upwards. Height 21 with 8 bands gives count 4:
        // k = 1 stays on the top row, k = 2 goes up at most 1 row, k = 3 at most 2, so the dots
        // thin out away from the edge.
        const int count = height / (bands - 1) + 1;
        for (int x = 0; x < columns; ++x)
            for (int k = 0; k < count; ++k) {
                // The case k = 0 draws no random number and hits the band's own top row. The rows
                // above were filled by earlier passes, so the dots are not painted over by a later
                // band.
                const int y = top - (k > 0 ? int(random.bounded(k)) : 0);
                if (y >= 0 && y < image.height())
                    image.setPixel(x, y, color);
            }
    }
    QPainter painter(&image);
    // The strip is copied before the tiling starts. At width 73 it is drawn at 16, 32, 48 and 64,
    // and the last copy is clipped to 9 columns.
    const QImage strip = image.copy(0, 0, columns, image.height());
    for (int x = columns; x < image.width(); x += columns)
        painter.drawImage(x, 0, strip);
    return image;
}

} // namespace

TzdPaintStyle CustomPaintStyleXP() { return CustomStyleXP(); }

// Matches the names without regard to case; an empty or unknown text ends in psAuto. No button is
// notified, so call this before creating buttons that use psCustom: their focus rectangle and
// images are settled in SetPaintStyle.
void SetCustomPaintStyleXP()
{
    const std::optional<QString> value = ReadPaintStyleSetting();
    if (!value)
        CustomStyleXP() = psWinXP;
    else if (value->compare(QStringLiteral("WinXP"), Qt::CaseInsensitive) == 0)
        CustomStyleXP() = psWinXP;
    else if (value->compare(QStringLiteral("Win9x"), Qt::CaseInsensitive) == 0)
        CustomStyleXP() = psWin9x;
    else
        CustomStyleXP() = psAuto;
}

QImage CreateGradientRect(int width, int height, TColor startColor, TColor endColor, int bands,
                          TzdGradientDirection direction, bool dithered, QRandomGenerator &random)
{
    // System colours are resolved to real RGB values first, because the interpolation works on the
    // single colour bytes.
    const TColor start = ColorToRGB(startColor);
    const TColor end = ColorToRGB(endColor);
    // The reversed directions swap the colours instead of mirroring the image, so the dithering
    // still scatters upwards or leftwards.
    const bool reversed = direction == gdBottomToTop || direction == gdRightToLeft;
    const TColor from = reversed ? end : start;
    const TColor to = reversed ? start : end;
    if (direction == gdTopToBottom || direction == gdBottomToTop)
        return VerticalGradient(width, height, from, to, bands, dithered, random);
    // Across: the vertical form with rows and columns exchanged.
    const QImage turned = VerticalGradient(height, width, from, to, bands, dithered, random);
    // This matrix maps (x, y) to (y, x): the top row becomes the left column, and upward scatter
    // becomes leftward.
    return turned.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

// ---- TzdCustomButton ------------------------------------------------------------

TzdCustomButton::TzdCustomButton(QWidget *parent) : QAbstractButton(parent)
{
    // Without tracking, Qt sends move events just while a mouse button is held, and HookMouseMove
    // would miss plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Asks the window for its focus widget, which Qt remembers while the window is inactive. The
// default look therefore does not jump when the user switches to another window.
bool TzdCustomButton::OtherButtonActive() const
{
    const QWidget *focused = window() ? window()->focusWidget() : nullptr;
    return focused && focused != this && qobject_cast<const TzdCustomButton *>(focused);
}

// The dialog gets its result before clicked is emitted, so connected handlers run when the dialog
// has already been told to close. In a window that is not a QDialog, ModalResult has no effect
// here.
void TzdCustomButton::Click()
{
    if (ModalResult != 0)
        if (auto *dialog = qobject_cast<QDialog *>(window()))
            dialog->done(ModalResult);
    Q_EMIT clicked(false);
}

void TzdCustomButton::SetCaption(const QString &caption)
{
    if (caption == text())
        return;
    // For a caption with an ampersand, setText also registers the accelerator, whose Shortcut
    // event arrives in event() below.
    setText(caption);
    HookTextChanged();
}

void TzdCustomButton::HookFocusedChanged(bool focused)
{
    FFocused = focused;
    // Losing the focus cancels a press in progress: the later release of mouse or Space finds
    // FPressed false and does not click.
    if (!focused)
        FPressed = false;
    update();
}

// Shared by the left mouse button and Space. The focus is taken before FPressed is set, so focus
// handling runs while the button is still unpressed.
void TzdCustomButton::HookMouseDown()
{
    setFocus(Qt::MouseFocusReason);
    FPressed = true;
    update();
}

void TzdCustomButton::HookMouseEnter()
{
    FHot = true;
    update();
    // Calling an empty std::function throws, so the handler is tested first.
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TzdCustomButton::HookMouseLeave()
{
    FHot = false;
    update();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TzdCustomButton::HookMouseUp()
{
    FPressed = false;
    update();
}

void TzdCustomButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        HookMouseDown();
}

void TzdCustomButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Must be evaluated before HookMouseUp, which clears FPressed. Releasing outside the button
    // gives up the click.
    const bool click = FPressed && rect().contains(event->position().toPoint());
    HookMouseUp();
    // Comes last, when the flags are already reset, because a click may close the dialog or run
    // handlers of any length.
    if (click)
        Click();
}

void TzdCustomButton::mouseMoveEvent(QMouseEvent *) { HookMouseMove(); }

void TzdCustomButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Click(); // Enter clicks the focused button
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Holding Space sends repeated presses; these are swallowed, so one hold makes one press.
        if (!event->isAutoRepeat()) {
            // The pressed look needs both FHot and FPressed, and the mouse may be elsewhere during
            // keyboard use.
            FHot = true;
            HookMouseDown();
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TzdCustomButton::keyReleaseEvent(QKeyEvent *event)
{
    // Requiring FPressed ignores a Space that went down in another control, or whose press was
    // cancelled by a focus change.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && FPressed) {
        // Undoes the FHot forced by the key press, using the real cursor position.
        FHot = rect().contains(mapFromGlobal(QCursor::pos()));
        FPressed = false;
        update();
        Click();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void TzdCustomButton::enterEvent(QEnterEvent *) { HookMouseEnter(); }
void TzdCustomButton::leaveEvent(QEvent *) { HookMouseLeave(); }
void TzdCustomButton::focusInEvent(QFocusEvent *) { HookFocusedChanged(true); }
void TzdCustomButton::focusOutEvent(QFocusEvent *) { HookFocusedChanged(false); }
void TzdCustomButton::resizeEvent(QResizeEvent *) { HookResized(); }

void TzdCustomButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        HookEnabledChanged();
    else if (event->type() == QEvent::PaletteChange)
        HookParentColorChanged();
    QAbstractButton::changeEvent(event);
}

// A shortcut event counts as handled even if no click follows; passing it on would let
// QAbstractButton carry out its own click in addition.
bool TzdCustomButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // The caption's accelerator: at once with AccelerateAlt, else only
        // when focused (Alt is part of the shortcut).
        if (isEnabled() && (AccelerateAlt || hasFocus()))
            Click();
        return true;
    }
    return QAbstractButton::event(event);
}

// ---- TzdXPButton ------------------------------------------------------------------

TzdXPButton::TzdXPButton(QWidget *parent) : TzdCustomButton(parent)
{
    // The size comes first because SetPaintStyle builds the images from the current width and
    // height.
    resize(75, 23);
    SetPaintStyle(psAuto);
    // The default look follows the focus anywhere in the window.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        // Focus moving between other widgets sends this button no event of its own, yet it changes
        // what OtherButtonActive answers.
        if (FDefault)
            update();
    });
}

// One generator serves all buttons, so a pattern depends on every image built before it. Changing
// the number or order of CreateGradientRect calls changes the dithering of all later images.
QRandomGenerator &TzdXPButton::DitherRandom()
{
    static QRandomGenerator random(0x5a17);
    return random;
}

// Never returns psCustom: a library-wide value outside psAuto ... psWin9x becomes psAuto. The
// range test relies on the order of the enum.
TzdPaintStyle TzdXPButton::GetPaintStyle() const
{
    if (FPaintStyle != psCustom)
        return FPaintStyle;
    const TzdPaintStyle custom = CustomPaintStyleXP();
    return custom >= psAuto && custom <= psWin9x ? custom : psAuto;
}

bool TzdXPButton::XPLook() const
{
    const TzdPaintStyle style = GetPaintStyle();
    return style == psWinXP || (style == psAuto && XPTheme());
}

// Resets the focus rectangle to the default of the style in effect, shown for the classic look and
// hidden for XP. Call SetShowFocusRect afterwards to keep a different choice.
void TzdXPButton::SetPaintStyle(TzdPaintStyle style)
{
    FPaintStyle = style;
    const TzdPaintStyle effective = GetPaintStyle();
    FShowFocusRect = effective == psWin9x || (effective == psAuto && !XPTheme());
    // The pressed face depends on XPLook, so a new style needs new images as well as a repaint.
    HookResized();
    update();
}

void TzdXPButton::SetShowFocusRect(bool show)
{
    FShowFocusRect = show;
    update();
}

void TzdXPButton::SetQuality(TzdQuality quality)
{
    FQuality = quality;
    HookResized();
    update();
}

void TzdXPButton::SetDefault(bool value)
{
    FDefault = value;
    // Old shortcuts go first: a second pair with the same keys would be ambiguous to Qt, and
    // neither would fire its activated signal. The exchange leaves null behind, so repeated calls
    // and value = false are fine.
    delete std::exchange(FReturnKey, nullptr);
    delete std::exchange(FEnterKey, nullptr);
    if (value) {
        // The window's shortcut takes Enter before the focused control sees
        // it: a focused library button is clicked instead of the default.
        auto enter = [this] {
            if (auto *focused = qobject_cast<TzdCustomButton *>(window()->focusWidget()); focused && focused != this)
                focused->Click();
            else
                DialogKey();
        };
        FReturnKey = new QShortcut(QKeySequence(Qt::Key_Return), this, enter);
        FEnterKey = new QShortcut(QKeySequence(Qt::Key_Enter), this, enter);
    }
    update();
}

void TzdXPButton::SetCancel(bool value)
{
    FCancel = value;
    delete std::exchange(FEscapeKey, nullptr);
    if (value)
        FEscapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { DialogKey(); });
}

void TzdXPButton::DialogKey()
{
    if (isEnabled() && isVisible())
        Click();
}

void TzdXPButton::SetGlyph(const QImage &glyph)
{
    FGlyph = glyph;
    update();
}

void TzdXPButton::SetNumGlyphs(int count)
{
    // The lower limit also protects CurrentGlyph, which divides the glyph width by this count.
    FNumGlyphs = std::clamp(count, 1, 4);
    update();
}

bool TzdXPButton::IsSpecialDrawState(bool ignoreDefault) const
{
    if (!isEnabled())
        return false;
    // A press decides before hot and focus are looked at. The cursor is read directly because
    // Space sets FHot without the mouse being there.
    if (FPressed)
        return !rect().contains(mapFromGlobal(QCursor::pos()));
    if (FHot || FFocused)
        return true;
    return !ignoreDefault && FDefault && !OtherButtonActive();
}

// Rebuilds all four images; a 75 x 23 button gets frames of 73 x 21, leaving one pixel on each
// side for the border.
void TzdXPButton::HookResized()
{
    const int bands = FQuality == bqHigh ? 32 : FQuality == bqMiddle ? 16 : 8;
    const int w = width();
    const int h = height();
    QRandomGenerator &random = DitherRandom();
    const int k = IsSpecialDrawState(true) ? 6 : 2;
    FFace = CreateGradientRect(w - k, h - k, clWhite, 0xE7EBEF, bands, gdTopToBottom, true, random);
    // A white button face is replaced by a grey, since the XP pressed face would otherwise run
    // from white to white.
    const TColor face = ColorToRGB(clBtnFace) == clWhite ? TColor(0xC8D0D4) : ColorToRGB(clBtnFace);
    // In the classic look both ends are the same colour, which makes this a plain fill;
    // PaintClassic uses it as its face in every state.
    FPressedFace = CreateGradientRect(w - 2, h - 2, face, XPLook() ? clWhite : face, bands, gdTopToBottom, true, random);
    FHotFrame = CreateGradientRect(w - 2, h - 2, 0xCEF3FF, 0x0096E7, bands, gdTopToBottom, true, random);
    FFocusFrame = CreateGradientRect(w - 2, h - 2, NewColor(clHighlight, 75), NewColor(clHighlight, 35), bands,
                                     gdTopToBottom, true, random);
}

// The images hold colours and a look resolved when they were built, so a repaint alone would show
// the old ones after a style or theme change.
bool TzdXPButton::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ThemeChange)
        HookResized();
    return TzdCustomButton::event(event);
}

void TzdXPButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (XPLook())
        PaintXP(painter);
    else
        PaintClassic(painter);
    PaintGlyphAndCaption(painter);
}

// Paints in layers from back to front. The window colour shows at the corners outside the rounded
// border, then come the frame, the face, the focus rectangle and the border. Hot wins over focused
// or default when the frame is chosen.
void TzdXPButton::PaintXP(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const bool special = IsSpecialDrawState(false);
    const bool pressed = FHot && FPressed;
    painter.fillRect(rect(), palette().window());
    if (special)
        painter.drawImage(1, 1, FHot ? FHotFrame : FFocusFrame);
    // The pressed face has the size and position of the frames and covers them completely; the
    // normal face moves in by two pixels so that the frame shows.
    if (pressed)
        painter.drawImage(1, 1, FPressedFace);
    else
        painter.drawImage(1 + (special ? 2 : 0), 1 + (special ? 2 : 0), FFace);
    if (FFocused && FShowFocusRect) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(3, 3, w - 7, h - 7);
    }
    painter.setPen(ColorToQColor(0x733C00));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen on the centres of the outermost pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.5, 2.5);
    // A lighter colour on short diagonals softens the four corners of the dark border.
    painter.setPen(ColorToQColor(0xAD967B));
    painter.drawLine(0, 1, 2, 0);
    painter.drawLine(w - 2, 0, w, 2);
    painter.drawLine(0, h - 2, 2, h);
    painter.drawLine(w - 3, h, w, h - 3);
}

// Since the face is the same in every state, the edge lines alone show it: pressing swaps dark and
// light sides, and a special state adds a second line further in.
void TzdXPButton::PaintClassic(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const bool special = IsSpecialDrawState(false);
    const bool pressed = FHot && FPressed;
    painter.fillRect(rect(), palette().window());
    painter.drawImage(1, 1, FPressedFace);
    if (FFocused && FShowFocusRect) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(3, 3, w - 7, h - 7);
    }
    // Draws two sides of a rectangle whose right and bottom are included. The two halves share the
    // top right and bottom left pixels, which take the colour of whichever half is drawn later.
    auto lines = [&painter](TColor color, int x, int y, int right, int bottom, bool topLeft) {
        painter.setPen(ColorToQColor(color));
        if (topLeft) {
            painter.drawLine(x, y, right, y);
            painter.drawLine(x, y, x, bottom);
        } else {
            painter.drawLine(x, bottom, right, bottom);
            painter.drawLine(right, y, right, bottom);
        }
    };
    if (special)
        lines(cl3DLight, 1, 1, w - 2, h - 2, true);
    lines(pressed ? cl3DDkShadow : clBtnHighlight, 0, 0, w - 1, h - 1, true);
    if (pressed)
        lines(clBtnShadow, 1, 1, w - 2, h - 2, true);
    if (special)
        lines(pressed ? clBtnHighlight : clBtnShadow, 1, 1, w - 2, h - 2, false);
    lines(pressed ? clBtnHighlight : special ? cl3DDkShadow : clBtnShadow, 0, 0, w - 1, h - 1, false);
}

// ---- action link --------------------------------------------------------------

void TzdXPButton::SetAction(QAction *action)
{
    if (action == FAction)
        return;
    // Cuts the changed and destroyed connections of the previous action, which could otherwise
    // still overwrite caption and state.
    if (FAction)
        FAction->disconnect(this);
    FAction = action;
    if (!action) {
        // Without an action just the image is dropped; caption, tool tip, enabled and visible
        // state stay as the last action left them.
        TakeActionImage();
        return;
    }
    connect(action, &QAction::changed, this, [this] { ActionChange(); });
    // A destroyed action leaves the button with its own glyph.
    connect(action, &QObject::destroyed, this, [this] { TakeActionImage(); });
    ActionChange();
}

void TzdXPButton::ActionChange()
{
    SetCaption(FAction->text());
    setToolTip(FAction->toolTip());
    setEnabled(FAction->isEnabled());
    // Showing a widget without a parent would open it as a window of its own.
    if (parentWidget())
        setVisible(FAction->isVisible());
    TakeActionImage();
}

// Also the slot for a changed or destroyed list and a destroyed action. Qt clears a QPointer
// before it emits destroyed, so FAction is already null in that last case and the image is given
// up.
void TzdXPButton::TakeActionImage()
{
    TImageList *images = FAction ? ActionImages(FAction) : nullptr;
    // Connecting just when the list differs prevents duplicate connections, as this runs on every
    // change of the action.
    if (images != FActionImages) {
        if (FActionImages)
            FActionImages->disconnect(this);
        FActionImages = images;
        if (images) {
            connect(images, &TImageList::Change, this, [this] { TakeActionImage(); });
            connect(images, &QObject::destroyed, this, [this] { TakeActionImage(); });
        }
    }
    const int index = FAction ? ActionImageIndex(FAction) : -1;
    // Valid indexes run from 0 to Count() - 1; with 5 images, index 5 gives -1 and CurrentGlyph
    // falls back to the button's own glyph.
    FActionImageIndex = images && index >= 0 && index < images->Count() ? index : -1;
    update();
}

// The action is triggered after the dialog result and the clicked handlers. FAction is tested only
// then, so a handler may remove or destroy the action.
void TzdXPButton::Click()
{
    TzdCustomButton::Click();
    if (FAction && FAction->isEnabled())
        FAction->trigger();
}

// A disabled button's single glyph: every pixel a light grey of its brightness.
static QImage XPButtonGreyed(QImage glyph)
{
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor c = glyph.pixelColor(x, y);
            // Maps brightness 0 ... 255 to 96 ... 223, so contrast is halved and black turns grey.
            // Pure red: 255 / 3 = 85, 85 / 2 = 42, plus 96 gives 138. Transparency is kept.
            const int g = ((c.red() + c.green() + c.blue()) / 3) / 2 + 96;
            glyph.setPixelColor(x, y, QColor(g, g, g, c.alpha()));
        }
    return glyph;
}

// An action image comes first and is used whole, regardless of NumGlyphs. Otherwise the glyph is a
// strip of equal parts: 1 normal, 2 disabled, 3 pressed.
QImage TzdXPButton::CurrentGlyph() const
{
    if (FActionImages && FActionImageIndex >= 0 && FActionImageIndex < FActionImages->Count()) {
        const QImage image = FActionImages->Image(FActionImageIndex);
        return isEnabled() ? image : XPButtonGreyed(image);
    }
    if (FGlyph.isNull())
        return {};
    int part = !isEnabled() ? 2 : (FHot && FPressed) ? 3 : 1;
    // A strip without the wanted part shows the first: with two parts, a pressed button uses part
    // 1.
    if (part > FNumGlyphs)
        part = 1;
    // A strip 64 wide with 4 parts gives 16 per part, and the disabled part is copied from x = 16.
    const int glyphWidth = FGlyph.width() / FNumGlyphs;
    const QImage glyph = FGlyph.copy((part - 1) * glyphWidth, 0, glyphWidth, FGlyph.height());
    return !isEnabled() && FNumGlyphs == 1 ? XPButtonGreyed(glyph) : glyph;
}

// Measures the caption with room reserved for the glyph, centres the two as one block, then places
// the glyph next to the moved caption. A pressed button shifts everything by one pixel right and
// down.
void TzdXPButton::PaintGlyphAndCaption(QPainter &painter)
{
    const QImage glyph = CurrentGlyph();
    const int p = (FHot && FPressed) ? 1 : 0;
    TRect textRect{0, 0, width(), height()};
    quint32 flags = DT_END_ELLIPSIS | DT_WORDBREAK | DT_VCENTER | (ShowAccelChar ? 0u : DT_NOPREFIX);
    const int gw = glyph.isNull() ? 0 : glyph.width() + Spacing;
    const int gh = glyph.isNull() ? 0 : glyph.height() + Spacing;
    if (Layout == blGlyphLeft)
        textRect.Left += gw;
    else if (Layout == blGlyphRight) {
        textRect.Left -= gw;
        textRect.Right -= 2 * gw;
        flags |= DT_RIGHT;
    } else if (Layout == blGlyphTop)
        textRect.Top += gh;
    else
        textRect.Top -= gh;
    painter.setFont(font());
    // The added space gives an empty caption, or a lone accelerator mark, something to measure. It
    // is not used for drawing.
    QString caption = text().isEmpty() || (ShowAccelChar && text() == QLatin1String("&")) ? text() + u' ' : text();
    TRect measured = textRect;
    DrawText(painter, caption, measured, flags | DT_CALCRECT);
    // Example for blGlyphLeft, width 75, glyph 16, Spacing 3, text 30: the caption is measured
    // from 19 to 49, dx is 13, so it ends up at 32 to 62 and the glyph at 13, with 13 pixels free
    // on both sides.
    const int dx = (width() - measured.Right) / 2 + p;
    const int dy = (height() - measured.Bottom) / 2 + p;
    measured = {measured.Left + dx, measured.Top + dy, measured.Right + dx, measured.Bottom + dy};
    if (!glyph.isNull()) {
        const int y = (height() - glyph.height()) / 2 + p;
        const int x = (width() - glyph.width()) / 2 + p;
        switch (Layout) {
        case blGlyphLeft: painter.drawImage(measured.Left - glyph.width() - Spacing, y, glyph); break;
        case blGlyphRight: painter.drawImage(measured.Right + Spacing, y, glyph); break;
        case blGlyphTop: painter.drawImage(x, measured.Top - glyph.height() - Spacing, glyph); break;
        case blGlyphBottom: painter.drawImage(x, measured.Bottom + Spacing, glyph); break;
        }
    }
    if (isEnabled()) {
        painter.setPen(palette().buttonText().color());
        DrawText(painter, text(), measured, flags);
        return;
    }
    // A disabled caption looks engraved: a highlight copy one pixel right and down, then the
    // shadow-coloured text over it. The order matters, as the second text must lie on top.
    TRect shadow{measured.Left + 1, measured.Top + 1, measured.Right + 1, measured.Bottom + 1};
    painter.setPen(ColorToQColor(clBtnHighlight));
    DrawText(painter, text(), shadow, flags);
    painter.setPen(ColorToQColor(clBtnShadow));
    DrawText(painter, text(), measured, flags);
}
