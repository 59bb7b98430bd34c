/*
 * Colours captions by a flag, reports date fields that lack a context menu, and releases the
 * report layer's resources. Both sign functions take their colour from one helper and hand it to
 * the project's own controls through SetFontColor, to other widgets through the palette. The date
 * field check only logs and leaves the control unchanged.
 */
#include "forms/btmod.h"

#include "base/zdgraphics.h"
#include "controls/zdbuttons.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"
#include "db/vavoraror.h"
#include "forms/userfonts.h"
#include "printing/druckentemp.h"
#include "printing/llcomponent.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>

namespace {

TColor SignColor(bool flag)
{
    return flag ? clRed : GetLabelFontColor();
}

void SetTextColor(QWidget &control, QPalette::ColorRole role, TColor color)
{
    QPalette palette = control.palette();
    palette.setColor(role, ColorToQColor(color));
    control.setPalette(palette);
}

bool IsDateField(const QWidget &control)
{
    const auto *edit = qobject_cast<const QDateTimeEdit *>(&control);
    // An editor showing only time sections, such as hours and minutes, does not count as a date
    // field.
    return edit && (edit->displayedSections() & QDateTimeEdit::DateSections_Mask);
}

bool HasOwnContextMenu(const QWidget &control)
{
    // A custom menu counts by its policy alone; an actions menu counts only when the control holds
    // at least one action, since an empty one would show nothing.
    switch (control.contextMenuPolicy()) {
    case Qt::CustomContextMenu: return true;
    case Qt::ActionsContextMenu: return !control.actions().isEmpty();
    default: return false;
    }
}

} // namespace

void BTSignButton(QAbstractButton *button, bool flag)
{
    if (!button)
        return;
    const TColor color = SignColor(flag);
    if (auto *zdButton = qobject_cast<TzdButton *>(button))
        zdButton->SetFontColor(color);
    else if (auto *speedButton = qobject_cast<TzdSpeedButton *>(button))
        speedButton->SetFontColor(color);
    else
        SetTextColor(*button, QPalette::ButtonText, color);
}

void BTSignLabel(QWidget *label, bool flag)
{
    if (!label)
        return;
    const TColor color = SignColor(flag);
    if (auto *zdLabel = qobject_cast<TzdCustomLabel *>(label))
        zdLabel->SetFontColor(color);
    else
        SetTextColor(*label, QPalette::WindowText, color);
}

QString QualifiedControlName(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    if (!parent || control.isWindow())
        return control.objectName();
    // For edDatum on panKopf in frmX this gives "panKopf.edDatum", then "frmX.panKopf.edDatum"
    // because the panel is not itself the window. Levels between the window and the direct parent
    // are left out.
    QString name = parent->objectName() + u'.' + control.objectName();
    if (!parent->isWindow())
        name.prepend(parent->window()->objectName() + u'.');
    return name;
}

void TestElement(QWidget *control)
{
    if (!control || !DGS().dbgActive || !IsDateField(*control) || HasOwnContextMenu(*control))
        return;
    DGS().LogXML(QStringLiteral("TestElement"), QString(),
                 XMLLogText(QStringLiteral("Datumsfeld ") + QualifiedControlName(*control) + QStringLiteral(" ohne Popup")));
}

void UnloadApplicationData()
{
    FreeLLPool();
    FreeDruckTempFolder();
}
