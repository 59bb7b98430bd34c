/*
 * Carries a refusal as a dynamic property on the requester; taking it removes the property, so the
 * next choice starts unmarked.
 */
#include "forms/auswahlablehnung.h"

#include <QObject>
#include <QVariant>

namespace {

constexpr const char *kRefused = "selectionRefused";

} // namespace

void RefuseSelection(QObject &requester)
{
    requester.setProperty(kRefused, true);
}

bool TakeSelectionRefusal(QObject &requester)
{
    const bool refused = requester.property(kRefused).toBool();
    requester.setProperty(kRefused, QVariant());
    return refused;
}
