#pragma once
// TzdButton: the push button of the program's dialogs. Drawn by itself,
// themed or classic, flat or raised, with a glyph (bitmap or image list),
// an optional drop-down menu part, the standard dialog kinds with German
// captions, three configurable edge styles and a focus rectangle.
//
//   auto *ok = new TzdButton(dialog);
//   ok->SetKind(bkOK);                 // "&OK", default button, result mrOk
//   auto *export_ = new TzdButton(dialog);
//   export_->SetCaption("&Exportieren");
//   export_->OnClick = [this](QObject *) { Export(); };
//
// Clicks reach OnClick (after the window's modal result is set); the Qt
// signal clicked() fires for every click, also for those that open the
// drop-down menu or show help.

#include "base/imagelist.h"
#include "base/zdbuttonglyph.h"
#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>

enum TzdDrawStyle { dsBump, dsEtched, dsRaised, dsSunken, dsOuterRaised, dsOuterLowered };
enum TzdButtonStyle { bstButton, bstDropDown };
// Where a drop-down menu opens below its button.
enum TPopupAlignment { paLeft, paRight, paCenter };

// The modal result of the "Alle" button.
inline constexpr int mrAll = 8;

// Caption and modal result of a kind ("&OK", mrOk; "&Abbrechen", mrCancel;
// ...); custom keeps the caption (empty here) and has none.
QString BitBtnCaption(TBitBtnKind kind);
int BitBtnModalResult(TBitBtnKind kind);

class TzdButton : public QPushButton {
    Q_OBJECT
public:
    explicit TzdButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    bool DrawFocus() const { return FDrawFocus; }
    void SetDrawFocus(bool value);
    bool Flat() const { return isFlat(); }
    void SetFlat(bool value);

    // The button as the dialog's default (Enter) and cancel (Escape) button.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    // The result the window is closed with when the button is clicked
    // (mrNone: the window stays open).
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int value);

    // A kind other than bkCustom lasts while Default, Cancel and ModalResult
    // keep the kind's values and no glyph was set; then it turns custom.
    TBitBtnKind Kind() const;
    // keepCaption: as when a stored form is read, a caption already set
    // stays.
    void SetKind(TBitBtnKind value, bool keepCaption = false);

    const QImage &Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(const QImage &bitmap, TColor fixedTransparentColor = clDefault);
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    TzdButtonLayout Layout() const { return FLayout; }
    void SetLayout(TzdButtonLayout value);
    TTextLayout TextLayout() const { return FTextLayout; }
    void SetTextLayout(TTextLayout value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);
    TzdDrawStyle DrawStyleDefault() const { return FDrawStyles[0]; }
    TzdDrawStyle DrawStyleMouseEnter() const { return FDrawStyles[1]; }
    TzdDrawStyle DrawStyleNormal() const { return FDrawStyles[2]; }
    void SetDrawStyleDefault(TzdDrawStyle value) { SetDrawStyle(0, value); }
    void SetDrawStyleMouseEnter(TzdDrawStyle value) { SetDrawStyle(1, value); }
    void SetDrawStyleNormal(TzdDrawStyle value) { SetDrawStyle(2, value); }
    bool ThemesEnabled() const { return FThemesEnabled; }
    void SetThemesEnabled(bool value);
    // The width follows glyph and caption (CalcSize).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TzdButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TzdButtonStyle value);
    QMenu *DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(QMenu *menu) { FDropdownMenu = menu; }
    TPopupAlignment DropdownAlignment() const { return FDropdownAlignment; }
    void SetDropdownAlignment(TPopupAlignment value) { FDropdownAlignment = value; }
    // The glyph from an image list: NumGlyphs images from ImageIndex on.
    TImageList *ImageList() const { return FImageList; }
    void SetImageList(TImageList *value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    bool MouseInControl() const { return FMouseInControl; }
    bool DroppedDown() const { return FDroppedDown; }

    // With AutoSize: width from glyph and caption, at least 75.
    virtual void CalcSize();
    // Fires OnDropMenuDown and opens the menu below the button.
    virtual void DropMenuDown();
    // DropMenuDown with the button drawn pressed while the menu is open.
    virtual void DropMenuDownEx();
    // What a click does: open the menu, show help, close the window, or set
    // the modal result and fire OnClick.
    virtual void Click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDropMenuDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

    int NeededWidth() const;

private:
    void DrawThemed(QPainter &painter, const QString &caption, TButtonState state);
    void DrawClassic(QPainter &painter, const QString &caption, TButtonState state);
    void DrawFrames(QPainter &painter);
    void DrawDropDownArrow(QPainter &painter);
    void SetDrawStyle(int index, TzdDrawStyle value);
    void UpdateImage();
    void Changed();
    void SetModalResultOfWindow();

    TButtonGlyph FGlyph;
    mutable TBitBtnKind FKind = bkCustom;
    bool FGlyphSetByUser = false;
    bool FDefault = false;
    bool FCancel = false;
    int FCancelShortcut = 0;
    int FModalResult = 0;
    TColor FColor = clBtnFace;
    TColor FFontColor = clBtnText;
    bool FDrawFocus = true;
    TzdButtonLayout FLayout = blGlyphLeft;
    TTextLayout FTextLayout = tlCenter;
    int FMargin = -1;
    int FSpacing = 4;
    bool FShowText = true;
    TzdDrawStyle FDrawStyles[3] = {dsRaised, dsRaised, dsOuterRaised};
    bool FThemesEnabled = true;
    bool FAutoSize = false;
    TzdButtonStyle FButtonStyle = bstButton;
    QPointer<QMenu> FDropdownMenu;
    TPopupAlignment FDropdownAlignment = paLeft;
    QPointer<TImageList> FImageList;
    int FImageIndex = -1;
    bool FMouseInControl = false;
    bool FDroppedDown = false;
    bool FReleasedInArrow = false;
};
