/*
 * Runs a frame's hooks; the flag is set before StartDestroy, so a deferred delete after the
 * window's destruction step, or after a throwing hook, does not repeat it.
 */
#include "forms/znbasefra.h"

#include <QEvent>

TfraZNBase::TfraZNBase(QWidget *parent) : QFrame(parent)
{
    resize(451, 217);
}

TfraZNBase::~TfraZNBase() = default;

void TfraZNBase::Release()
{
    setParent(nullptr);
}

void TfraZNBase::CreateStep()
{
    StartCreate();
}

void TfraZNBase::DestroyStep()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    StartDestroy();
}

bool TfraZNBase::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        DestroyStep();
    return QFrame::event(event);
}
