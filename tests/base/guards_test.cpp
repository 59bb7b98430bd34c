// The small guards the layers share: the clean-up on the way out of an error,
// the hook a higher layer installs, the holder of a process-wide instance.

#include "base/hook.h"
#include "base/onerror.h"
#include "base/processinstance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct TGuardsCounted {
    TGuardsCounted() { ++Made; }
    static inline std::atomic<int> Made{0};
};

// Ends a scope normally while an exception is already on its way, as a
// destructor that runs during unwinding does.
struct TGuardsCleanScopeWhileUnwinding {
    int &Runs;
    ~TGuardsCleanScopeWhileUnwinding()
    {
        TOnError cleanUp([this] { ++Runs; });
    }
};

} // namespace

TEST(OnError, RunsOnlyWhenAnErrorLeavesTheScopeAndKeepsThatError)
{
    int runs = 0;
    {
        TOnError cleanUp([&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 0); // a normal way out leaves everything as it is

    try {
        TOnError cleanUp([&runs] {
            ++runs;
            throw std::runtime_error("clean-up failed");
        });
        throw std::logic_error("the step failed");
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "the step failed"); // the clean-up's own error is dropped
    }
    EXPECT_EQ(runs, 1);

    runs = 0;
    try {
        TGuardsCleanScopeWhileUnwinding scope{runs};
        throw std::logic_error("outer");
    } catch (const std::logic_error &) {
    }
    EXPECT_EQ(runs, 0); // the error on its way is not this scope's
}

TEST(Hook, CallsWhatIsInstalledAndNothingOtherwise)
{
    THook<void(int)> hook;
    hook(1); // none installed: nothing happens
    std::vector<int> seen;
    EXPECT_FALSE(hook.Set([&seen](int value) { seen.push_back(value); }));
    hook(2);
    // A function may replace itself while it is being called.
    const auto previous = hook.Set([&hook, &seen](int value) {
        seen.push_back(-value);
        hook.Set({});
    });
    ASSERT_TRUE(previous);
    hook(3);
    hook(4);
    EXPECT_EQ(seen, (std::vector<int>{2, -3}));
}

TEST(ProcessInstance, OneInstanceWhicheverThreadComesFirstAndANewOneAfterTake)
{
    TProcessInstance<TGuardsCounted> holder;
    EXPECT_FALSE(holder.Exists());
    std::atomic<int> madeCalls{0};
    std::latch start(8);
    std::vector<TGuardsCounted *> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &holder.Get([&madeCalls](TGuardsCounted &) { ++madeCalls; });
        });
    for (std::thread &thread : threads)
        thread.join();
    for (TGuardsCounted *instance : seen)
        EXPECT_EQ(instance, &holder.Get());
    EXPECT_EQ(TGuardsCounted::Made, 1);
    EXPECT_EQ(madeCalls, 1);

    EXPECT_NE(holder.Take(), nullptr);
    EXPECT_FALSE(holder.Exists());
    EXPECT_EQ(holder.Take(), nullptr);
    holder.Get();
    EXPECT_EQ(TGuardsCounted::Made, 2);
    holder.Take();
}
