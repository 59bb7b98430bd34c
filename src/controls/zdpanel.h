#pragma once
// TzdPanel: the container panel of every form (header strips, button bars,
// client areas). Over a plain panel it adds bevels on chosen edges, bevel
// colours that follow the colour scheme, a caption centred as one block,
// mouse enter and leave events and an optional gradient.
//
// Child controls placed by a layout go into AdjustClientRect (the panel keeps
// its contents margins at the border and bevel widths); children placed by
// position keep their position, as they did on the forms.

#include "base/controltypes.h"
#include "base/zdgraphics.h"
#include "controls/zdbevelcolors.h"
#include "controls/zdgradient.h"

#include <QString>
#include <QWidget>

class TzdCustomPanel : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomPanel(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // Under visual themes a panel with ParentBackground shows its parent's
    // background instead of filling itself. On by default while themes are on.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool parentBackground);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);
    TBevelEdges BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges edges);
    TzdBevelColors &BevelColors() { return FBevelColors; }
    void SetBevelColors(const TzdBevelColors &colors) { FBevelColors.Assign(colors); }
    // Qt repaints a resized panel as a whole; kept for the forms.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool fullRepaint) { FFullRepaint = fullRepaint; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool locked) { FLocked = locked; }
    // With ShowAccelChar "&x" underlines x; without, "&" is shown as it is.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);

    // Where aligned child controls go: the client area less the border and
    // the bevels on their edges.
    QRect AdjustClientRect() const;
    // The bevel's top-left and bottom-right colours.
    void AdjustColors(TBevelCut bevel, TColor &topColor, TColor &bottomColor) const;
    // The shadow colour of the bevels under the current colour scheme.
    static TColor SchemeShadowColor();

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnClick;
    TNotifyEvent OnResize;

    bool MouseInside() const { return FMouseInside; }

protected:
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    // Frames and background, then the caption.
    virtual void Paint(QPainter &painter);
    // The outer bevel, the border (when drawBorder) and the inner bevel;
    // rect becomes the area inside them.
    void PaintFrames(QPainter &painter, TRect &rect, bool drawBorder);
    void PaintCaption(QPainter &painter, const TRect &rect);
    // False when themes let the parent's background show.
    bool FillsBackground() const;

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void Realign();

private:
    QString FCaption;
    TColor FColor = clBtnFace;
    bool FParentBackground;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvLowered;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    bool FFullRepaint = true;
    bool FLocked = false;
    TAlignment FAlignment = taCenter;
    TBevelEdges FBevelEdges = AllBevelEdges;
    TzdBevelColors FBevelColors;
    bool FShowAccelChar = false;
    bool FMouseInside = false;
    bool FPressed = false;
};

class TzdCustomGradientPanel : public TzdCustomPanel {
    Q_OBJECT
public:
    explicit TzdCustomGradientPanel(QWidget *parent = nullptr);

    TzdGradient &Gradient() { return FGradient; }
    void SetGradient(const TzdGradient &gradient) { FGradient.Assign(gradient); }

protected:
    void Paint(QPainter &painter) override;
    virtual void PaintGradient(QPainter &painter);

private:
    void FillGradient(QPainter &painter);

    TzdGradient FGradient;
};

class TzdPanel : public TzdCustomGradientPanel {
    Q_OBJECT
public:
    explicit TzdPanel(QWidget *parent = nullptr);
};

// A panel that can leave its inside unpainted, so that what lies behind it
// shows through; the data-set navigator stands on it.
class TzdCustomTransparentPanel : public TzdCustomPanel {
    Q_OBJECT
public:
    explicit TzdCustomTransparentPanel(QWidget *parent = nullptr);

    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool transparent);
    virtual bool IsTransparent() const { return FTransparent; }

protected:
    void Paint(QPainter &painter) override;

private:
    bool FTransparent = false;
};
