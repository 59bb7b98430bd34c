#pragma once
// TzdBevel: a bevelled box, frame or line whose shadow follows the colour
// scheme (the forms use it as a separator line on the left or top).

#include "base/zdgraphics.h"

#include <QWidget>

enum TBevelStyle { bsLowered, bsRaised };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TzdCustomBevel : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomBevel(QWidget *parent = nullptr);

    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style);
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape shape);
    // False draws the classic shadow whatever the scheme.
    bool ThemesEnabled() const { return FThemesEnabled; }
    void SetThemesEnabled(bool enabled);

    // The colours of the left/top and of the right/bottom lines.
    void BevelColors(TColor &color1, TColor &color2) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelStyle FStyle = bsLowered;
    TBevelShape FShape = bsBox;
    bool FThemesEnabled = true;
};

class TzdBevel : public TzdCustomBevel {
    Q_OBJECT
public:
    explicit TzdBevel(QWidget *parent = nullptr);
};
