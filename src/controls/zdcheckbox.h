#pragma once
// TzdCheckBox: the library's check box and radio button. It paints its box
// from the picture strips (zdres.h) — classic, flat, XP or Vista look, in
// several styles — and has a read-only mode, keys for set and clear, and
// radio groups among the controls of one parent.
//
//   auto *cash = new TzdCheckBox(page);
//   cash->SetCheckType(ctRadioButton);  // group 1, a checked one stays checked
//   cash->SetCaption("&Bar");
//   cash->OnClick = [this](QObject *) { PaymentChanged(); };
//
// Keys: Space toggles, "+" sets and "-" clears the mark. OnClick fires
// once per user click and whenever SetChecked changes the mark.

#include "base/types.h"
#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QImage>
#include <QWidget>

enum TzdCheckType { ctCheckBox, ctRadioButton };
enum TzdCheckBoxState { cbsUnchecked, cbsChecked, cbsGrayed };
// taRightJustify: box left, caption right; taLeftJustify: caption left, box
// at the right edge.
using TzdCbxAlignment = TAlignment;

class TzdCustomCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TzdCbxAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TzdCbxAlignment value);
    TzdCheckType CheckType() const { return FCheckType; }
    void SetCheckType(TzdCheckType value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // User actions do not change the mark; with ReadOnlyBeep they beep.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool ReadOnlyBeep() const { return FReadOnlyBeep; }
    void SetReadOnlyBeep(bool value) { FReadOnlyBeep = value; }
    // The XP or Vista strips while a visual style is active.
    bool Themed() const { return FThemed; }
    void SetThemed(bool value);
    // The flat strips when not themed.
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // Kept for the forms; the drawing does not use it.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    // 1-based style of the strip; values outside it become 1.
    int Style() const { return FStyle; }
    void SetStyle(int value);
    bool Checked() const { return FChecked; }
    virtual void SetChecked(bool value);
    // Radio group among the parent's controls (0: none).
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value) { FGroupIndex = value; }
    // A checked member of a group may be unchecked.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    // Own pictures in place of the strip (GlyphChecked decides).
    const QImage &GlyphChecked() const { return FGlyphChecked; }
    void SetGlyphChecked(const QImage &value);
    const QImage &GlyphUnChecked() const { return FGlyphUnChecked; }
    void SetGlyphUnChecked(const QImage &value);
    // Grayed for a disabled box, else by the mark.
    virtual TzdCheckBoxState State() const;
    virtual void SetState(TzdCheckBoxState value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool value);
    bool Hot() const { return FHot; }

    // The strip the box is painted from.
    virtual const QImage &GetDrawingBitmap() const;
    virtual QString GetCaptionText() const;
    // Sets the mark as a user action: refused (with the beep) when read-only.
    virtual void ClickCheck(bool value);
    // Checked becomes unchecked, unchecked or grayed checked; not when
    // read-only.
    virtual void Toggle();
    // A user click: toggles unless read-only, then OnClick.
    virtual void Click();

    // With AutoSize: box and caption decide the size.
    void CalcSize();
    // The width at which neither the caption nor its focus rectangle reaches
    // the right edge; the focus rectangle reaches a few pixels beyond the
    // AutoSize width.
    int WidthWithFocusFrame() const;
    // The caption's extent (wrapped within half the screen width) plus one
    // pixel; empty without caption.
    TRect CalcTextRect() const;
    // The cell of the style: 0 unchecked, 1 checked, 2 and 3 disabled, 4 and
    // 5 hot (also when focused without caption).
    virtual int GetImageIndex() const;

    QSize sizeHint() const override;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSize BoxSize(int emptyWidth, int emptyHeight) const;
    QSize CalculatedSize() const;
    QImage BoxPicture() const;
    void DrawCaption(QPainter &painter, int boxWidth);
    void DrawFocus(QPainter &painter, int boxWidth, const TRect &textRect);
    void UpdateExclusive();
    void RefuseReadOnly();
    void FireClick();
    void UpdateAccelerator();

    QString FCaption;
    bool FAutoSize = true;
    TzdCbxAlignment FAlignment = taRightJustify;
    TzdCheckType FCheckType = ctCheckBox;
    bool FTransparent = false;
    bool FReadOnly = false;
    bool FReadOnlyBeep = false;
    bool FThemed = true;
    bool FFlat = true;
    TTextLayout FLayout = tlCenter;
    int FStyle = 1;
    bool FChecked = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = true;
    QImage FGlyphChecked;
    QImage FGlyphUnChecked;
    TColor FColor = clBtnFace;
    TColor FFontColor = clWindowText;
    bool FHot = false;
    bool FClickEvent = true; // off while a user click changes the mark
    bool FPressed = false;
    bool FDoubleClicked = false;
    int FShortcutId = 0;
};

class TzdCheckBox : public TzdCustomCheckBox {
    Q_OBJECT
public:
    using TzdCustomCheckBox::TzdCustomCheckBox;
};
