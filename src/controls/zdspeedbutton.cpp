#include "controls/zdspeedbutton.h"

#include "base/picturevisible.h"
#include "base/zdactionimage.h"
#include "base/zddrawedge.h"
#include "base/zdthemeparts.h"
#include "base/zdxputils.h"
#include "controls/zdctrlhelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr TColor clToolBtnHot = 0xC2EEFF;
constexpr TColor clSeparatorVista = 0xD1B499;
constexpr TColor clSeparatorXP = 0x9C9B92;
constexpr TColor clToolBtnSeparator = 0xCB8C6A;
constexpr TColor clFlatDivider = 0xC3CECE;

TColor ToolColour()
{
    switch (GetWindowsScheme()) {
    case wsLunaOlive: return 0x385D3F;
    case wsLunaSilver: return 0x6F4B4B;
    default: return 0x800000;
    }
}

} // namespace

TzdSpeedButton::TzdSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    resize(23, 22);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    FGlyph.OnChange = [this] {
        FGlyphShown = PictureShowsAnything(FGlyph.Glyph());
        update();
    };
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

TzdSpeedButton::~TzdSpeedButton() = default;

void TzdSpeedButton::SetCaption(const QString &value)
{
    setText(value);
    update();
}

void TzdSpeedButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    UpdateExclusive();
}

void TzdSpeedButton::SetGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        SetState(stUp);
    }
    UpdateExclusive();
}

void TzdSpeedButton::SetDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == FDown || (FDown && !FAllowAllUp))
        return;
    FDown = value;
    if (value) {
        SetState(stExclusive);
        UpdateExclusive();
    } else {
        SetState(stUp);
        repaint();
    }
}

void TzdSpeedButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    const auto siblings = parentWidget()->findChildren<TzdSpeedButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TzdSpeedButton *other : siblings)
        if (other != this)
            other->ReceiveGroupChange(this);
}

void TzdSpeedButton::ReceiveGroupChange(TzdSpeedButton *sender)
{
    if (sender->FGroupIndex != FGroupIndex)
        return;
    if (sender->FDown && FDown) {
        FDown = false;
        SetState(stUp);
    }
    FAllowAllUp = sender->FAllowAllUp;
}

void TzdSpeedButton::SetFlat(bool value)
{
    FFlat = value;
    update();
}

void TzdSpeedButton::SetColor(TColor value)
{
    FColor = value;
    update();
}

void TzdSpeedButton::SetFontColor(TColor value)
{
    if (value == FFontColor)
        return;
    FFontColor = value;
    update();
}

void TzdSpeedButton::SetDrawStyle(TzdBtnDrawStyle value)
{
    FDrawStyle = value;
    update();
}

void TzdSpeedButton::SetTransparent(bool value)
{
    FTransparent = value;
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TzdSpeedButton::SetShowText(bool value)
{
    FShowText = value;
    update();
}

void TzdSpeedButton::SetLayout(TzdButtonLayout value)
{
    FLayout = value;
    update();
}

void TzdSpeedButton::SetTextLayout(TTextLayout value)
{
    FTextLayout = value;
    update();
}

void TzdSpeedButton::SetMargin(int value)
{
    if (value < -1 || value == FMargin)
        return;
    FMargin = value;
    update();
}

void TzdSpeedButton::SetSpacing(int value)
{
    FSpacing = value;
    update();
}

void TzdSpeedButton::SetSeparators(TzdSeparators value)
{
    FSeparators = value;
    update();
}

void TzdSpeedButton::SetAutoSize(bool value)
{
    FAutoSize = value;
    CalcSize();
    update();
}

void TzdSpeedButton::SetCaptionAdjust(bool value)
{
    FCaptionAdjust = value;
    update();
}

void TzdSpeedButton::SetButtonStyle(TzdButtonStyle value)
{
    FButtonStyle = value;
    update();
}

void TzdSpeedButton::SetGlyph(const QImage &bitmap)
{
    FGlyph.SetGlyph(bitmap);
    update();
}

void TzdSpeedButton::SetNumGlyphs(int value)
{
    value = qBound(1, value, 4);
    if (value == FGlyph.NumGlyphs())
        return;
    FGlyph.SetNumGlyphs(value);
    UpdateImage();
}

void TzdSpeedButton::SetImageList(TImageList *value)
{
    if (value == FImageList)
        return;
    if (FImageList)
        FImageList->disconnect(this);
    FImageList = value;
    if (value)
        connect(value, &TImageList::Change, this, [this] { UpdateImage(); });
    UpdateImage();
}

void TzdSpeedButton::SetImageIndex(int value)
{
    if (value == FImageIndex)
        return;
    FImageIndex = value;
    UpdateImage();
}

void TzdSpeedButton::UpdateImage()
{
    if (FImageList && FImageIndex >= 0 && FImageIndex <= qMin(255, FImageList->Count() - 1)) {
        const int count = FGlyph.NumGlyphs();
        FGlyph.SetGlyph(ImageListGlyphStrip(*FImageList, FImageIndex, count), clFuchsia);
        FGlyph.SetNumGlyphs(count);
    }
    update();
}

void TzdSpeedButton::SetState(TButtonState state)
{
    if (state == FState)
        return;
    FState = state;
    update();
}

// ---- clicks ---------------------------------------------------------------

void TzdSpeedButton::Click()
{
    if (FButtonStyle != bstDropDown && FDropdownMenu) {
        DropMenuDownEx();
        return;
    }
    DoVirtualUnfocus();
    if (OnClick)
        OnClick(this);
    else if (FAction)
        FAction->trigger();
}

// ---- action link --------------------------------------------------------------

void TzdSpeedButton::SetAction(QAction *action)
{
    if (action == FAction)
        return;
    if (FAction)
        FAction->disconnect(this);
    FAction = action;
    if (!action)
        return;
    FActionChecked = action->isChecked();
    FActionImageIndex = -1;
    connect(action, &QAction::changed, this, [this] { ActionChange(); });
    ActionChange();
}

void TzdSpeedButton::SetUseButtonGlyph(bool value)
{
    if (value == FUseButtonGlyph)
        return;
    FUseButtonGlyph = value;
    if (FAction)
        ActionChange();
}

void TzdSpeedButton::ActionChange()
{
    SetCaption(FAction->text());
    setToolTip(FAction->toolTip());
    setEnabled(FAction->isEnabled());
    if (parentWidget())
        setVisible(FAction->isVisible());
    // The checked state is linked only while action and button agree.
    const bool checked = FAction->isChecked();
    if (checked != FActionChecked && FGroupIndex != 0 && FActionChecked == FDown)
        SetDown(checked);
    FActionChecked = checked;
    TImageList *images = ActionImages(FAction);
    const int index = ActionImageIndex(FAction);
    // A button showing the action's image follows a new index.
    const bool imageLinked = images && images == FImageList && FImageIndex == FActionImageIndex;
    FActionImageIndex = index;
    if (imageLinked) {
        SetImageIndex(index);
        return;
    }
    if (FUseButtonGlyph && !FGlyph.Glyph().isNull())
        return;
    if (images && images->Count() > 0 && index >= 0 && index < images->Count() && images != FImageList) {
        FImageIndex = index;
        SetImageList(images);
    }
}

void TzdSpeedButton::DoVirtualUnfocus()
{
    if (!FVirtualUnfocus)
        return;
    QWidget *active = window() ? window()->focusWidget() : nullptr;
    if (active && active != this)
        SendExitEnter(active);
}

void TzdSpeedButton::MiddleClick()
{
    if (!OnMiddleClick)
        return;
    DoVirtualUnfocus();
    OnMiddleClick(this);
}

void TzdSpeedButton::DropMenuDown()
{
    DoVirtualUnfocus();
    if (OnDropMenuDown)
        OnDropMenuDown(this);
    if (!FDropdownMenu || !parentWidget())
        return;
    QPoint at(0, height() - 1);
    if (FDropdownAlignment == paRight)
        at.setX(width());
    else if (FDropdownAlignment == paCenter)
        at.setX(width() / 2 - 1);
    FMenuOpen = true;
    connect(FDropdownMenu, &QMenu::aboutToHide, this, [this] {
        FMenuOpen = false;
        if (FDropdownMenu)
            FDropdownMenu->disconnect(this);
        FTracking = false;
        if (!FDown) {
            FMouseInControl = rect().contains(mapFromGlobal(QCursor::pos()));
            SetState(stUp);
        }
    });
    FDropdownMenu->popup(mapToGlobal(at));
}

void TzdSpeedButton::DropMenuDownEx()
{
    if (!FDown) {
        FMouseInControl = true;
        SetState(stDown);
    }
    DropMenuDown();
    if (!FMenuOpen && !FDown)
        SetState(stUp);
}

void TzdSpeedButton::nextCheckState()
{
    // The click of a group's button toggles its down state (SetDown keeps a
    // down button without AllowAllUp down).
    if (FGroupIndex != 0)
        SetDown(!FDown);
}

bool TzdSpeedButton::hitButton(const QPoint &pos) const
{
    return Inside(pos);
}

// ---- mouse ------------------------------------------------------------------

bool TzdSpeedButton::Inside(const QPoint &pos) const
{
    return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
}

bool TzdSpeedButton::InDropPart(const QPoint &pos) const
{
    return Inside(pos) && pos.x() >= width() - SpeedButtonDropPartWidth;
}

void TzdSpeedButton::mousePressEvent(QMouseEvent *event)
{
    const bool acts = event->button() == Qt::LeftButton || (event->button() == Qt::MiddleButton && OnMiddleClick);
    if (!isEnabled() || !acts)
        return;
    if (!FDown)
        SetState(stDown);
    FTracking = true;
}

void TzdSpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!FTracking)
        return;
    const TButtonState state = FDown ? stExclusive : (Inside(event->position().toPoint()) ? stDown : stUp);
    SetState(state);
}

void TzdSpeedButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!FTracking)
        return;
    FTracking = false;
    const QPoint pos = event->position().toPoint();
    const bool inside = Inside(pos);
    bool click = event->button() == Qt::LeftButton && inside;
    bool menu = false;
    if (click && FButtonStyle == bstButton && FDropdownMenu) {
        menu = true;
        click = false;
    } else if (click && FButtonStyle == bstDropDown && InDropPart(pos)) {
        menu = true;
        click = false;
    }
    const bool middle = event->button() == Qt::MiddleButton && inside && OnMiddleClick;
    if (FGroupIndex == 0)
        SetState(stUp);
    else if (!click)
        SetState(FDown ? stExclusive : stUp);
    if (menu)
        DropMenuDown();
    else if (click)
        QAbstractButton::click(); // the group toggle, then Click
    else if (middle)
        MiddleClick();
    if (FGroupIndex != 0 && !menu)
        SetState(FDown ? stExclusive : stUp);
}

void TzdSpeedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click presses the button again.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && FDown && OnDblClick)
        OnDblClick(this);
}

void TzdSpeedButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (!isEnabled() || FMouseInControl)
        return;
    FMouseInControl = true;
    update();
}

void TzdSpeedButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (!FMouseInControl || FTracking)
        return;
    FMouseInControl = false;
    update();
}

void TzdSpeedButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            FTracking = false;
            FMouseInControl = false;
        }
        repaint();
    }
}

// ---- size -------------------------------------------------------------------

int TzdSpeedButton::GlyphWidth() const
{
    if (FGlyph.Glyph().isNull())
        return 0;
    return FGlyph.Glyph().width() / FGlyph.NumGlyphs();
}

void TzdSpeedButton::CalcSize()
{
    if (!FAutoSize)
        return;
    const int separators = (FSeparators.testFlag(spLeft) ? 1 : 0) + (FSeparators.testFlag(spRight) ? 1 : 0);
    const int minimum = qMax((FButtonStyle == bstDropDown ? 39 : 23) + 2 * separators, minimumWidth());
    const bool vertical = FLayout == blGlyphTop || FLayout == blGlyphBottom;
    int w = 0;
    if (!(FShowText && text().isEmpty() && vertical) && GlyphWidth() > 0)
        w = GlyphWidth() + 2 * qMax(FMargin, 2);
    if (FShowText && !text().isEmpty()) {
        w = w == 0 ? 4 : w + FSpacing;
        w += 2 * separators;
        TRect extent{};
        CalcTextRect(font(), text(), extent, DT_SINGLELINE | DT_CALCRECT);
        w += extent.Right + 3;
    }
    if (FButtonStyle == bstDropDown)
        w += 16;
    const int width = qMax(minimum, w);
    if (width != this->width())
        resize(width, height());
}

QString TzdSpeedButton::CalcCaptionLength(const QString &caption) const
{
    int available = width() - 2;
    if ((FLayout == blGlyphLeft || FLayout == blGlyphRight) && GlyphWidth() > 0)
        available -= GlyphWidth() + 2 * qMax(FMargin, 2);
    if (FSeparators.testFlag(spLeft))
        available -= 4;
    if (FSeparators.testFlag(spRight))
        available -= 4;
    if (FButtonStyle == bstDropDown)
        available -= 16;
    const auto widthOf = [this](const QString &text) {
        TRect extent{};
        CalcTextRect(font(), text, extent, DT_SINGLELINE | DT_CALCRECT);
        return extent.Right;
    };
    if (widthOf(caption) <= available)
        return caption;
    QString shortened = caption;
    while (!shortened.isEmpty() && widthOf(shortened + QStringLiteral("...")) > available)
        shortened.chop(1);
    return shortened + QStringLiteral("...");
}

QSize TzdSpeedButton::sizeHint() const
{
    return size();
}

// ---- painting ---------------------------------------------------------------

void TzdSpeedButton::paintEvent(QPaintEvent *)
{
    TButtonState state = FState;
    if (!isEnabled())
        state = stDisabled;
    else if (state == stDisabled)
        state = FDown && FGroupIndex != 0 ? stExclusive : stUp;
    if (FAutoSize)
        CalcSize();
    // A picture the desktop's style drew empty leaves the caption to say what the button does.
    QString caption = FShowText || !FGlyphShown ? text() : QString();
    if (FCaptionAdjust && !FAutoSize)
        caption = CalcCaptionLength(caption);
    QPainter painter(this);
    painter.setFont(font());
    const bool defaultFlat = FFlat && FTransparent && !IsDownState(state) && !FMouseInControl && !FDown;
    if (FDrawStyle == bdsThemed && ThemesEnabled() && !defaultFlat)
        DrawThemed(painter, caption, state);
    else
        DrawClassic(painter, caption, state);
}

void TzdSpeedButton::DrawSeparators(QPainter &painter, TRect &rect, TColor darkColor)
{
    const auto pair = [&](int x) {
        painter.setPen(ColorToQColor(darkColor));
        DrawLine(painter, x, 1, x, rect.Bottom - 1);
        painter.setPen(ColorToQColor(clBtnHighlight));
        DrawLine(painter, x + 1, 1, x + 1, rect.Bottom - 1);
    };
    if (FSeparators.testFlag(spLeft)) {
        pair(rect.Left);
        rect.Left += 2;
    }
    if (FSeparators.testFlag(spRight)) {
        pair(rect.Right - 2);
        rect.Right -= 2;
    }
}

void TzdSpeedButton::DrawThemed(QPainter &painter, const QString &caption, TButtonState state)
{
    TPushButtonState part = PBS_NORMAL;
    if (state == stDisabled)
        part = PBS_DISABLED;
    else if (FDown)
        part = FMouseInControl ? PBS_HOT : PBS_PRESSED;
    else if (IsDownState(state))
        part = PBS_PRESSED;
    else if (FMouseInControl)
        part = PBS_HOT;
    TRect rect{0, 0, width(), height()};
    // An opaque button paints its whole face: the theme draws only the states it shows.
    if (!FTransparent)
        painter.fillRect(ToQRect(rect), ColorToQColor(FColor));
    DrawSeparators(painter, rect, GetWindowsScheme() > wsLunaSilver ? clSeparatorVista : clSeparatorXP);
    QPoint offset(FSeparators.testFlag(spLeft) ? 1 : 0, 0);
    TRect content;
    if (FFlat || FDown) {
        TToolBarButtonState toolBar = TS_NORMAL;
        switch (part) {
        case PBS_HOT: toolBar = FDown ? TS_HOTCHECKED : TS_HOT; break;
        case PBS_PRESSED: toolBar = FDown ? TS_CHECKED : TS_PRESSED; break;
        case PBS_DISABLED: toolBar = TS_DISABLED; break;
        default: break;
        }
        DrawThemedToolBarButton(painter, rect, toolBar);
        content = ThemedToolBarButtonContentRect(rect);
    } else {
        DrawThemedPushButton(painter, rect, part);
        content = ThemedPushButtonContentRect(rect);
    }
    TColor textColour = isEnabled() ? FFontColor : clGrayText;
    if (part == PBS_PRESSED || FDown) {
        if (part == PBS_PRESSED && FFlat && !FDown)
            textColour = clHighlightText;
        offset.rx() += 1;
    }
    if (FButtonStyle == bstDropDown)
        content.Right = qMin(content.Right, width() - 16);
    painter.setPen(ColorToQColor(textColour));
    painter.setBrush(Qt::NoBrush);
    FGlyph.Draw(painter, content, offset, caption, FLayout, FMargin, FSpacing, state, true, 0, true, FTextLayout);
    if (FButtonStyle == bstDropDown)
        DrawDropDownArrow(painter, (FFlat ? 10 : 11) + (FSeparators.testFlag(spRight) ? 2 : 0), state);
}

void TzdSpeedButton::DrawClassic(QPainter &painter, const QString &caption, TButtonState state)
{
    TRect rect{0, 0, width(), height()};
    DrawSeparators(painter, rect, FDrawStyle == bdsToolBtn ? clToolBtnSeparator : clBtnShadow);
    const bool pressed = IsDownState(state);
    const bool hot = FMouseInControl && isEnabled();
    const bool toolHot = FDrawStyle == bdsToolBtn && FMouseInControl;
    const auto fillInside = [&](TColor colour) {
        if (!FTransparent || colour != FColor)
            painter.fillRect(ToQRect(TRect{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1}),
                             ColorToQColor(colour));
    };
    if (FFlat) {
        if (pressed || hot) {
            if (toolHot) {
                painter.setPen(ColorToQColor(ToolColour()));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(ToQRect(rect).adjusted(0, 0, -1, -1));
                fillInside(clToolBtnHot);
            } else {
                TRect edge = rect;
                DrawEdge(painter, edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
                fillInside(FColor);
            }
        } else if (!FTransparent) {
            painter.fillRect(ToQRect(rect), ColorToQColor(FColor));
        }
    } else {
        TRect edge = rect;
        DrawEdge(painter, edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE);
        fillInside(toolHot && !pressed ? clToolBtnHot : FColor);
    }
    TRect inner{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    if (state == stExclusive && !(FFlat && FMouseInControl)) {
        QBrush checker(ColorToQColor(FDrawStyle == bdsToolBtn ? 0x66B9FF : clBtnHighlight), Qt::Dense4Pattern);
        painter.fillRect(ToQRect(inner), ColorToQColor(clBtnFace));
        painter.fillRect(ToQRect(inner), checker);
    }
    const QPoint offset = pressed ? QPoint(1, 1) : QPoint(0, 0);
    if (FButtonStyle == bstDropDown)
        inner.Right = qMin(inner.Right, width() - 16);
    painter.setPen(ColorToQColor(isEnabled() ? FFontColor : clGrayText));
    painter.setBrush(ColorToQColor(toolHot ? clToolBtnHot : FColor));
    FGlyph.Draw(painter, inner, offset, caption, FLayout, FMargin, FSpacing, state,
                FTransparent || state == stExclusive, 0, false, FTextLayout);
    if (FButtonStyle == bstDropDown)
        DrawDropDownArrow(painter, (FFlat ? 9 : 10) + (FSeparators.testFlag(spRight) ? 2 : 0), state);
}

void TzdSpeedButton::DrawDropDownArrow(QPainter &painter, int x, TButtonState state)
{
    const int cw = width();
    const int ch2 = height() / 2;
    const int y = IsDownState(state) ? 2 : 4;
    painter.setPen(ColorToQColor(state == stDisabled ? cl3DDkShadow : clBtnText));
    DrawLine(painter, cw - x, ch2 - y, cw - x + 5, ch2 - y);
    DrawLine(painter, cw - x + 1, ch2 - y + 1, cw - x + 4, ch2 - y + 1);
    DrawLine(painter, cw - x + 2, ch2 - y + 2, cw - x + 3, ch2 - y + 2);
    if (!FMouseInControl)
        return;
    const int shift = FSeparators.testFlag(spRight) ? 2 : 0;
    const int y1 = FFlat ? 1 : 4;
    const bool down = IsDownState(state);
    const TColor upColour = FFlat ? clFlatDivider : clBtnShadow;
    painter.setPen(ColorToQColor(FDrawStyle == bdsToolBtn ? ToolColour() : (down ? clBtnHighlight : upColour)));
    DrawLine(painter, cw - 15 - shift, y1, cw - 15 - shift, height() - y1);
    if (FDrawStyle == bdsToolBtn)
        return;
    const int y2 = FFlat ? 2 : 4;
    painter.setPen(ColorToQColor(down ? upColour : clBtnHighlight));
    DrawLine(painter, cw - 14 - shift, y2, cw - 14 - shift, height() - y2);
}
