/*
 * Keeps help context numbers as a property on the widgets and one handler for the whole process,
 * which ShowHelpContext calls with the number it is given.
 */
#include "controls/zdhelpcontext.h"

#include <QVariant>
#include <QWidget>
#include <utility>

namespace {

constexpr const char *HelpContextProperty = "HelpContext";

THelpHandler &Handler()
{
    static THelpHandler handler;
    return handler;
}

} // namespace

int HelpContext(const QWidget *widget)
{
    // An unset property is an invalid QVariant, which toInt turns into 0.
    return widget ? widget->property(HelpContextProperty).toInt() : 0;
}

void SetHelpContext(QWidget *widget, int context)
{
    if (widget)
        widget->setProperty(HelpContextProperty, context);
}

int InheritedHelpContext(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const int context = HelpContext(w))
            return context;
    }
    return 0;
}

THelpHandler SetHelpHandler(THelpHandler handler)
{
    // Passing an empty handler uninstalls the current one.
    return std::exchange(Handler(), std::move(handler));
}

bool ShowHelpContext(int context)
{
    if (!Handler())
        return false;
    Handler()(context);
    return true;
}
