/*
 * Creates an auto-raise tool button as a child of the row widget, adds it to that widget's layout
 * and returns it.
 */
#include "forms/znrowbutton.h"

#include <QLayout>
#include <QToolButton>

QToolButton *AddRowButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    parent->layout()->addWidget(button);
    return button;
}
