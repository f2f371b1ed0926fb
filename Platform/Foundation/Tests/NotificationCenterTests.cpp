/*
 * Drives a NotificationCenter through registration, delivery and removal, first on one thread and
 * then under contention. A post reaches the matching observers in registration order, inside the
 * post itself unless an observer named a queue, which then runs the delivery later. Blocks stay
 * registered until removed, while observers given as an object and a method are held weakly. The
 * later tests pin the removal guarantee: after removeObserver returns, the removed block neither
 * starts nor goes on running on another thread, yet a removal made from inside a block must not
 * deadlock. The fixture's log collects labelled entries, and taking them empties it between
 * checks.
 */
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Values/AnyValue.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::AnyValue;
using Foundation::Notification;
using Foundation::NotificationCenter;
using Foundation::NotificationName;

// The name is built on first use and then shared, so the reference stays valid for blocks and
// threads that use it during a test.
const NotificationName& changeName() {
    static const NotificationName name("CookingTipsService.ChangeNotification");
    return name;
}
const NotificationName& otherName() {
    static const NotificationName name("Other");
    return name;
}

// What the observers saw, in order.
struct Log {
    std::mutex mutex;
    std::vector<std::string> entries;
    void add(std::string entry) {
        std::lock_guard lock(mutex);
        entries.push_back(std::move(entry));
    }
    // Hands over the entries and leaves the log empty under one lock, so each check sees just what
    // was added since the previous one.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex);
        return std::exchange(entries, {});
    }
};

class NotificationCenterTests : public testing::Test {
protected:
    NotificationCenter::Block recorder(std::string label) {
        // The label is copied because the parameter is gone by the time the block runs. The log is
        // reached through the fixture, which therefore has to outlive every delivery.
        return [this, label](const Notification& notification) { log.add(label + ":" + notification.name().rawValue); };
    }

    // The fixture is built anew for each test, so no registration carries over from one test to
    // the next.
    std::shared_ptr<NotificationCenter> center = std::make_shared<NotificationCenter>();
    Log log;
};

TEST_F(NotificationCenterTests, DeliversByNameAndSenderInRegistrationOrder) {
    // The virtual destructors make both bases polymorphic, so the start of the complete object can
    // be found from a pointer to either base.
    struct Sender {
        virtual ~Sender() = default;
    };
    struct Other {
        virtual ~Other() = default;
        int padding = 0;
    };
    // A sender whose base subobject does not sit at its start: any pointer to it names it.
    struct Both : Other, Sender {};
    auto sender = std::make_shared<Both>();
    const Sender* asBase = sender.get();
    // Guards the premise of the test: if the two addresses were equal, a plain pointer comparison
    // would match the sender too and the case would prove nothing.
    ASSERT_NE(static_cast<const void*>(asBase), static_cast<const void*>(sender.get()));

    // The returned handles are dropped on purpose here, since the centre keeps the observers
    // registered without them. A missing name or a null sender in a registration means no filter
    // on that part.
    center->addObserver(changeName(), nullptr, std::nullopt, recorder("named"));
    center->addObserver(std::nullopt, nullptr, std::nullopt, recorder("every"));
    center->addObserver(changeName(), asBase, std::nullopt, recorder("fromSender"));
    center->addObserver(otherName(), nullptr, std::nullopt, recorder("other"));
    center->addObserver(changeName(), nullptr, std::nullopt, recorder("namedLater"));

    // A post without a sender does not satisfy an observer that asked for one, so "fromSender" is
    // absent from the result.
    center->post(changeName());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"named:" + changeName().rawValue, "every:" + changeName().rawValue,
                                                     "namedLater:" + changeName().rawValue}));

    // The post passes the complete object while the observer was registered with a base pointer at
    // another address. Both have to be recognised as the same sender, and "fromSender" then takes
    // its place between "every" and "namedLater".
    center->post(changeName(), sender);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"named:" + changeName().rawValue, "every:" + changeName().rawValue,
                                                     "fromSender:" + changeName().rawValue,
                                                     "namedLater:" + changeName().rawValue}));

    // The sender is a new object nobody asked for, which does not hinder the observers without a
    // sender filter.
    center->post(otherName(), std::make_shared<Both>());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"every:Other", "other:Other"}));

    center->post(NotificationName("Unobserved"));
    EXPECT_EQ(log.take(), std::vector<std::string>{"every:Unobserved"});
}

TEST_F(NotificationCenterTests, CarriesUserInfoAndTheSenderObject) {
    struct Change {
        std::int64_t tipId;
    };
    struct Sender {
        int value = 7;
    };
    std::optional<std::int64_t> received;
    std::shared_ptr<Sender> receivedSender;
    bool sawNoUserInfo = false;
    center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification& notification) {
        if (!notification.userInfo()) {
            sawNoUserInfo = true;
            return;
        }
        const AnyValue* value = notification.userInfoValue("change");
        // Both a missing value and a value holding another type end up as null here, so received
        // changes only when a real Change arrived.
        if (const Change* change = value ? value->opaqueObject<Change>() : nullptr) received = change->tipId;
        receivedSender = notification.objectAs<Sender>();
        EXPECT_EQ(notification.objectAs<int>(), nullptr) << "a sender of another type reads as null";
    });

    center->post(changeName());
    EXPECT_TRUE(sawNoUserInfo);

    auto sender = std::make_shared<Sender>();
    // The struct travels as an opaque shared object and is read back by its type, so 42 has to
    // arrive without any conversion to a dictionary value.
    center->post(changeName(), sender,
                 AnyValue::Dictionary{{"change", AnyValue::opaque(std::make_shared<const Change>(Change{42}))}});
    EXPECT_EQ(received, 42);
    EXPECT_EQ(receivedSender, sender);

    // Without this reset the 42 from the previous post would still be there and hide whether the
    // next one was rejected.
    received.reset();
    center->post(changeName(), nullptr, AnyValue::Dictionary{{"change", AnyValue("not a change")}});
    EXPECT_FALSE(received) << "a value of another type is not the change";
}

TEST_F(NotificationCenterTests, RemovalIsIdempotentAndOnlyEndsItsOwnRegistration) {
    auto first = center->addObserver(changeName(), nullptr, std::nullopt, recorder("first"));
    auto second = center->addObserver(changeName(), nullptr, std::nullopt, recorder("second"));
    center->removeObserver(first);
    // Removing the same handle twice has to leave the other registration under the same name
    // alone.
    center->removeObserver(first);
    NotificationCenter elsewhere;
    // A handle from one centre means nothing to another: "second" still receives the next post.
    elsewhere.removeObserver(second);
    center->post(changeName());
    EXPECT_EQ(log.take(), std::vector<std::string>{"second:" + changeName().rawValue});
    center->removeObserver(second);
    center->post(changeName());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(NotificationCenterTests, RegistrationHandleDoesNotEndTheObservationNorKeepTheBlock) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto registration = center->addObserver(changeName(), nullptr, std::nullopt,
                                            [captured](const Notification&) { ++*captured; });
    // From here on the block holds the only strong reference to the counter, so the weak pointer
    // tells whether the block still exists.
    captured.reset();
    std::weak_ptr<Foundation::NotificationObserver> handle = registration;
    registration.reset();
    // The handle object dies with its last outside owner, which shows that the centre does not
    // hold it. The observation itself has to live on separately, as the next post proves.
    EXPECT_TRUE(handle.expired());
    center->post(changeName());
    ASSERT_FALSE(watch.expired()) << "dropping the handle keeps the observer registered";
    EXPECT_EQ(*watch.lock(), 1);

    auto again = center->addObserver(otherName(), nullptr, std::nullopt, [](const Notification&) {});
    auto block = std::make_shared<int>(0);
    std::weak_ptr<int> blockWatch = block;
    auto kept = center->addObserver(otherName(), nullptr, std::nullopt, [block](const Notification&) {});
    block.reset();
    // The handle is still held at this point, so the captured value can only expire if removal
    // itself lets go of the block.
    center->removeObserver(kept);
    EXPECT_TRUE(blockWatch.expired()) << "a removed block is released although its handle lives on";
}

TEST_F(NotificationCenterTests, RemovalDuringDeliveryAndAdditionDuringDelivery) {
    std::shared_ptr<Foundation::NotificationObserver> second;
    std::shared_ptr<Foundation::NotificationObserver> self;
    bool added = false;
    center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification&) {
        log.add("first");
        // On the first post this removes an observer whose turn has not come yet, so "second"
        // never appears. On the next post it is a repeated removal without effect.
        center->removeObserver(second);
        // The flag keeps the second post from registering another "added" observer, so the
        // expected log stays at one such entry.
        if (!added) {
            added = true;
            center->addObserver(changeName(), nullptr, std::nullopt, recorder("added"));
        }
    });
    second = center->addObserver(changeName(), nullptr, std::nullopt, recorder("second"));
    self = center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification&) {
        log.add("self");
        // The block removes itself while it is running and then goes on to post, so its captures
        // have to stay valid until it returns, although it is no longer registered.
        center->removeObserver(self);
        center->post(otherName()); // re-entrant posts work
    });
    // The nested post delivers before the outer one returns, hence "nested:Other" directly after
    // "self".
    center->addObserver(otherName(), nullptr, std::nullopt, recorder("nested"));

    center->post(changeName());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"first", "self", "nested:Other"}))
        << "a removed observer is not called, an added one waits for the next post";

    // Both "second" and "self" are gone now, and the observer added during the first post takes
    // part for the first time.
    center->post(changeName());
    EXPECT_EQ(log.take(), (std::vector<std::string>{"first", "added:" + changeName().rawValue}));
}

TEST_F(NotificationCenterTests, QueuedObserversRunOnTheirQueueAfterThePost) {
    const Dispatch::DispatchQueue queue("NotificationCenterTests.queue");
    std::atomic<bool> onQueue{false};
    std::atomic<int> calls{0};
    center->addObserver(changeName(), nullptr, queue, [&](const Notification& notification) {
        onQueue = queue.isCurrent();
        EXPECT_EQ(notification.userInfoValue("k")->string() != nullptr, true);
        ++calls;
    });
    center->post(changeName(), nullptr, AnyValue::Dictionary{{"k", AnyValue("v")}});
    // Empty work used as a barrier: it returns once the delivery queued before it has run, so the
    // counters below can be read. This relies on the queue running its work in order.
    queue.sync([] {});
    EXPECT_EQ(calls.load(), 1);
    EXPECT_TRUE(onQueue.load());

    // On the main queue: nothing runs inside post, the drain delivers it.
    int mainCalls = 0;
    auto mainObserver = center->addObserver(otherName(), nullptr, Dispatch::DispatchQueue::main(),
                                            [&](const Notification&) { ++mainCalls; });
    center->post(otherName());
    EXPECT_EQ(mainCalls, 0);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(mainCalls, 1);

    // Removed before its queued delivery runs: not called.
    center->post(otherName());
    // The post has already queued a delivery, so removal has to cancel work that is waiting as
    // well as future posts. The count stays at the 1 reached above.
    center->removeObserver(mainObserver);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(mainCalls, 1);
}

// Stands in for an object observed through its methods, one taking no argument and one taking the
// notification. It keeps a reference to the log, which has to outlive it, and its flag turns a
// call on a destroyed object into a log entry that the tests would notice.
struct Screen {
    explicit Screen(Log& log) : log(log) {}
    ~Screen() { destroyed = true; }
    void didBecomeActive() { log.add(destroyed ? "called after destruction" : "active"); }
    void keyboardWillShow(const Notification& notification) { log.add("keyboard:" + notification.name().rawValue); }
    Log& log;
    std::atomic<bool> destroyed{false};
};

TEST_F(NotificationCenterTests, SelectorObserversAreHeldWeakly) {
    auto screen = std::make_shared<Screen>(log);
    center->addObserver(screen, &Screen::didBecomeActive, NotificationName("DidBecomeActive"));
    center->addObserver(screen, &Screen::keyboardWillShow, NotificationName("KeyboardWillShow"));
    std::weak_ptr<Screen> watch = screen;

    center->post(NotificationName("DidBecomeActive"));
    center->post(NotificationName("KeyboardWillShow"));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"active", "keyboard:KeyboardWillShow"}));

    // This drops the only strong reference, so the object dies at once unless the centre holds one
    // too. Its two registrations are not removed by hand and have to fall silent by themselves.
    screen.reset();
    EXPECT_TRUE(watch.expired()) << "the centre does not keep the observer alive";
    center->post(NotificationName("DidBecomeActive"));
    center->post(NotificationName("KeyboardWillShow"));
    EXPECT_TRUE(log.take().empty());

    auto other = std::make_shared<Screen>(log);
    center->addObserver(other, &Screen::didBecomeActive, NotificationName("DidBecomeActive"));
    // The object stays alive to the end of the test, so the silence after this comes from the
    // removal and not from an expired weak reference.
    center->removeObserver(other);
    center->post(NotificationName("DidBecomeActive"));
    EXPECT_TRUE(log.take().empty());
}

TEST_F(NotificationCenterTests, InstancesAreIndependentAndDefaultIsShared) {
    NotificationCenter other;
    center->addObserver(changeName(), nullptr, std::nullopt, recorder("mine"));
    other.post(changeName());
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(NotificationCenter::default_(), NotificationCenter::default_());
    EXPECT_NE(NotificationCenter::default_(), center);
}

TEST_F(NotificationCenterTests, PostsAddsAndRemovalsFromManyThreads) {
    constexpr int posters = 4;
    constexpr int postsEach = 500;
    std::atomic<int> steady{0};
    // This observer stays registered throughout, so it has to see each post exactly once however
    // much the list of observers changes around it: 4 threads with 500 posts give 2000 calls.
    center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification&) { ++steady; });

    std::atomic<bool> stop{false};
    std::thread churn([&] {
        // Registers and removes without pause, so posts keep meeting a list that is being changed.
        while (!stop) {
            auto registration = center->addObserver(changeName(), nullptr, std::nullopt, [](const Notification&) {});
            center->removeObserver(registration);
        }
    });
    // Observers dying while posts run: a dying one is never called.
    std::thread dying([&] {
        while (!stop) {
            auto screen = std::make_shared<Screen>(log);
            center->addObserver(screen, &Screen::didBecomeActive, changeName());
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < posters; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < postsEach; ++i) center->post(changeName());
        });
    // The posters are joined before the flag is set, so the churning and dying observers keep
    // going for as long as posts are made.
    for (auto& thread : threads) thread.join();
    stop = true;
    churn.join();
    dying.join();

    EXPECT_EQ(steady.load(), posters * postsEach);
    // How many screens were reached depends on timing, and none at all is fine. What matters is
    // that no entry tells of a call after destruction.
    for (const std::string& entry : log.take()) ASSERT_EQ(entry, "active");
}

TEST_F(NotificationCenterTests, NoCallStartsAfterRemovalReturns) {
    std::atomic<int> calls{0};
    auto registration = center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification&) { ++calls; });
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop) center->post(changeName());
    });
    while (calls.load() < 10) std::this_thread::yield();
    // The poster has already made at least 10 calls and is still posting, so the removal falls
    // into live traffic rather than an idle centre.
    center->removeObserver(registration);
    stop = true;
    poster.join();
    // Read only after the poster has been joined, so no delivery on that thread can still be
    // adding to the count.
    const int afterRemoval = calls.load();
    for (int i = 0; i < 100; ++i) center->post(changeName());
    EXPECT_EQ(calls.load(), afterRemoval);
}

// Holds a block inside its delivery until released.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;

    // Called from inside the block. The wait gives up the mutex while it sleeps, which lets the
    // test thread see that the block has entered and release it later.
    void enterAndWait() {
        std::unique_lock lock(mutex);
        entered = true;
        // One condition variable serves both waits, so each change wakes all waiters and each
        // checks its own flag. A wait that begins after the change sees the flag and returns at
        // once.
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return entered; });
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

struct Runner {
    std::function<void()> body;
    void run() { body(); }
};

TEST_F(NotificationCenterTests, RemovalWaitsForADeliveryInProgressOnAnotherThread) {
    enum class Kind { onThePostingThread, onAQueue, selector };
    const Dispatch::DispatchQueue queue("NotificationCenterTests.delivery");
    // The same guarantee is checked for three routes: a block run by the posting thread, a block
    // run by a queue after post may have returned, and a method on a weakly held object.
    for (Kind kind : {Kind::onThePostingThread, Kind::onAQueue, Kind::selector}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Gate gate;
        std::atomic<bool> removalReturned{false};
        std::atomic<bool> ranPastRemoval{false};
        auto block = [&] {
            gate.enterAndWait();
            // The block reads this after the gate opens. If removal had returned while the block
            // was held, the flag would already be true here and the failure would be recorded.
            if (removalReturned) ranPastRemoval = true;
        };
        std::shared_ptr<Foundation::NotificationObserver> registration;
        // For the selector case the centre holds the object weakly, so this local pointer is what
        // keeps it alive until the delivery is over.
        auto runner = std::make_shared<Runner>(Runner{block});
        if (kind == Kind::selector) center->addObserver(runner, &Runner::run, changeName());
        else registration = center->addObserver(changeName(), nullptr, kind == Kind::onAQueue ? std::optional(queue) : std::nullopt,
                                                [&](const Notification&) { block(); });

        std::thread poster([&] { center->post(changeName()); });
        // Removal must not begin before the block is inside its delivery, or it would simply
        // cancel the call and the wait below would never be tested.
        gate.waitUntilEntered();
        std::atomic<bool> removing{false};
        std::thread remover([&] {
            removing = true;
            if (kind == Kind::selector) center->removeObserver(Foundation::ObjectIdentity(runner));
            else center->removeObserver(registration);
            removalReturned = true;
        });
        // Gives an early return every chance to show before the block resumes.
        while (!removing) std::this_thread::yield();
        // The number of turns is bounded because a correct removal cannot return before the gate
        // is released; waiting for it without a limit would hang.
        for (int i = 0; i < 2000 && !removalReturned; ++i) std::this_thread::yield();
        gate.release();
        remover.join();
        poster.join();
        // Lets the queue finish its delivery before the gate and the flags, which the block uses
        // by reference, go out of scope.
        queue.sync([] {});
        EXPECT_FALSE(ranPastRemoval) << "the block still ran after removeObserver returned";
    }
}

TEST_F(NotificationCenterTests, RemovalsFromInsideBlocksNeverWaitForThemselves) {
    // Two threads inside one observer's block, each removing it.
    {
        std::latch bothInside(2);
        std::atomic<int> calls{0};
        std::shared_ptr<Foundation::NotificationObserver> self;
        self = center->addObserver(changeName(), nullptr, std::nullopt, [&](const Notification&) {
            // A third call would arrive at a latch that has already been counted down to zero,
            // which is not allowed. It returns early but is still counted, so the final check
            // notices it.
            if (++calls > 2) return;
            // Both threads are inside the block before either removes it. If each removal waited
            // for the other thread's call to end, neither would return.
            bothInside.arrive_and_wait();
            center->removeObserver(self);
        });
        std::thread first([&] { center->post(changeName()); });
        std::thread second([&] { center->post(changeName()); });
        first.join();
        second.join();
        center->post(changeName());
        EXPECT_EQ(calls.load(), 2);
    }
    // Removed from another observer's block while its own delivery is under way on this thread.
    {
        std::shared_ptr<Foundation::NotificationObserver> outer;
        int outerCalls = 0;
        outer = center->addObserver(otherName(), nullptr, std::nullopt, [&](const Notification&) {
            ++outerCalls;
            // The inner post runs the remover's block on this same stack, which removes the
            // observer whose call is still open further up. Waiting for that call would never end,
            // and the second outer post must no longer find it, so outerCalls stays at 1.
            center->post(changeName());
        });
        auto remover = center->addObserver(changeName(), nullptr, std::nullopt,
                                           [&](const Notification&) { center->removeObserver(outer); });
        center->post(otherName());
        center->post(otherName());
        EXPECT_EQ(outerCalls, 1);
        // The remover's block refers to a local of this scope, so it has to be gone before the
        // scope ends.
        center->removeObserver(remover);
    }
    // Two observers on two threads, each removing the other from inside its block.
    {
        std::latch bothInside(2);
        std::shared_ptr<Foundation::NotificationObserver> a;
        std::shared_ptr<Foundation::NotificationObserver> b;
        std::atomic<int> calls{0};
        const NotificationName nameA("A");
        const NotificationName nameB("B");
        a = center->addObserver(nameA, nullptr, std::nullopt, [&](const Notification&) {
            ++calls;
            // Each block is under way when the other removes it, so two removals that waited for
            // each other's delivery would form a cycle.
            bothInside.arrive_and_wait();
            center->removeObserver(b);
        });
        b = center->addObserver(nameB, nullptr, std::nullopt, [&](const Notification&) {
            ++calls;
            bothInside.arrive_and_wait();
            center->removeObserver(a);
        });
        std::thread first([&] { center->post(nameA); });
        std::thread second([&] { center->post(nameB); });
        first.join();
        second.join();
        // Both observers are removed by now. A further call to either block would raise the count
        // above 2.
        center->post(nameA);
        center->post(nameB);
        EXPECT_EQ(calls.load(), 2);
    }
}

TEST_F(NotificationCenterTests, NoBlockRunsAfterItsRemovalReturnsUnderLoad) {
    // Every thread registers an observer, posts to everyone's, removes its own and then checks
    // that the block never starts or goes on running: what freeing its state would require.
    constexpr int threadCount = 16;
    constexpr int rounds = 200;
    struct State {
        std::atomic<bool> removed{false};
    };
    std::atomic<int> lateCalls{0};
    std::atomic<int> calls{0};
    std::latch start(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            // Holds all 16 threads back until the last one is ready, so their rounds overlap.
            start.arrive_and_wait();
            // Kept until the end so that a late call is counted rather than undefined.
            std::vector<std::unique_ptr<State>> states;
            for (int round = 0; round < rounds; ++round) {
                State* raw = states.emplace_back(std::make_unique<State>()).get();
                // The state pointer is captured by value because the variable belongs to a single
                // round, while other threads may call the block at any time until it is removed.
                auto registration = center->addObserver(changeName(), nullptr, std::nullopt, [raw, &lateCalls, &calls](const Notification&) {
                    if (raw->removed.load()) ++lateCalls;
                    ++calls;
                    volatile int sink = 0;
                    // Keeps the block busy for a while so that removals fall into the middle of
                    // it. The volatile variable stops the compiler from dropping the loop.
                    for (int spin = 0; spin < 2000; ++spin) sink = sink + spin;
                    // The flag is checked again at the end: the first check catches a block that
                    // starts too late, this one a block that was still running when removal
                    // returned.
                    if (raw->removed.load()) ++lateCalls;
                });
                center->post(changeName());
                center->removeObserver(registration);
                // Set only after removeObserver has returned, so a block that sees it true has
                // broken the guarantee.
                raw->removed = true;
                center->post(changeName());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Each post reaches at least its own thread's observer.
    EXPECT_GE(calls.load(), threadCount * rounds);
    EXPECT_EQ(lateCalls.load(), 0);
}

} // namespace
