/*
 * Stores the alignment as an int property on the widget; unset reads 0, thus alNone.
 */
#include "controls/controlalign.h"

#include <QVariant>
#include <QWidget>

void SetControlAlign(QWidget *control, TAlign align)
{
    if (control)
        control->setProperty("zdAlign", int(align));
}

TAlign ControlAlign(const QWidget *control)
{
    return control ? TAlign(control->property("zdAlign").toInt()) : alNone;
}
