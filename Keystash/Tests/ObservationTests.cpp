/*
 * Checks that observing a key in a suite first delivers the current value and then later writes
 * and removals, until the observation is invalidated or released. The fixture collects the
 * delivered changes in a list, which the tests compare as a whole, so an extra, missing or
 * reordered delivery fails. Other tests use their own handlers to look at re-entry and threads,
 * and the last one covers the change type by itself.
 */
#include "Keystash/Sources/Keystash/UserDefaults/Change.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/Observation.hpp"
#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Foundation::PropertyListValue;
using Keystash::UserDefaults::Change;
using Keystash::UserDefaults::Observation;

using Delivered = Change<std::optional<PropertyListValue>>;

class ObservationTests : public ::testing::Test {
protected:
    std::shared_ptr<Observation> observe(std::string_view key) {
        return Keystash::observeObject(suite_, key, [this](const Delivered& change) { delivered_.push_back(change); });
    }

    // Declared before suite_ because members are initialised in order: the sandbox has to be in
    // place when the named suite is opened.
    Foundation::Testing::ScopedUserDefaults sandbox_;
    std::shared_ptr<Foundation::UserDefaults> suite_ = Foundation::UserDefaults::fromSuiteName("keystash.observed");
    std::vector<Delivered> delivered_;
};

TEST_F(ObservationTests, TheCurrentValueArrivesBeforeObservingReturnsThenEveryChange) {
    const auto observation = observe("flag");
    EXPECT_EQ(delivered_, (std::vector{Delivered::initial(std::nullopt)}));
    EXPECT_TRUE(observation->isRegistered());
    EXPECT_EQ(observation->keyPath(), "flag");
    EXPECT_EQ(observation->userDefaults(), suite_);

    suite_->set(PropertyListValue(true), "flag");
    suite_->set(PropertyListValue("on"), "flag");
    suite_->removeObject("flag");
    // A write to another key must add nothing to the list below. The earlier writes also change
    // the type from boolean to text, which is delivered like a change of value.
    suite_->set(PropertyListValue(1.5), "other");
    EXPECT_EQ(delivered_, (std::vector{Delivered::initial(std::nullopt), Delivered::update(PropertyListValue(true)),
                                       Delivered::update(PropertyListValue("on")), Delivered::update(std::nullopt)}));
}

TEST_F(ObservationTests, AStoredValueArrivesAsTheInitialChange) {
    suite_->set(PropertyListValue(std::int64_t{5}), "count");
    const auto observation = observe("count");
    EXPECT_EQ(delivered_, (std::vector{Delivered::initial(PropertyListValue(std::int64_t{5}))}));
}

TEST_F(ObservationTests, NothingArrivesAfterInvalidationOrRelease) {
    struct Case {
        std::string what;
        std::function<void(std::shared_ptr<Observation>&)> end;
    };
    const std::vector<Case> cases = {
        {"invalidated", [](std::shared_ptr<Observation>& o) { o->invalidate(); }},
        {"invalidated twice", [](std::shared_ptr<Observation>& o) { o->invalidate(); o->invalidate(); }},
        {"released", [](std::shared_ptr<Observation>& o) { o.reset(); }},
        {"invalidated, then released", [](std::shared_ptr<Observation>& o) { o->invalidate(); o.reset(); }},
    };
    for (const Case& c : cases) {
        // The cases share the list and the key. Clearing the list here and removing the object at
        // the end of the round let the next case start again from an absent initial value.
        delivered_.clear();
        auto observation = observe("ended");
        c.end(observation);
        // The cases that release the observation leave a null pointer, so there is nothing to ask.
        if (observation) {
            EXPECT_FALSE(observation->isRegistered()) << c.what;
        }
        suite_->set(PropertyListValue(c.what), "ended");
        suite_->removeObject("ended");
        EXPECT_EQ(delivered_, (std::vector{Delivered::initial(std::nullopt)})) << c.what;
    }
}

TEST_F(ObservationTests, AHandlerMayEndItsOwnObservation) {
    std::shared_ptr<Observation> observation;
    int calls = 0;
    observation = Keystash::observeObject(suite_, "once", [&](const Delivered& change) {
        ++calls;
        // Drops the pointer held by the test while the handler is still running, so delivery has
        // to cope with its observation ending midway. The initial change arrives before
        // `observation` is assigned, and a reset then would be undone by the assignment; hence the
        // test for an update. The initial change and the write of 1.0 make two calls, and 2.0 is
        // not delivered.
        if (change.is<Delivered::Update>()) observation.reset();
    });
    suite_->set(PropertyListValue(1.0), "once");
    suite_->set(PropertyListValue(2.0), "once");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(observation, nullptr);
}

TEST_F(ObservationTests, UpdatesArriveOnTheWritingThread) {
    std::thread::id deliveredOn;
    const auto observation = Keystash::observeObject(suite_, "threaded", [&](const Delivered& change) {
        // The initial change is delivered on the observing thread, so it is left out of the
        // record.
        if (change.is<Delivered::Update>()) deliveredOn = std::this_thread::get_id();
    });
    std::thread::id writer;
    // Joining before the comparison makes both thread ids, written on the other thread, visible
    // here without a lock.
    std::thread([&] {
        writer = std::this_thread::get_id();
        suite_->set(PropertyListValue("x"), "threaded");
    }).join();
    EXPECT_EQ(deliveredOn, writer);
}

TEST_F(ObservationTests, AKeyWithAPointIsAnAssertion) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    // Has to exist before observing, so that the message is collected for the check below.
    Base::Testing::AssertionRecorder assertions;
    const auto observation = observe("user.flag");
    EXPECT_EQ(assertions.messages(), (std::vector<std::string>{"Key 'user.flag' is not suitable for observation"}));
    // An underscore is accepted: the count stays at the one message from the key with a point.
    const auto plain = observe("user_flag");
    EXPECT_EQ(assertions.messages().size(), 1U);
#endif
}

TEST(ChangeTests, CasesCarryTheirPayload) {
    using C = Change<int>;
    // map changes the payload, and possibly its type, but keeps the case: an update stays an
    // update.
    EXPECT_EQ(C::update(2).map([](int value) { return value * 2; }), C::update(4));
    EXPECT_EQ(C::initial(2).map([](int value) { return std::to_string(value); }), Change<std::string>::initial("2"));
    EXPECT_EQ(C::initial(5).value(), 5);
    EXPECT_EQ(C::update(6).value(), 6);
    EXPECT_NE(C::initial(1), C::update(1));
    EXPECT_NE(C::initial(1), C::initial(2));
    EXPECT_TRUE(C::initial(1).is<C::Initial>());
    // as gives a pointer to the payload, null when the change is of the other case, so it can
    // serve as test and access in one.
    EXPECT_EQ(C::update(3).as<C::Initial>(), nullptr);
    EXPECT_EQ(C::update(3).as<C::Update>()->value, 3);

    const std::hash<C> hash;
    EXPECT_EQ(hash(C::update(7)), hash(C::update(7)));
    // The case takes part in the hash as it does in equality, so the same payload hashes
    // differently as initial and as update.
    EXPECT_NE(hash(C::initial(7)), hash(C::update(7)));
}

} // namespace
