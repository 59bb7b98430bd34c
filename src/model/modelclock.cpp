/*
 * Keeps one replaceable clock for the whole process; while it is empty the system time counts, and
 * nested scopes put back what they found.
 */
#include "model/modelclock.h"

#include <QTime>

namespace {

TModelClock &ModelClockCurrent()
{
    // Built at its first use, so the order of static initialization does not matter.
    static TModelClock clock;
    return clock;
}

} // namespace

QDateTime ModelNow()
{
    return ModelClockCurrent() ? ModelClockCurrent()() : QDateTime::currentDateTime();
}

QDateTime ModelToday()
{
    return QDateTime(ModelNow().date(), QTime(0, 0));
}

TModelClockScope::TModelClockScope(TModelClock clock) : FPrevious(std::move(ModelClockCurrent()))
{
    ModelClockCurrent() = std::move(clock);
}

TModelClockScope::~TModelClockScope()
{
    ModelClockCurrent() = std::move(FPrevious);
}
