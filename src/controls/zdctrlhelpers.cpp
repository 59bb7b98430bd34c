/*
 * Small helpers for controls and dialog windows: frame colours that follow the Windows scheme, the
 * password character, and focus handling. The two CL_ functions try the ImportToolColours rule
 * first and otherwise share SchemeColor.
 */
#include "controls/zdctrlhelpers.h"

#include "base/zdxputils.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

TColor SchemeColor(bool useScheme, TColor luna, TColor other)
{
    // With useScheme false this ends in clBtnShadow, whatever the two colours passed in.
    const TzdWindowsScheme scheme = useScheme ? GetWindowsScheme() : wsNone;
    if (scheme == wsNone)
        return clBtnShadow;
    return IsLunaScheme(scheme) ? luna : other;
}

} // namespace

void UseDialogFace(QWidget *window)
{
    // Changes a copy of the palette in the Window role only, so the other colours stay.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    window->setPalette(palette);
}

void FocusToCtrl(QWidget *control)
{
    if (!control)
        return;
    // The window itself need not be shown yet: its focused control is
    // remembered for when it is.
    const bool canFocus = control->isEnabled() && control->focusPolicy() != Qt::NoFocus &&
                          (control->isWindow() ? !control->isHidden() : control->isVisibleTo(control->window()));
    if (canFocus)
        control->setFocus(Qt::OtherFocusReason);
}

QChar C_PASSWORDCHAR()
{
    return ThemesEnabled() ? QChar(0x2022) : QLatin1Char('*');
}

TColor CL_FOCUSFRAMES(bool useScheme)
{
    // On this path only ThemesEnabled() decides; the scheme itself is not asked.
    if (ImportToolColours() && useScheme)
        return ThemesEnabled() ? 12164479 : clHighlight;
    return SchemeColor(useScheme, 12164479, 11369277);
}

TColor CL_FLATFORMFRAMES(bool useScheme)
{
    if (ImportToolColours() && useScheme)
        return ThemesEnabled() ? clSchemeShadowLuna : clBtnShadow;
    return SchemeColor(useScheme, clSchemeShadowLuna, clSchemeShadowAero);
}

void SendExitEnter(QWidget *control)
{
    if (!control)
        return;
    // The FocusOut handler may delete the control; the guard then turns null and the second event
    // is not sent.
    QPointer<QWidget> guard(control);
    // Only the events are sent; the real keyboard focus does not move.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control, &out);
    if (!guard)
        return;
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(control, &in);
}
