/*
 * Covers a value holder that tells its observers about each write, passing the new value and then
 * the one it replaced. Observers run inside the write itself, so results can be checked as soon as
 * setValue or modifyValue returns. An observation lasts until its token is invalidated or
 * released, which is why the tests keep tokens in variables they never read. The later tests cover
 * the harder cases: observers that write or change registrations, tokens left over after the
 * value, and writers on several threads.
 */
#include "Outside/Storehold/Observed.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Storehold::HandlerToken;
using Storehold::Observed;
using Calls = std::vector<std::pair<int, int>>;

TEST(ObservedTests, EveryWriteCallsTheObserversWithTheNewValueThenTheOldOneAndRegisteringCallsNothing) {
    Observed<int> counter(1);
    Calls calls;
    auto token = counter.addObserver([&](const int& newValue, const int& oldValue) {
        calls.emplace_back(newValue, oldValue);
    });
    EXPECT_TRUE(calls.empty());

    // From 1, the writes give (2, 1), then (2, 2) for the unchanged value, then 2 + 5 = 7 and so
    // (7, 2).
    counter.setValue(2);
    counter.setValue(2);
    counter.modifyValue([](int& value) { value += 5; });
    EXPECT_EQ(calls, (Calls{{2, 1}, {2, 2}, {7, 2}})) << "equal values are published too";
    EXPECT_EQ(counter.value(), 7);
}

TEST(ObservedTests, AModifiedDictionaryIsPublishedAsOneWriteOfTheWhole) {
    Observed<std::map<std::string, int>> counts;
    std::vector<std::pair<std::map<std::string, int>, std::map<std::string, int>>> calls;
    auto token = counts.addObserver([&](const auto& newValue, const auto& oldValue) { calls.emplace_back(newValue, oldValue); });

    // Indexing inserts the key with 0 before 3 is assigned, but observers see neither that step
    // nor a changed old value: they get one call, with the map as it was before the function ran.
    counts.modifyValue([](auto& value) { value["comment"] = 3; });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, (std::map<std::string, int>{{"comment", 3}}));
    EXPECT_TRUE(calls[0].second.empty());
}

TEST(ObservedTests, InvalidatingOrReleasingTheTokenEndsTheObservation) {
    Observed<int> value(0);
    int kept = 0;
    int invalidated = 0;
    int released = 0;
    auto keptToken = value.addObserver([&](const int&, const int&) { ++kept; });
    auto invalidatedToken = value.addObserver([&](const int&, const int&) { ++invalidated; });
    auto releasedToken = value.addObserver([&](const int&, const int&) { ++released; });

    value.setValue(1);
    invalidatedToken->invalidate();
    invalidatedToken->invalidate();
    releasedToken.reset();
    value.setValue(2);

    EXPECT_EQ(kept, 2);
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(released, 1);
}

TEST(ObservedTests, ObserversMayChangeTheObservationsAndWriteTheValueWhileBeingCalled) {
    Observed<int> value(0);
    std::vector<std::string> calls;
    std::shared_ptr<HandlerToken> second;
    std::shared_ptr<HandlerToken> added;

    // second and added are captured by reference and filled in later, so no write may happen
    // before second is registered below.
    auto first = value.addObserver([&](const int& newValue, const int&) {
        calls.push_back("first " + std::to_string(newValue));
        // The write of 10 enters this same observer again; the condition keeps that inner call
        // from writing once more and recursing forever.
        if (newValue == 1) {
            second->invalidate();  // registered after this one: not called for this write either
            added = value.addObserver([&](const int& v, const int&) { calls.push_back("added " + std::to_string(v)); });
            value.setValue(10);  // a write from inside an observer is published at once
        }
    });
    second = value.addObserver([&](const int& newValue, const int&) { calls.push_back("second " + std::to_string(newValue)); });

    // The outer write logs "first 1"; the inner write of 10 then logs "first 10" and "added 10"
    // before the outer one resumes. The outer write calls neither second, now invalidated, nor
    // added, which was registered after it began.
    value.setValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 10", "added 10"}));
    EXPECT_EQ(value.value(), 10);
}

TEST(ObservedTests, ATokenMayOutliveTheValue) {
    std::shared_ptr<HandlerToken> token;
    {
        Observed<int> value(0);
        token = value.addObserver([](const int&, const int&) {});
    }
    // Both ways of ending an observation are tried after the value is destroyed, and both must
    // cope with that.
    token->invalidate();
    token.reset();
}

TEST(ObservedTests, WritesFromSeveralThreadsAreEachPublishedWithConsistentPairs) {
    Observed<int> value(0);
    std::atomic<int> calls{0};
    std::atomic<int> inconsistent{0};
    auto token = value.addObserver([&](const int& newValue, const int& oldValue) {
        calls.fetch_add(1);
        if (newValue != oldValue + 1) inconsistent.fetch_add(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // The increment has to go through modifyValue, which reads and writes as one step; a
            // separate value and setValue could lose updates between threads. Four threads of 250
            // increments make 1000.
            for (int i = 0; i < 250; ++i) value.modifyValue([](int& v) { ++v; });
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(value.value(), 1000);
    EXPECT_EQ(calls.load(), 1000);
    EXPECT_EQ(inconsistent.load(), 0) << "each call pairs a write with the value it replaced";
}

} // namespace
