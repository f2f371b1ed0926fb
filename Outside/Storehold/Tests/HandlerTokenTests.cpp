/*
 * Pins down two kinds of handler token that share the HandlerToken interface. AnyHandlerToken runs
 * an action once, when it is first invalidated or, failing that, when it is released.
 * TestHandlerToken instead keeps a handler for the test to call by hand and merely counts
 * invalidations, so the two must not be expected to behave alike after invalidate.
 */
#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Storehold::AnyHandlerToken;
using Storehold::HandlerToken;
using Storehold::TestHandlerToken;

TEST(AnyHandlerTokenTests, RunsItsActionOnceOnInvalidateOrOnRelease) {
    int runs = 0;
    {
        std::shared_ptr<HandlerToken> token = std::make_shared<AnyHandlerToken>([&] { ++runs; });
        token->invalidate();
        token->invalidate();
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(runs, 1) << "releasing an invalidated token runs nothing more";

    { auto released = std::make_shared<AnyHandlerToken>([&] { ++runs; }); }
    EXPECT_EQ(runs, 2) << "releasing a token that was never invalidated ends its observation";
}

TEST(AnyHandlerTokenTests, AnActionMayInvalidateItsOwnTokenOrDropTheLastReferenceToIt) {
    int runs = 0;
    std::shared_ptr<AnyHandlerToken> token;
    // The lambda captures the variable by reference because it is still null at this point; a copy
    // would stay null and the action could not reach its own token.
    token = std::make_shared<AnyHandlerToken>([&] {
        ++runs;
        // This nested call arrives while the outer invalidate is still running, so the token must
        // already count as invalidated, or the action would run again without end.
        token->invalidate();
        // Drops the reference the test holds while the action is still executing, so the token may
        // not rely on its owner to keep it alive until invalidate returns.
        token.reset();
    });
    token->invalidate();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(token, nullptr);
}

TEST(AnyHandlerTokenTests, InvalidatedFromSeveralThreadsAtOnceRunsOnce) {
    std::atomic<int> runs{0};
    auto token = std::make_shared<AnyHandlerToken>([&] { runs.fetch_add(1); });
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { token->invalidate(); });
    for (auto& thread : threads) thread.join();
    // Eight threads compete, but one of them wins the right to run the action, giving 1 and not 8.
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(token->isInvalidated());
}

TEST(TestHandlerTokenTests, KeepsTheHandlerAsItsActionForEveryHandlerShape) {
    // A single type is the handler's argument and the result is void; with two types the second is
    // the result. A handler with two arguments therefore needs the function form, since
    // <std::int64_t, bool> would mean bool(std::int64_t).
    static_assert(std::is_same_v<TestHandlerToken<>::Action, std::function<void()>>);
    static_assert(std::is_same_v<TestHandlerToken<int>::Action, std::function<void(int)>>);
    static_assert(std::is_same_v<TestHandlerToken<int, bool>::Action, std::function<bool(int)>>);
    static_assert(std::is_same_v<TestHandlerToken<void(std::int64_t, bool)>::Action,
                                 std::function<void(std::int64_t, bool)>>);
    static_assert(std::is_base_of_v<HandlerToken, TestHandlerToken<int>>);

    std::vector<std::string> calls;
    TestHandlerToken<> none([&] { calls.push_back("none"); });
    TestHandlerToken<std::optional<std::string>> one([&](std::optional<std::string> value) {
        calls.push_back(value.value_or("absent"));
    });
    TestHandlerToken<void(std::int64_t, bool)> pair([&](std::int64_t id, bool blocked) {
        calls.push_back(std::to_string(id) + (blocked ? " blocked" : " unblocked"));
    });
    TestHandlerToken<int, int> doubling([](int value) { return value * 2; });

    none.action();
    one.action(std::nullopt);
    one.action("Aiko");
    pair.action(42, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "absent", "Aiko", "42 blocked"}));
    EXPECT_EQ(doubling.action(21), 42);
}

TEST(TestHandlerTokenTests, InvalidatingOnlyCountsAndTheActionStaysCallable) {
    int fired = 0;
    auto token = std::make_shared<TestHandlerToken<int>>([&](int value) { fired += value; });
    EXPECT_FALSE(token->isInvalidated());

    std::shared_ptr<HandlerToken> asHandlerToken = token;
    asHandlerToken->invalidate();
    asHandlerToken->invalidate();
    EXPECT_TRUE(token->isInvalidated());
    // Repeated calls are counted, giving 2 here, so a test can tell one invalidation from several.
    EXPECT_EQ(token->invalidationCount(), 2);

    token->action(3);
    EXPECT_EQ(fired, 3);
}

} // namespace
