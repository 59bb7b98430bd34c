#pragma once
// TzdXPButton: a push button drawn entirely by the library, in an XP look
// (rounded dark-blue border, dithered vertical gradients, an orange frame
// when hot, a highlight frame when focused or default) or a classic 3-D
// look. PaintStyle chooses; psCustom follows the user's setting
// (zdpaintstylesetting.h), read once at start by SetCustomPaintStyle.
//
// TzdCustomButton turns Qt's events into hooks (mouse down, enter, leave,
// focus ...) and keeps the hot, focused and pressed flags: Space acts as a
// mouse press and clicks when released, also after the mouse moved away.
// A click sets the window's modal result (a QDialog's done) when ModalResult
// is set.
//
// An XP button linked to an action (SetAction) shows the action's text, hint,
// enabled and visible state and triggers it when clicked; the action's image
// (zdactionimage.h) is drawn in place of Glyph while its list holds it, and
// a change of that list is followed at once.

#include "base/zdbuttonglyph.h"
#include "base/zdgraphics.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <functional>

class QAction;
class TImageList;

class QRandomGenerator;
class QShortcut;

enum TzdPaintStyle { psAuto, psWinXP, psWin9x, psCustom };
enum TzdQuality { bqLow, bqMiddle, bqHigh }; // 8, 16, 32 gradient bands

// The library-wide custom style (psWinXP until read): "WinXP" gives psWinXP,
// "Win9x" psWin9x, any other text psAuto; a missing value is written "WinXP".
TzdPaintStyle CustomPaintStyleXP();
void SetCustomPaintStyleXP();

// A gradient of bands from start to end colour; with dithering the band
// edges are scattered upwards (or leftwards) by the generator.
QImage CreateGradientRect(int width, int height, TColor startColor, TColor endColor, int bands,
                          TzdGradientDirection direction, bool dithered, QRandomGenerator &random);

class TzdCustomButton : public QAbstractButton {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TzdCustomButton(QWidget *parent = nullptr);

    bool AccelerateAlt = true;
    int ModalResult = 0;
    TNotifyEvent OnMouseEnter, OnMouseLeave;

    bool Hot() const { return FHot; }
    bool Focused() const { return FFocused; }
    bool Pressed() const { return FPressed; }
    // Another library button of the window has the focus.
    bool OtherButtonActive() const;

    // The window's modal result, then the click.
    virtual void Click();
    // Sets the caption; the button redraws (HookTextChanged).
    void SetCaption(const QString &caption);

protected:
    virtual void HookEnabledChanged() { update(); }
    virtual void HookFocusedChanged(bool focused);
    virtual void HookMouseDown();
    virtual void HookMouseEnter();
    virtual void HookMouseLeave();
    virtual void HookMouseMove() {}
    virtual void HookMouseUp();
    virtual void HookParentColorChanged() { update(); }
    virtual void HookResized() {}
    virtual void HookTextChanged() { update(); }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

    bool FHot = false;
    bool FFocused = false;
    bool FPressed = false;
};

class TzdXPButton : public TzdCustomButton {
    Q_OBJECT
public:
    explicit TzdXPButton(QWidget *parent = nullptr);

    TzdPaintStyle PaintStyle() const { return FPaintStyle; }
    // The style in effect: psCustom answers the library-wide style.
    TzdPaintStyle GetPaintStyle() const;
    void SetPaintStyle(TzdPaintStyle style);
    bool XPLook() const;
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool show);
    TzdQuality Quality() const { return FQuality; }
    void SetQuality(TzdQuality quality);
    // Enter in the window clicks a Default button while no other library
    // button has the focus; Escape clicks a Cancel button.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    const QImage &Glyph() const { return FGlyph; }
    void SetGlyph(const QImage &glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count); // 1 ... 4
    TzdButtonLayout Layout = blGlyphLeft;
    int Spacing = 3;
    bool ShowAccelChar = true;

    QAction *Action() const { return FAction; }
    void SetAction(QAction *action);
    // The image index taken from the action; -1 when it has none or its list
    // does not hold it.
    int ActionImageIndexTaken() const { return FActionImageIndex; }
    void Click() override;

    // Hot or focused (or default while no other library button is active,
    // unless ignoreDefault); while pressed: the mouse has left the button.
    bool IsSpecialDrawState(bool ignoreDefault) const;
    // The four gradient bitmaps, built on every size, theme and quality change.
    const QImage &FaceBitmap() const { return FFace; }
    const QImage &PressedFaceBitmap() const { return FPressedFace; }
    const QImage &HotFrameBitmap() const { return FHotFrame; }
    const QImage &FocusFrameBitmap() const { return FFocusFrame; }
    // The generator of the dithering (seeded, so that a look can be tested).
    static QRandomGenerator &DitherRandom();

protected:
    void paintEvent(QPaintEvent *event) override;
    void HookResized() override;
    bool event(QEvent *event) override;

private:
    void PaintXP(QPainter &painter);
    void PaintClassic(QPainter &painter);
    void PaintGlyphAndCaption(QPainter &painter);
    QImage CurrentGlyph() const;
    void ActionChange();
    void TakeActionImage();
    // A dialog key of the window: the button clicks when it can take the focus.
    void DialogKey();

    TzdPaintStyle FPaintStyle = psAuto;
    bool FShowFocusRect = false;
    TzdQuality FQuality = bqLow;
    bool FDefault = false;
    bool FCancel = false;
    QShortcut *FEnterKey = nullptr;
    QShortcut *FReturnKey = nullptr;
    QShortcut *FEscapeKey = nullptr;
    QImage FGlyph;
    int FNumGlyphs = 1;
    QImage FFace, FPressedFace, FHotFrame, FFocusFrame;
    QPointer<QAction> FAction;
    QPointer<TImageList> FActionImages;
    int FActionImageIndex = -1;
};
