/*
 * Draws 2000 random pauses per attempt and checks their range, as single values cannot be
 * foretold.
 */
#include "base/retrypause.h"

#include <gtest/gtest.h>

TEST(RetryPause, RandomWithinABoundThatDoublesUpToTheCap)
{
    // With base 10 and cap 100, attempt 3 gives 10 * 4 = 40; attempt 5 would give 160 and is
    // capped.
    const struct {
        int Attempt;
        unsigned long Longest;
    } cases[] = {{1, 10}, {2, 20}, {3, 40}, {5, 100}, {40, 100}};
    for (const auto &c : cases) {
        unsigned long shortest = ~0UL, longest = 0;
        for (int i = 0; i < 2000; ++i) {
            const unsigned long pause = RetryPauseUs(c.Attempt, 10, 100);
            shortest = std::min(shortest, pause);
            longest = std::max(longest, pause);
        }
        EXPECT_GE(shortest, 1UL) << c.Attempt;
        EXPECT_LE(longest, c.Longest) << c.Attempt;
        EXPECT_GT(longest, c.Longest / 2) << c.Attempt; // it does spread
        EXPECT_LT(shortest, c.Longest / 2) << c.Attempt;
    }
}
