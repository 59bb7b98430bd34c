/*
 * Shows the grouping as a row of raised labels or, without grouping, a hint. The labels let mouse
 * events through, so the panel itself receives press and release, finds the pressed level by
 * geometry and reports it through OnDraggedOff. The panel never changes the grouping itself; its
 * owner passes new captions to SetCaptions.
 */
#include "forms/zngridgrouppanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

TGridGroupPanel::TGridGroupPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GroupPanel"));
    setFrameShape(QFrame::StyledPanel);
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(4, 3, 4, 3);
    FLayout->setSpacing(6);
    FHint = new QLabel(QStringLiteral("Ziehen Sie eine Spaltenüberschrift hierher, um nach dieser Spalte zu gruppieren"), this);
    FHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLayout->addWidget(FHint);
    // The stretch stays the last layout item and keeps hint and captions to the left.
    FLayout->addStretch(1);
    setVisible(false);
}

void TGridGroupPanel::SetCaptions(const QStringList &captions)
{
    if (captions == FCaptions)
        return;
    FCaptions = captions;
    qDeleteAll(FLabels);
    FLabels.clear();
    for (const QString &caption : captions) {
        auto *label = new QLabel(caption, this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Raised);
        label->setMargin(2);
        // Presses land on the strip, which tracks the drag.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Inserts just before the stretch: with hint and stretch present the first caption goes to
        // place 1, the next to 2.
        FLayout->insertWidget(FLayout->count() - 1, label);
        FLabels << label;
    }
    FHint->setVisible(captions.isEmpty());
}

QLabel *TGridGroupPanel::CaptionLabel(int level) const
{
    return level >= 0 && level < FLabels.size() ? FLabels[level] : nullptr;
}

bool TGridGroupPanel::ContainsGlobal(const QPoint &global) const
{
    return isVisible() && rect().contains(mapFromGlobal(global));
}

int TGridGroupPanel::LevelAt(const QPoint &pos) const
{
    for (int level = 0; level < FLabels.size(); ++level)
        if (FLabels[level]->geometry().contains(pos))
            return level;
    return -1;
}

void TGridGroupPanel::mousePressEvent(QMouseEvent *event)
{
    FPressedLevel = event->button() == Qt::LeftButton ? LevelAt(event->position().toPoint()) : -1;
    event->accept();
}

void TGridGroupPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed level is cleared before the callback, which may therefore replace the captions.
    const int level = std::exchange(FPressedLevel, -1);
    event->accept();
    if (level >= 0 && event->button() == Qt::LeftButton && !rect().contains(event->position().toPoint()) && OnDraggedOff)
        OnDraggedOff(level);
}
