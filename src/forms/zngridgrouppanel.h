#pragma once
// TGridGroupPanel: the strip above a grid that shows what the grid is grouped
// by. Without grouping it shows the hint to drag a column header onto it;
// grouped, one caption per grouping level in group order. A caption pressed
// and released outside the strip asks to drop that level (OnDraggedOff);
// the grid frame itself notices a column header released over the strip.

#include <QFrame>
#include <QStringList>
#include <functional>

class QHBoxLayout;
class QLabel;

class TGridGroupPanel : public QFrame {
    Q_OBJECT
public:
    explicit TGridGroupPanel(QWidget *parent = nullptr);

    // The captions of the grouped columns in group order (none: the hint).
    void SetCaptions(const QStringList &captions);
    QStringList Captions() const { return FCaptions; }
    // The caption label of a grouping level (for drawing and tests).
    QLabel *CaptionLabel(int level) const;
    // True when the point (global coordinates) lies on the visible strip.
    bool ContainsGlobal(const QPoint &global) const;

    // A grouping level dragged off the strip.
    std::function<void(int level)> OnDraggedOff;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int LevelAt(const QPoint &pos) const;

    QHBoxLayout *FLayout = nullptr;
    QLabel *FHint = nullptr;
    QList<QLabel *> FLabels;
    QStringList FCaptions;
    int FPressedLevel = -1;
};
