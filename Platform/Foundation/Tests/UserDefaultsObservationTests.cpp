/*
 * Checks how UserDefaults reports changes of a key to observers: which writes are delivered, which
 * old and new values they carry, on which thread handlers run and when they stop. The first tests
 * record deliveries and compare them with an exact list. The later ones use several threads to
 * check that invalidate() waits for a handler running elsewhere, yet does not deadlock when
 * handlers end observations themselves. An observation ends when its last shared pointer goes, so
 * the tests must hold on to what observe() returns for as long as they expect deliveries.
 */
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <latch>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::PropertyListValue;
using Foundation::UserDefaults;
using Foundation::UserDefaultsKeyChange;
using Foundation::UserDefaultsObservation;
using Foundation::Testing::ScopedUserDefaults;
using Dictionary = PropertyListValue::Dictionary;
using Value = std::optional<PropertyListValue>;

// What one observer received, in order.
struct Recorded {
    UserDefaultsKeyChange::Kind kind;
    std::string key;
    // Empty when the key read as nothing before the change, and in the initial deliveries expected
    // below.
    Value oldValue;
    Value newValue;
    friend bool operator==(const Recorded&, const Recorded&) = default;
};

// Collects deliveries under a mutex, as a handler may run on another thread than the one reading
// the list. The handler captures this, so a Recorder must outlive its observation; the tests
// declare it first, and locals are destroyed in reverse order.
class Recorder {
public:
    UserDefaults::ObservationHandler handler() {
        return [this](const UserDefaultsKeyChange& change) {
            std::lock_guard lock(mutex_);
            // The key is copied into a string of its own, so the record does not depend on the
            // change after the handler has returned.
            changes_.push_back(Recorded{change.kind, std::string(change.key), change.oldValue, change.newValue});
        };
    }
    std::vector<Recorded> changes() const {
        std::lock_guard lock(mutex_);
        return changes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Recorded> changes_;
};

// How long a stress test runs: two seconds, or the seconds TESSEL_STRESS_SECONDS gives.
std::chrono::milliseconds stressDuration() {
    const char* seconds = std::getenv("TESSEL_STRESS_SECONDS");
    // atof() gives 0 for text that is not a number, so an unset, unreadable, zero or negative
    // setting falls back to 2000 ms. A setting of "0.5" gives 500 ms.
    const double parsed = seconds != nullptr ? std::atof(seconds) : 0;
    return std::chrono::milliseconds(parsed > 0 ? static_cast<long>(parsed * 1000) : 2000);
}

// Waits for work that must not deadlock; a deadlock ends the run, as the threads still use the test's state.
void expectFinishes(std::future<void>& work, const char* what) {
    if (work.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return;
    std::fprintf(stderr, "deadlocked: %s\n", what);
    // The futures passed in come from std::async, and their destructors wait for the task.
    // Reporting a failure and returning would therefore hang as well.
    std::abort();
}

constexpr auto initial = UserDefaultsKeyChange::Kind::initial;
constexpr auto update = UserDefaultsKeyChange::Kind::update;

class UserDefaultsObservationTests : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> suite(std::string_view name = "group.observed") {
        return UserDefaults::fromSuiteName(name);
    }

    // Lives longer than the locals of a test body, so observations and suite objects held there
    // are gone before the sandbox ends.
    ScopedUserDefaults sandbox_;
};

// No write follows the registrations, so whatever the recorders hold arrived before observe()
// returned. An absent key still gets its initial delivery, with no value in it; passing false
// turns the delivery off.
TEST_F(UserDefaultsObservationTests, InitialDeliveryHappensDuringRegistrationWhenAsked) {
    auto defaults = suite();
    defaults->set(3, "count");
    Recorder withInitial;
    Recorder withoutInitial;
    Recorder missing;
    auto first = defaults->observe("count", withInitial.handler());
    auto second = defaults->observe("count", withoutInitial.handler(), false);
    auto third = defaults->observe("absent", missing.handler());

    EXPECT_EQ(withInitial.changes(), (std::vector<Recorded>{{initial, "count", std::nullopt, 3}}));
    EXPECT_TRUE(withoutInitial.changes().empty());
    EXPECT_EQ(missing.changes(), (std::vector<Recorded>{{initial, "absent", std::nullopt, std::nullopt}}));
    EXPECT_TRUE(first->isRegistered());
    EXPECT_EQ(first->key(), "count");
}

// Observer and writer get their suite objects separately, by the same name. Of the seven writes,
// five are delivered: the one to "j" and the one in the other suite are not. Removing a key that
// is already absent still counts as a write, from nothing to nothing.
TEST_F(UserDefaultsObservationTests, EveryWriteThroughAnyObjectOfTheSuiteDeliversOldAndNewValue) {
    auto observed = suite();
    auto writer = suite();
    Recorder recorder;
    auto observation = observed->observe("k", recorder.handler(), false);

    writer->set(1, "k");
    writer->set(2, "k");
    writer->set(2, "k");  // an equal value is still a write
    writer->removeObject("k");
    writer->removeObject("k");
    writer->set("other key", "j");
    suite("group.elsewhere")->set(9, "k");

    EXPECT_EQ(recorder.changes(), (std::vector<Recorded>{
                                      {update, "k", std::nullopt, 1},
                                      {update, "k", 1, 2},
                                      {update, "k", 2, 2},
                                      {update, "k", 2, std::nullopt},
                                      {update, "k", std::nullopt, std::nullopt},
                                  }));
}

// Deliveries carry what "k" reads through the search order, argument domain first, then the stored
// values, then the registered defaults. Writing 8 under the argument therefore reports "argument"
// twice. Clearing the argument domain uncovers the 8, and removing the stored domain falls back to
// the registered 5.
TEST_F(UserDefaultsObservationTests, ValuesAreWhatTheKeyReadsThroughEveryDomain) {
    auto defaults = suite();
    Recorder recorder;
    auto observation = defaults->observe("k", recorder.handler(), false);

    defaults->register_({{"k", 5}});
    defaults->register_({{"k", 5}, {"other", 1}});  // no change of what "k" reads
    defaults->set(7, "k");
    defaults->setVolatileDomain({{"k", "argument"}}, UserDefaults::argumentDomain);
    defaults->set(8, "k");  // hidden by the argument, delivered all the same
    defaults->setVolatileDomain({{"k", 1}}, "Unsearched");
    defaults->setVolatileDomain({}, UserDefaults::argumentDomain);
    defaults->removePersistentDomain("group.observed");
    defaults->setVolatileDomain({}, UserDefaults::registrationDomain);

    // Nine calls, seven entries. A set() is delivered even when the value read stays the same, but
    // replacing a whole domain is delivered only when it alters what "k" reads.
    EXPECT_EQ(recorder.changes(), (std::vector<Recorded>{
                                      {update, "k", std::nullopt, 5},
                                      {update, "k", 5, 7},
                                      {update, "k", 7, "argument"},
                                      {update, "k", "argument", "argument"},
                                      {update, "k", "argument", 8},
                                      {update, "k", 8, 5},
                                      {update, "k", 5, std::nullopt},
                                  }));
}

TEST_F(UserDefaultsObservationTests, HandlersRunOnTheWritingThreadWithoutTheLockHeld) {
    auto defaults = suite();
    // Plain variables are enough here: the writer thread fills them, and join() makes them visible
    // before the test reads them.
    std::thread::id handlerThread;
    Value readInside;
    auto observation = defaults->observe(
        "k",
        [&](const UserDefaultsKeyChange& change) {
            handlerThread = std::this_thread::get_id();
            // Reading and writing the suite from the handler must not deadlock.
            readInside = defaults->object("k");
            // Goes to another key on purpose. Writing "k" here would be delivered to this same
            // handler again, without end.
            defaults->set(change.newValue, "mirror");
        },
        false);

    std::thread::id writerThread;
    std::thread writer([&] {
        writerThread = std::this_thread::get_id();
        defaults->set("v", "k");
    });
    writer.join();

    EXPECT_EQ(handlerThread, writerThread);
    EXPECT_EQ(readInside, PropertyListValue("v"));
    EXPECT_EQ(defaults->string("mirror"), "v");
}

TEST_F(UserDefaultsObservationTests, EndsOnInvalidateOrReleaseAndMayEndDuringADelivery) {
    auto defaults = suite();
    Recorder invalidated;
    Recorder released;
    Recorder kept;
    auto first = defaults->observe("k", invalidated.handler(), false);
    auto second = defaults->observe("k", released.handler(), false);
    // Declared before observe() because the handler uses the pointer that observe() is about to
    // fill. That works since the initial delivery is off: with it on, the handler would run while
    // the pointer is still null.
    std::shared_ptr<UserDefaultsObservation> selfEnding;
    int selfEndingCalls = 0;
    selfEnding = defaults->observe(
        "k",
        [&](const UserDefaultsKeyChange&) {
            ++selfEndingCalls;
            selfEnding->invalidate();
            // The observer after this one is still called for this delivery.
        },
        false);
    auto third = defaults->observe("k", kept.handler(), false);

    defaults->set(1, "k");
    first->invalidate();
    // Ending an observation twice is allowed and changes nothing.
    first->invalidate();
    EXPECT_FALSE(first->isRegistered());
    EXPECT_FALSE(selfEnding->isRegistered());
    // Dropping the last reference must end the observation just as invalidate() does, so released
    // stays at one change.
    second.reset();
    defaults->set(2, "k");

    EXPECT_EQ(invalidated.changes().size(), 1u);
    EXPECT_EQ(released.changes().size(), 1u);
    EXPECT_EQ(selfEndingCalls, 1);
    EXPECT_EQ(kept.changes(), (std::vector<Recorded>{{update, "k", std::nullopt, 1}, {update, "k", 1, 2}}));

    // Observing works on any key text; a new observation of an ended key starts again.
    Recorder again;
    auto renewed = defaults->observe("k", again.handler());
    EXPECT_EQ(again.changes(), (std::vector<Recorded>{{initial, "k", std::nullopt, 2}}));
}

// Four threads write 0 to 499, each to its own key, while two more threads observe and read. With
// one writer per key, the deliveries for a key must form an unbroken chain: nothing to 0, 0 to 1,
// and so on up to 499.
TEST_F(UserDefaultsObservationTests, ConcurrentWritersReadersAndObserversStayConsistent) {
    auto defaults = suite();
    constexpr int writers = 4;
    constexpr int writesEach = 500;
    std::atomic<int> deliveries[writers] = {};
    std::atomic<bool> ordered{true};
    std::vector<std::shared_ptr<UserDefaultsObservation>> observations;
    for (int index = 0; index < writers; ++index) {
        observations.push_back(defaults->observe(
            "key" + std::to_string(index),
            [&, index](const UserDefaultsKeyChange& change) {
                // One writer per key: each update follows the one before.
                const auto* now = change.newValue ? change.newValue->as<std::int64_t>() : nullptr;
                const auto* before = change.oldValue ? change.oldValue->as<std::int64_t>() : nullptr;
                const std::int64_t expectedBefore = now != nullptr ? *now - 1 : -1;
                if (now == nullptr || (before == nullptr ? *now != 0 : *before != expectedBefore)) ordered = false;
                ++deliveries[index];
            },
            false));
    }

    std::atomic<bool> done{false};
    std::thread churn([&] {
        // Observers come and go on another thread while the writes run.
        while (!done) {
            // The observation ends as passing leaves scope, so the observers of "key0" keep
            // changing while its writer delivers to them.
            auto passing = defaults->observe("key0", [](const UserDefaultsKeyChange&) {});
            (void)defaults->integer("key1");
        }
    });
    std::thread reader([&] {
        while (!done) {
            for (int index = 0; index < writers; ++index) (void)defaults->object("key" + std::to_string(index));
            (void)defaults->persistentDomain("group.observed");
        }
    });
    std::vector<std::thread> threads;
    for (int index = 0; index < writers; ++index) {
        threads.emplace_back([&, index] {
            auto own = suite();
            for (int write = 0; write < writesEach; ++write) own->set(write, "key" + std::to_string(index));
            own->synchronize();
        });
    }
    for (auto& thread : threads) thread.join();
    // Set only after the writers have finished, so that churn and reader overlap with all the
    // writes. Joining them before this would never return, as both loop until done is true.
    done = true;
    churn.join();
    reader.join();

    EXPECT_TRUE(ordered);
    for (int index = 0; index < writers; ++index) {
        // No delivery may be lost or merged with another: 500 writes give 500 calls, and the last
        // value is 499.
        EXPECT_EQ(deliveries[index], writesEach);
        EXPECT_EQ(defaults->integer("key" + std::to_string(index)), writesEach - 1);
    }
    ScopedUserDefaults::relaunch();
    for (int index = 0; index < writers; ++index) {
        EXPECT_EQ(suite()->integer("key" + std::to_string(index)), writesEach - 1);
    }
}

// In each round a thread observes, writes, invalidates, sets the flag and writes again. A handler
// that finds the flag set has started after invalidate() returned, on whichever thread, and is
// counted as late.
TEST_F(UserDefaultsObservationTests, NoHandlerStartsAfterInvalidateReturnedUnderContention) {
    auto defaults = suite();
    // More threads than cores, all on one key: a writer is often preempted amid its deliveries
    // while the other threads observe and invalidate.
    const int threadCount = static_cast<int>(std::max(16u, 3 * std::thread::hardware_concurrency()));
    // What one round shares with its handler, which holds it by shared pointer. The observation is
    // held weakly, as a strong pointer could keep it alive through its own handler.
    struct Watch {
        std::mutex mutex;
        std::weak_ptr<UserDefaultsObservation> observation;
        std::atomic<bool> invalidated{false};
    };
    // One counter per thread: a handler raises the counter of the thread it runs on, and that
    // thread adds its total to starts when it finishes. This spares the handlers a shared counter
    // to contend for.
    thread_local long startsOnThisThread = 0;
    std::atomic<long> starts{0};
    std::atomic<long> lateStarts{0};
    const auto deadline = std::chrono::steady_clock::now() + stressDuration();

    std::vector<std::thread> threads;
    // With 8 hardware threads this starts 24. Where their number is unknown and reported as 0, the
    // lower bound of 16 applies.
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&] {
            auto own = suite();
            for (long round = 0; std::chrono::steady_clock::now() < deadline; ++round) {
                // Some observations end themselves from their handler, which must not wait on itself.
                const bool endsItself = round % 8 == 0;
                auto watch = std::make_shared<Watch>();
                auto observation = own->observe(
                    "key",
                    [&, watch, endsItself](const UserDefaultsKeyChange&) {
                        if (watch->invalidated.load()) ++lateStarts;
                        ++startsOnThisThread;
                        if (!endsItself) return;
                        std::unique_lock lock(watch->mutex);
                        auto self = watch->observation.lock();
                        // The mutex covers only the copying of the pointer. invalidate() can wait
                        // for handlers on other threads, and one of those may be waiting for this
                        // mutex.
                        lock.unlock();
                        // Null when another thread's write reaches the handler before the
                        // registering thread has stored the observation. The invalidate() after
                        // the first write then ends it.
                        if (self) self->invalidate();
                    },
                    false);
                {
                    std::lock_guard lock(watch->mutex);
                    watch->observation = observation;
                }
                own->set(round, "key");
                observation->invalidate();
                // Must follow invalidate(). Set any earlier, it would also count handlers that had
                // every right to start.
                watch->invalidated.store(true);
                own->set(round + 1, "key");
            }
            starts += startsOnThisThread;
        });
    }
    for (auto& thread : threads) thread.join();

    // Without this, a run in which no handler was called at all would pass.
    EXPECT_GT(starts.load(), 0);
    EXPECT_EQ(lateStarts.load(), 0) << "of " << starts.load() << " handler starts";
}

// The writer thread is held inside the handler while a third thread calls invalidate(). The
// handler looks at invalidateReturned after its release, so finding it true would mean that
// invalidate() had not waited.
TEST_F(UserDefaultsObservationTests, InvalidateReturnsOnlyAfterACallUnderWayOnAnotherThreadReturned) {
    auto defaults = suite();
    std::latch entered(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> invalidateReturned{false};
    std::atomic<bool> returnedBeforeHandler{false};
    auto observation = defaults->observe(
        "k",
        [&](const UserDefaultsKeyChange&) {
            entered.count_down();
            released.wait();
            returnedBeforeHandler = invalidateReturned.load();
        },
        false);

    std::thread writer([&] { defaults->set(1, "k"); });
    // invalidate() may start only once the handler is running. Called earlier, it could end the
    // observation before the delivery and there would be nothing to wait for.
    entered.wait();
    auto ending = std::async(std::launch::async, [&] {
        observation->invalidate();
        invalidateReturned = true;
    });
    // Time for an invalidate() that does not wait to return while the handler is held.
    EXPECT_NE(ending.wait_for(std::chrono::milliseconds(50)), std::future_status::ready);
    // Lets the handler go on; until then both the writer and the waiting invalidate() are blocked.
    release.set_value();
    expectFinishes(ending, "invalidate() waiting for a handler on another thread");
    writer.join();

    EXPECT_FALSE(returnedBeforeHandler);
    EXPECT_FALSE(observation->isRegistered());
}

// Both handlers are running when each ends the other's observation. If each invalidate() waited
// for the other handler to return, neither ever would, so here it must return without that wait.
TEST_F(UserDefaultsObservationTests, HandlersOnTwoThreadsMayEndEachOthersObservations) {
    auto defaults = suite();
    std::latch bothInside(2);
    std::shared_ptr<UserDefaultsObservation> first;
    std::shared_ptr<UserDefaultsObservation> second;
    // Each handler ends the other observation while the other's handler is under way.
    const auto endingTheOther = [&bothInside](std::shared_ptr<UserDefaultsObservation>& other) {
        // Captures the variable itself, not its value: second is still empty when the first
        // handler is made. It is read only when the handler runs, after both observe() calls.
        return [&bothInside, &other](const UserDefaultsKeyChange&) {
            bothInside.arrive_and_wait();
            other->invalidate();
        };
    };
    first = defaults->observe("first", endingTheOther(second), false);
    second = defaults->observe("second", endingTheOther(first), false);

    // Two threads are needed. Handlers run on the writing thread, so a single one would stop at
    // the latch in the first handler and never reach the second.
    auto writingFirst = std::async(std::launch::async, [&] { defaults->set(1, "first"); });
    auto writingSecond = std::async(std::launch::async, [&] { defaults->set(1, "second"); });
    expectFinishes(writingFirst, "handlers ending each other's observations");
    expectFinishes(writingSecond, "handlers ending each other's observations");

    EXPECT_FALSE(first->isRegistered());
    EXPECT_FALSE(second->isRegistered());
}

} // namespace
