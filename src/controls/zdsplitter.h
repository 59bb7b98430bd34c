#pragma once
// TzdSplitter: dragged by the user, it resizes the aligned control beside
// it (the control just outside its aligned side), like the class library's
// splitter, with bevels in scheme colours, an optional gradient and an
// optional row of grip dots.
//
//   auto *list = new QWidget(window);   SetControlAlign(list, alLeft);
//   auto *split = new TzdSplitter(window);  // alLeft, 3 pixels wide
//   split->move(list->geometry().right() + 1, 0);
//
// The control keeps at least MinSize (30) pixels and leaves at least
// MinSize to the rest of the parent; with AutoSnap a size at or below
// MinSize collapses it to 0. rsUpdate (default) resizes while dragging,
// rsLine and rsPattern show a line and resize at the release, rsNone only
// at the release. Esc during a drag stops it: the line goes, the control
// stays as it was; OnMoved fires whenever sizing stops. The splitter moves
// along with the edge of the control it resizes.

#include "base/controltypes.h"
#include "base/zdgraphics.h"
#include "controls/controlalign.h"
#include "controls/zdbevelcolors.h"
#include "controls/zdgradient.h"

#include <QPointer>
#include <QWidget>
#include <functional>

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

class TzdCustomSplitter : public QWidget {
    Q_OBJECT
public:
    using TCanResizeEvent = std::function<void(QObject *sender, int &newSize, bool &accept)>;

    explicit TzdCustomSplitter(QWidget *parent = nullptr);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    bool AutoSnap() const { return FAutoSnap; }
    void SetAutoSnap(bool value) { FAutoSnap = value; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int value) { FMinSize = qMax(0, value); }
    TResizeStyle ResizeStyle() const { return FResizeStyle; }
    void SetResizeStyle(TResizeStyle value) { FResizeStyle = value; }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelEdges BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges value);
    TzdBevelColors &BevelColors() { return FBevelColors; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    // Whether the line of rsLine/rsPattern is shown.
    bool LineVisible() const { return FLine && FLine->isVisible(); }
    bool Sizing() const { return FControl != nullptr; }

    TCanResizeEvent OnCanResize;
    TNotifyEvent OnMoved;

protected:
    virtual bool CanResize(int &newSize);
    virtual bool DoCanResize(int &newSize);
    virtual void PaintBevels(QPainter &painter);
    virtual void StopSizing();
    virtual void Paint(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FindControl() const;
    int MaxSize() const;
    bool Horizontal() const { return FAlign == alLeft || FAlign == alRight; }
    int ControlSize() const;
    void CalcSplitSize(const QPoint &pos, int &newSize, int &split) const;
    void ApplySize();
    void ShowLine();
    void HideLine();

    TAlign FAlign = alLeft;
    bool FAutoSnap = false;
    int FMinSize = 30;
    TResizeStyle FResizeStyle = rsUpdate;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvNone;
    TBevelEdges FBevelEdges = AllBevelEdges;
    TzdBevelColors FBevelColors;
    TColor FColor = clBtnFace;
    QPointer<QWidget> FControl;
    QPoint FDownPos;
    int FStartSize = 0;
    int FMaxSize = 0;
    int FNewSize = 0;
    int FOldSize = -1;
    int FSplit = 0;
    QWidget *FLine = nullptr;
};

class TzdCustomGradientSplitter : public TzdCustomSplitter {
    Q_OBJECT
public:
    explicit TzdCustomGradientSplitter(QWidget *parent = nullptr);

    bool DrawDots() const { return FDrawDots; }
    void SetDrawDots(bool value);
    TColor DotColor() const { return FDotColor; }
    void SetDotColor(TColor value);
    TzdGradient &Gradient() { return FGradient; }

protected:
    void Paint(QPainter &painter) override;
    virtual void PaintDots(QPainter &painter);

private:
    bool FDrawDots = false;
    TColor FDotColor = clBtnShadow;
    TzdGradient FGradient;
};

class TzdSplitter : public TzdCustomGradientSplitter {
    Q_OBJECT
public:
    using TzdCustomGradientSplitter::TzdCustomGradientSplitter;
};
