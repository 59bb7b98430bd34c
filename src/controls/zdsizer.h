#pragma once
// TzdSizer: the size grip of dots in the bottom-right corner of its parent.
// Pressing it with the left button lets the window manager size the window
// from that corner. It stays in the corner when the parent is resized.

#include "base/zdgraphics.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class TzdSizer : public QWidget {
    Q_OBJECT
public:
    explicit TzdSizer(QWidget *parent = nullptr);

    TColor DotColor() const { return FDotColor; }
    void SetDotColor(TColor color);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // A transparent grip leaves its background to the parent.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // The distance from the parent's right and bottom edges.
    QPoint Distance() const { return FDistance; }
    void SetDistance(QPoint distance);

    // Moves the grip into the parent's bottom-right corner.
    void Realign();

protected:
    // Hands the sizing of the window to the window manager; false when it
    // cannot (no window, or a platform without it).
    virtual bool StartSizing();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ParentChanged();

    TColor FDotColor = clBtnShadow;
    TColor FColor = clBtnFace;
    bool FTransparent = true;
    QPoint FDistance;
    QPointer<QWidget> FWatchedParent;
};
