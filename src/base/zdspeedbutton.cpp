/*
 * Keeps a checkable tool button in step with the siblings of its group. On a click Qt calls
 * nextCheckState first, which goes through SetDown and releases the others, and emits clicked
 * afterwards, so OnClick already finds the new state. Down state lives in Qt's checked flag alone.
 */
#include "base/zdspeedbutton.h"

TzdSpeedButton::TzdSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setCheckable(true); // the down state; the group rules decide each change
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void TzdSpeedButton::SetShowCaption(bool value)
{
    FShowCaption = value;
    setToolButtonStyle(value ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void TzdSpeedButton::SetGroupIndex(int value)
{
    FGroupIndex = value;
    // Uses setChecked directly, since SetDown would refuse the release when FAllowAllUp is off.
    if (FGroupIndex == 0)
        setChecked(false);
    else if (Down())
        ReleaseOthersOfGroup();
}

void TzdSpeedButton::SetDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == Down())
        return;
    if (Down() && !FAllowAllUp)
        return;
    setChecked(value);
    if (value)
        ReleaseOthersOfGroup();
}

void TzdSpeedButton::nextCheckState()
{
    // A click presses a group's button; it releases it again only where the
    // group allows all buttons up.
    if (FGroupIndex == 0)
        return;
    if (!Down())
        SetDown(true);
    else if (FAllowAllUp)
        SetDown(false);
}

void TzdSpeedButton::ReleaseOthersOfGroup()
{
    if (!parentWidget())
        return;
    const auto siblings = parentWidget()->findChildren<TzdSpeedButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TzdSpeedButton *other : siblings) {
        // Again past SetDown, which would keep the other button down without FAllowAllUp; no
        // OnClick runs for it.
        if (other != this && other->FGroupIndex == FGroupIndex && other->Down())
            other->setChecked(false);
    }
}
