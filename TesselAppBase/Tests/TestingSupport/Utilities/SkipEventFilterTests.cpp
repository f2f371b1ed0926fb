/*
 * Tests a filter that drops a set number of calls and then lets one through, over and over. The
 * helper numbers its calls and collects those that ran, so each expectation reads as a list of
 * call numbers. Further tests show what clears the counter: a new count, a reset, or the end of an
 * action that was let through.
 */
#include "TesselAppBase/TestingSupport/Utilities/SkipEventFilter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TesselAppBase::SkipEventFilter;

// Sends `calls` numbered actions (1-based) and answers which ran.
std::vector<int> run(SkipEventFilter& filter, int calls, int first = 1) {
    // The actions hold a reference to this local, so they must run inside handle() and not after
    // the helper returns.
    std::vector<int> ran;
    for (int call = first; call < first + calls; ++call) filter.handle([&ran, call] { ran.push_back(call); });
    return ran;
}

TEST(SkipEventFilterTest, LetsEveryNthCallThrough) {
    struct Case {
        std::uint64_t skipCount;
        int calls;
        std::vector<int> ran;
    };
    // With skip count 2, calls 1 and 2 are dropped and 3 runs, then 4 and 5 are dropped and 6
    // runs. With 5, five calls are all dropped and the sixth would be the first to run.
    const Case cases[] = {
        {0, 4, {1, 2, 3, 4}},
        {1, 5, {2, 4}},
        {2, 6, {3, 6}},
        {5, 5, {}},
    };
    for (const Case& c : cases) {
        SkipEventFilter filter(c.skipCount);
        EXPECT_EQ(run(filter, c.calls), c.ran) << "skip count " << c.skipCount;
    }
    SkipEventFilter byDefault;
    EXPECT_EQ(byDefault.skipCount(), 0u);
    EXPECT_EQ(run(byDefault, 2), (std::vector<int>{1, 2}));
}

TEST(SkipEventFilterTest, SettingTheCountOrResettingStartsAfresh) {
    SkipEventFilter filter(2);
    EXPECT_TRUE(run(filter, 2).empty());
    // Two calls are already counted. If they were kept, call 1 below would run; starting from
    // zero, call 1 is dropped and call 2 runs.
    filter.setSkipCount(1);
    EXPECT_EQ(filter.skipCount(), 1u);
    EXPECT_EQ(run(filter, 2), (std::vector<int>{2}));

    // The same count again still resets.
    SkipEventFilter same(2);
    EXPECT_TRUE(run(same, 2).empty());
    same.setSkipCount(2);
    EXPECT_EQ(run(same, 3), (std::vector<int>{3}));

    SkipEventFilter reset(2);
    EXPECT_TRUE(run(reset, 2).empty());
    reset.reset();
    EXPECT_EQ(run(reset, 3), (std::vector<int>{3}));
}

TEST(SkipEventFilterTest, DroppedActionsNeverRunAndTheCounterClearsAfterTheAction) {
    SkipEventFilter filter(1);
    std::vector<std::string> ran;
    filter.handle([&] { ran.push_back("dropped"); });
    // The let-through action sees the filter before it clears: a call from inside runs too.
    filter.handle([&] {
        ran.push_back("outer");
        // With skip count 1, the dropped call has filled the counter, and it is still full here,
        // so this nested call passes as well.
        filter.handle([&] { ran.push_back("inner"); });
    });
    filter.handle([&] { ran.push_back("dropped again"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

} // namespace
