#pragma once
// TzdGradient: the colour gradient settings of panels, splitters and hint
// windows. The owning control paints it; the settings only ask it to
// repaint, and only when the change shows (most settings only matter while
// the gradient is active). Changes between BeginUpdate and EndUpdate end in
// one repaint at the last EndUpdate.

#include "base/zdgraphics.h"

#include <functional>

class QPainter;
class QRect;
class QWidget;

// orVertical: the colour changes from left to right (vertical lines);
// orHorizontal: from top to bottom.
enum TzdPBOrientation { orVertical, orHorizontal };
// gpsFluently runs from the begin colour to the end colour in the middle and
// back again.
enum TzdGradientPaintStyle { gpsStraight, gpsFluently };

class TzdGradient {
public:
    static constexpr TColor DefaultBeginColor = 16509661; // RGB(221, 234, 251)
    static constexpr TColor DefaultEndColor = 15841679;   // RGB(143, 185, 241)

    explicit TzdGradient(QWidget *owner = nullptr);

    bool Active() const { return FActive; }
    void SetActive(bool active);
    TColor BeginColor() const { return FBeginColor; }
    void SetBeginColor(TColor color);
    TColor EndColor() const { return FEndColor; }
    void SetEndColor(TColor color);
    TzdPBOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TzdPBOrientation orientation);
    TzdGradientPaintStyle PaintStyle() const { return FPaintStyle; }
    void SetPaintStyle(TzdGradientPaintStyle style);

    void BeginUpdate();
    void EndUpdate();
    // Copies all five settings inside one update of this object.
    void Assign(const TzdGradient &source);

    // How the owner is repainted; set to the owner's update() when there is
    // an owner. Nothing is asked without an owner.
    std::function<void()> OnRepaint;

private:
    void Repaint();
    void RepaintWhileActive();

    QWidget *FOwner;
    quint32 FUpdateCount = 0;
    bool FActiveBeforeUpdate = false;
    bool FActive = false;
    TColor FBeginColor = DefaultBeginColor;
    TColor FEndColor = DefaultEndColor;
    TzdPBOrientation FOrientation = orHorizontal;
    TzdGradientPaintStyle FPaintStyle = gpsStraight;
};

// One step of the panel's gradient: per channel
// from + (to - from) * position / total, truncated; from when total is 0.
TColor GradientColor(TColor from, TColor to, int position, int total);

// The banded fill of panels, splitters and hint windows over area, one band
// per pixel: orHorizontal runs top to bottom, orVertical left to right;
// gpsFluently goes to the end colour in the middle and back.
void PaintGradientFill(QPainter &painter, const QRect &area, const TzdGradient &gradient);
