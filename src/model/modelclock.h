#pragma once
// The clock of the table objects' rules: the day a sales price was changed,
// the moment a count was entered. It is the system clock unless a test puts
// its own in its place for the length of a TModelClockScope.

#include <QDate>
#include <QDateTime>
#include <functional>

using TModelClock = std::function<QDateTime()>;

QDateTime ModelNow();
// The date of ModelNow at midnight.
QDateTime ModelToday();

// Sets the clock until the scope ends, then the previous one is back.
class TModelClockScope {
public:
    explicit TModelClockScope(TModelClock clock);
    ~TModelClockScope();
    TModelClockScope(const TModelClockScope &) = delete;
    TModelClockScope &operator=(const TModelClockScope &) = delete;

private:
    TModelClock FPrevious;
};
