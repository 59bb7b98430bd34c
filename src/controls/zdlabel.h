#pragma once
// The library's static text: TzdLabel draws its caption with optional word
// wrap, vertical layout, an end, word or path ellipsis, a one-colour drop
// shadow, rotation by 90 or 180 degrees and an embossed look when disabled.
// TzdHotLabel, the clickable link text of the coloured side bars, takes a
// hot colour and hot font styles while the mouse is over it.
//
//   auto *link = new TzdHotLabel(sideBar);
//   link->SetCaption("Neue Adresse");
//   link->SetFontColor(clWhite);
//   link->OnClick = [this](QObject *) { NewAddress(); };

#include "base/types.h"
#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QPointer>
#include <QWidget>

class QPainter;

enum TzdAngle { ang0, ang90, ang180 };
enum TzdShadowPosition { spNone, spLeftTop, spLeftBottom, spRightBottom, spRightTop };
enum TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };

// Draws text in rect with DrawText, first in the shadow colour at the
// shadow's offset (also without a shadow position, then in place), then in
// the painter's pen colour. Answers in rect the union of both rectangles;
// with DT_CALCRECT that is the size including the shadow.
void DrawShadowText(QPainter &painter, const QString &text, TzdShadowPosition shadowPos, TColor shadowColor,
                    int shadowSize, quint32 flags, TRect &rect);

// A wrapped text cut before its last word, again and again, with "..."
// behind it, until it fits maxHeight (or one line) in rect less the width of
// "..."; empty when no word is left. flags are those of DrawText.
QString ShortenToHeight(QPainter &painter, const QString &text, const TRect &rect, int maxHeight, quint32 flags);

class TzdCustomLabel : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomLabel(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TzdAngle Angle() const { return FAngle; }
    void SetAngle(TzdAngle value);
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool value);
    TEllipsisPosition EllipsisPosition() const { return FEllipsisPosition; }
    void SetEllipsisPosition(TEllipsisPosition value);
    // The control that the caption's accelerator focuses; cleared when that
    // control is destroyed.
    QWidget *FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget *value) { FFocusControl = value; }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    // The active size while a shadow position is set, else the size the
    // next position will take.
    int ShadowSize() const;
    void SetShadowSize(int value);
    TzdShadowPosition ShadowPos() const { return FShadowPos; }
    void SetShadowPos(TzdShadowPosition value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // Background when not transparent.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);

    QSize sizeHint() const override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

protected:
    virtual void DoDrawText(QPainter &painter, TRect &rect, quint32 flags);
    virtual void DoDrawAngleText(QPainter &painter, quint32 flags);
    virtual TColor GetDefaultFontColor() const;
    virtual TFontStyles GetDefaultFontStyle() const;
    virtual QString GetLabelText() const;
    // Fire OnMouseEnter and OnMouseLeave.
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    // With AutoSize: the size of the caption; right-aligned labels keep
    // their right edge.
    virtual void AdjustBounds();
    // The caption's accelerator was typed.
    virtual void DialogChar();

    // The flags of the alignment and word wrap.
    quint32 TextFlags() const;
    // The text as drawn, or as measured (an empty text measures as a space).
    QString TextToDraw(quint32 flags) const;
    bool MouseInControl() const { return FMouseInControl; }
    // The mouse is inside when the label is enabled, under the cursor and
    // the program is the active one; a change fires the events.
    void RecheckMouseInside();

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSize MeasuredSize();
    QSize AngleTextSize() const;
    QPoint AngleTextOrigin(QSize textSize) const;
    void UpdateAccelerator();

    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    TzdAngle FAngle = ang0;
    bool FAutoSize = true;
    bool FLeftButtonDown = false;
    bool FMouseInControl = false;
    bool FShowAccelChar = true;
    bool FWordWrap = false;
    TEllipsisPosition FEllipsisPosition = epNone;
    QPointer<QWidget> FFocusControl;
    int FRememberedShadowSize = 1;
    int FActiveShadowSize = 0;
    TTextLayout FLayout = tlTop;
    TColor FShadowColor = clBtnHighlight;
    TzdShadowPosition FShadowPos = spNone;
    bool FTransparent = true;
    TColor FColor = clBtnFace;
    TColor FFontColor = clWindowText;
    int FShortcutId = 0;
};

class TzdLabel : public TzdCustomLabel {
    Q_OBJECT
public:
    using TzdCustomLabel::TzdCustomLabel;
};

class TzdHotLabel : public TzdCustomLabel {
    Q_OBJECT
public:
    explicit TzdHotLabel(QWidget *parent = nullptr);

    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);
    TFontStyles HotStyles() const { return FHotStyles; }
    void SetHotStyles(TFontStyles value);
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor value);
    bool Hot() const { return FHot; }

protected:
    TColor GetDefaultFontColor() const override;
    TFontStyles GetDefaultFontStyle() const override;
    // Hovering only switches the hot look; OnMouseEnter and OnMouseLeave
    // come from the base label's re-check after clicks and state changes.
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool IsHotNow() const;

    bool FHot = false;
    bool FHotTrack = true;
    TFontStyles FHotStyles = fsUnderline;
    TColor FHotColor = clHotLight;
};
