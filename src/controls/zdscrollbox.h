#pragma once
// TzdScrollBox: a scroll box without a border by default. Child controls go
// on Content(); with AutoScroll the scroll range follows them and the scroll
// bars appear when they reach beyond the visible area.

#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QScrollArea>

class TzdScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TzdScrollBox(QWidget *parent = nullptr);

    // The scrolled area that holds the child controls.
    QWidget *Content() const;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool autoScroll);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool MouseInside() const { return FMouseInside; }

    // Sizes the content to hold every child (at least the visible area).
    void UpdateScrollRange();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyColor();

    TBorderStyle FBorderStyle = bsNone;
    bool FAutoScroll = true;
    TColor FColor = clBtnFace;
    bool FMouseInside = false;
    bool FUpdatingRange = false;
};
