/*
 * Doubles a limit per attempt, caps it and draws from 1 up to it: 10000 and 250000 give 40000 at
 * attempt 3.
 */
#include "base/retrypause.h"

#include <QRandomGenerator>
#include <algorithm>

unsigned long RetryPauseUs(int attempt, unsigned long firstUs, unsigned long capUs)
{
    unsigned long longest = std::max(firstUs, 1UL);
    for (int i = 1; i < attempt && longest < capUs; ++i)
        longest *= 2;
    longest = std::min(longest, std::max(capUs, 1UL));
    return 1 + QRandomGenerator::global()->bounded(quint64(longest));
}
