#pragma once
// TzdSpeedButton: the tool-bar button of the forms. A graphic button drawn
// by itself (themed, flat or raised classic, or the light-blue tool-button
// look) with a glyph (bitmap or image list) and an optional caption. It can
// stay down in a group, open a drop-down menu, and, when clicked, make the
// focused edit of its window commit its value without taking the focus.
//
//   auto *net = new TzdSpeedButton(panel);
//   net->SetCaption("Netto");
//   net->SetGroupIndex(1);
//   net->SetDown(true);             // releases the other buttons of group 1
//   net->OnClick = [this](QObject *) { PriceKindChanged(); };
//
// Groups: buttons of one parent with the same group index above 0; at most
// one is down. A click presses a button of a group; clicking the down button
// again releases it only where the group allows all buttons up (AllowAllUp
// is shared by the group). A button of group 0 never stays down.
//
// Clicks: a release inside the button after a press on it. A button with a
// drop-down menu (bstButton) opens the menu instead of clicking; bstDropDown
// opens it only for a release in its right 15 pixels. With VirtualUnfocus
// the focused control of the window gets focus-out and focus-in before
// OnClick, so that a data-aware editor writes its value and keeps the focus.
// click() (as from code or a shortcut) runs the same path as a mouse click.
//
// Actions: a button linked to an action (SetAction) shows its text, hint,
// enabled and visible state; a click triggers the action unless OnClick is
// set. A grouped button follows the action's checked state while the two
// agree. The action's image (zdactionimage.h) becomes the button's image
// list and index unless UseButtonGlyph is on and the button has a glyph.

#include "base/controltypes.h"
#include "base/imagelist.h"
#include "base/zdbuttonglyph.h"
#include "base/zdgraphics.h"
#include "controls/zdbuttons.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPointer>


enum TzdBtnDrawStyle { bdsDefault, bdsThemed, bdsToolBtn };
enum TzdSeparator { spLeft = 0x1, spRight = 0x2 };
Q_DECLARE_FLAGS(TzdSeparators, TzdSeparator)
Q_DECLARE_OPERATORS_FOR_FLAGS(TzdSeparators)

// The drop part of a bstDropDown button, counted from the right edge.
inline constexpr int SpeedButtonDropPartWidth = 15;

class TzdSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TzdSpeedButton(QWidget *parent = nullptr);
    ~TzdSpeedButton() override;

    QString Caption() const { return text(); }
    void SetCaption(const QString &value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    bool Down() const { return FDown; }
    // Ignored for group 0 (always up) and for releasing the down button of a
    // group without AllowAllUp; going down releases the group's others.
    void SetDown(bool value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // The caption's colour while the button is enabled.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    TzdBtnDrawStyle DrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TzdBtnDrawStyle value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // Off: the caption shows only while the glyph shows nothing (a picture
    // a desktop's style drew empty), so the button never stands blank.
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);
    // Older name of ShowText.
    bool ShowCaption() const { return FShowText; }
    void SetShowCaption(bool value) { SetShowText(value); }
    TzdButtonLayout Layout() const { return FLayout; }
    void SetLayout(TzdButtonLayout value);
    TTextLayout TextLayout() const { return FTextLayout; }
    void SetTextLayout(TTextLayout value);
    int Margin() const { return FMargin; }
    // Values below -1 are ignored.
    void SetMargin(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    TzdSeparators Separators() const { return FSeparators; }
    void SetSeparators(TzdSeparators value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool CaptionAdjust() const { return FCaptionAdjust; }
    void SetCaptionAdjust(bool value);
    bool VirtualUnfocus() const { return FVirtualUnfocus; }
    void SetVirtualUnfocus(bool value) { FVirtualUnfocus = value; }
    TzdButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TzdButtonStyle value);
    QMenu *DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(QMenu *menu) { FDropdownMenu = menu; }
    TPopupAlignment DropdownAlignment() const { return FDropdownAlignment; }
    void SetDropdownAlignment(TPopupAlignment value) { FDropdownAlignment = value; }

    virtual QImage GetGlyph() const { return FGlyph.Glyph(); }
    virtual void SetGlyph(const QImage &bitmap);
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    // 1 to 4; larger values become 4.
    void SetNumGlyphs(int value);
    TImageList *ImageList() const { return FImageList; }
    void SetImageList(TImageList *value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    QAction *Action() const { return FAction; }
    void SetAction(QAction *action);
    bool UseButtonGlyph() const { return FUseButtonGlyph; }
    void SetUseButtonGlyph(bool value);

    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    bool Tracking() const { return FTracking; }

    // A click: opens the menu of a bstButton button that has one, else
    // VirtualUnfocus and OnClick.
    virtual void Click();
    virtual void DoVirtualUnfocus();
    virtual void MiddleClick();
    // OnDropMenuDown, then the menu below the button (not blocking).
    virtual void DropMenuDown();
    // DropMenuDown with the button drawn pressed while the menu is open.
    virtual void DropMenuDownEx();
    // With AutoSize: the width from glyph, caption and separators.
    virtual void CalcSize();
    // With CaptionAdjust: the caption shortened with "..." to fit.
    virtual QString CalcCaptionLength(const QString &caption) const;
    // Takes over what the linked action shows.
    virtual void ActionChange();

    QSize sizeHint() const override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMiddleClick;
    TNotifyEvent OnDropMenuDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

    // The glyph object, for descendants that show a glyph of their own.
    TButtonGlyph &GlyphObject() { return FGlyph; }
    // Inside the client area (the bottom row counts as inside).
    bool Inside(const QPoint &pos) const;
    bool InDropPart(const QPoint &pos) const;
    void SetState(TButtonState state);

private:
    void UpdateExclusive();
    void ReceiveGroupChange(TzdSpeedButton *sender);
    void UpdateImage();
    int GlyphWidth() const;
    void DrawThemed(QPainter &painter, const QString &caption, TButtonState state);
    void DrawClassic(QPainter &painter, const QString &caption, TButtonState state);
    void DrawSeparators(QPainter &painter, TRect &rect, TColor darkColor);
    void DrawDropDownArrow(QPainter &painter, int x, TButtonState state);
    bool IsDownState(TButtonState state) const { return state == stDown || state == stExclusive; }

    TButtonGlyph FGlyph;
    bool FAllowAllUp = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FFlat = false;
    TColor FColor = clBtnFace;
    TColor FFontColor = clBtnText;
    TzdBtnDrawStyle FDrawStyle = bdsThemed;
    bool FTransparent = true;
    bool FShowText = true;
    // The glyph holds a picture (not empty, not all transparent).
    bool FGlyphShown = false;
    TzdButtonLayout FLayout = blGlyphLeft;
    TTextLayout FTextLayout = tlCenter;
    int FMargin = -1;
    int FSpacing = 4;
    TzdSeparators FSeparators;
    bool FAutoSize = false;
    bool FCaptionAdjust = false;
    bool FVirtualUnfocus = true;
    TzdButtonStyle FButtonStyle = bstButton;
    QPointer<QMenu> FDropdownMenu;
    TPopupAlignment FDropdownAlignment = paLeft;
    QPointer<TImageList> FImageList;
    int FImageIndex = -1;
    TButtonState FState = stUp;
    bool FMouseInControl = false;
    bool FTracking = false;
    bool FMenuOpen = false;
    QPointer<QAction> FAction;
    bool FActionChecked = false; // the action's checked state last taken over
    int FActionImageIndex = -1;  // the action's image index last taken over
    bool FUseButtonGlyph = true;
};
