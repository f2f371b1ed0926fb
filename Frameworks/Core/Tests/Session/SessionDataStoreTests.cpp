/*
 * Checks how the session store turns values in a user defaults suite into an environment and a
 * region, and how the build type decides whether a stored environment counts. Each read has to
 * reflect what the suite holds at that moment, so the tests change it directly, through the store,
 * or through a second object opened under the same name. Values that can't be understood give a
 * default and are left in place. The last test covers the in-memory mock of the same store.
 */
#include "Frameworks/Core/Main/Session/SessionDataStore.hpp"
#include "Frameworks/Core/Main/Session/UserDefaultsKey.hpp"
#include "Frameworks/Core/Main/Utilities/UserDefaultsTypedKeys.hpp"
#include "Frameworks/Core/TestingSupport/MockSessionDataStore.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Core {
namespace {

using Foundation::PropertyListValue;

class SessionDataStoreTests : public ::testing::Test {
protected:
    // Declared before the suite, so it is constructed before the suite is opened and destroyed
    // after the fixture has released its pointer.
    Foundation::Testing::ScopedUserDefaults scope;
    std::shared_ptr<Foundation::UserDefaults> suite = Foundation::UserDefaults::fromSuiteName("session-data-store-tests");
};

TEST_F(SessionDataStoreTests, KeysNameTheStoredValues) {
    EXPECT_EQ(UserDefaults::Key::environment().rawValue, "environment");
    EXPECT_EQ(UserDefaults::Key::region().rawValue, "region");
}

TEST_F(SessionDataStoreTests, EnvironmentDefaultsByBuildType) {
    struct Row {
        const char* what;
        std::optional<PropertyListValue> stored;
        // The expected option for each build type reading the same stored value.
        EnvironmentOption release, beta, pr, rc, local;
    };
    using O = EnvironmentOption;
    // Release answers production in every row. The other types follow a stored integer from 0 to
    // 5, signed or unsigned, and otherwise use their own default: production for deploygateRC,
    // staging for the rest. Nothing is converted: if 3.0 or "3" were read as 3, beta would give
    // production, and if true were read as 1, it would give stagingMobile.
    const Row rows[] = {
        {"nothing stored", std::nullopt, O::production, O::staging, O::staging, O::production, O::staging},
        {"staging stored", std::int64_t{0}, O::production, O::staging, O::staging, O::staging, O::staging},
        {"stagingMobile stored", std::int64_t{1}, O::production, O::stagingMobile, O::stagingMobile, O::stagingMobile,
         O::stagingMobile},
        {"production stored", std::int64_t{3}, O::production, O::production, O::production, O::production,
         O::production},
        {"stagingQa1 stored", std::uint64_t{5}, O::production, O::stagingQa1, O::stagingQa1, O::stagingQa1,
         O::stagingQa1},
        {"outside 0 to 5", std::int64_t{7}, O::production, O::staging, O::staging, O::production, O::staging},
        {"negative", std::int64_t{-1}, O::production, O::staging, O::staging, O::production, O::staging},
        {"the number as text", "3", O::production, O::staging, O::staging, O::production, O::staging},
        {"a real", 3.0, O::production, O::staging, O::staging, O::production, O::staging},
        {"a boolean", true, O::production, O::staging, O::staging, O::production, O::staging},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The row with no value passes an empty optional, which leaves the suite without an entry.
        suite->set(row.stored, "environment");
        const std::pair<BuildType, EnvironmentOption> expected[] = {
            {BuildType::release, row.release}, {BuildType::deploygateBeta, row.beta},
            {BuildType::deploygatePR, row.pr}, {BuildType::deploygateRC, row.rc},
            {BuildType::local, row.local},
        };
        for (const auto& [type, option] : expected) {
            // A new store for each type over the same suite, so only the build type can cause the
            // difference.
            EXPECT_EQ(SessionDataStore(suite, type).environment(), option) << type.name();
        }
        // What can't be understood stays in the suite.
        EXPECT_EQ(suite->object("environment"), row.stored);
    }
}

TEST_F(SessionDataStoreTests, AppStoreBuildIgnoresWhatIsWritten) {
    SessionDataStore store(suite, BuildType::release);
    suite->set(PropertyListValue(std::int64_t{0}), "environment");
    EXPECT_EQ(store.environment(), EnvironmentOption::production);
    // The write does reach the suite, as raw value 1, although this store goes on answering
    // production.
    store.setEnvironment(EnvironmentOption::stagingMobile);
    EXPECT_EQ(suite->object("environment"), PropertyListValue(std::int64_t{1}));
    EXPECT_EQ(store.environment(), EnvironmentOption::production);

    // Another build over the same suite sees the write: nothing is cached.
    SessionDataStore internal(suite, BuildType::deploygateBeta);
    EXPECT_EQ(internal.environment(), EnvironmentOption::stagingMobile);
    internal.setEnvironment(EnvironmentOption::stagingPerimeterX);
    EXPECT_EQ(suite->integer("environment"), 4);
    EXPECT_EQ(internal.environment(), EnvironmentOption::stagingPerimeterX);
}

TEST_F(SessionDataStoreTests, RegisteredEnvironmentCounts) {
    // A registered default counts like a stored value. Production is used because beta would
    // answer staging with nothing to read, so the two outcomes can be told apart.
    register_(*suite, {{UserDefaults::Key::environment(), PropertyListValue(std::int64_t{3})}});
    EXPECT_EQ(integer(*suite, UserDefaults::Key::environment()), 3);
    EXPECT_EQ(SessionDataStore(suite, BuildType::deploygateBeta).environment(), EnvironmentOption::production);
}

TEST_F(SessionDataStoreTests, Region) {
    SessionDataStore store(suite, BuildType::deploygateBeta);
    EXPECT_EQ(store.region(), Region::default_());

    suite->set(PropertyListValue("atlantis"), "region");
    EXPECT_EQ(store.region(), Region::default_());
    EXPECT_EQ(suite->string("region"), "atlantis");
    // Matching is case-sensitive: the stored form is "in-hi", so this spelling gives the default
    // region.
    suite->set(PropertyListValue("IN-HI"), "region");
    EXPECT_EQ(store.region(), Region::default_());

    store.setRegion(Region::inhi);
    EXPECT_EQ(suite->object("region"), PropertyListValue("in-hi"));
    EXPECT_EQ(store.region(), Region::inhi);
    // Unlike the environment, a stored region is honoured by a release build too.
    EXPECT_EQ(SessionDataStore(suite, BuildType::release).region(), Region::inhi);
}

TEST_F(SessionDataStoreTests, RegionChangesMadeElsewhereAreSeenAtTheNextRead) {
    SessionDataStore store(suite, BuildType::deploygateBeta);
    // A second object for the same suite name, so changes reach the store's data without passing
    // through the store.
    auto elsewhere = Foundation::UserDefaults::fromSuiteName("session-data-store-tests");
    store.setRegion(Region::mx);
    ASSERT_EQ(store.region(), Region::mx);
    struct Case {
        const char* what;
        std::function<void()> change;
        Region expected;
    };
    // The cases run in order and build on each other, since nothing resets the suite between them.
    const Case cases[] = {
        {"set through another object", [&] { elsewhere->set(PropertyListValue("br"), "region"); }, Region::br},
        {"set by another store", [&] { SessionDataStore(elsewhere, BuildType::release).setRegion(Region::de); },
         Region::de},
        {"unreadable text", [&] { elsewhere->set(PropertyListValue("atlantis"), "region"); }, Region::default_()},
        {"a registered default under a removed value", [&] {
             // The registered value shows only once the stored one is gone. Without the removal,
             // "atlantis" from the case before would still be found and give the default region.
             elsewhere->register_({{"region", PropertyListValue("fr")}});
             elsewhere->removeObject("region");
         }, Region::fr},
        {"an argument", [&] {
             // The argument domain is searched before registered defaults, so "in-hi" wins over
             // the "fr" that is still registered.
             elsewhere->setVolatileDomain({{"region", PropertyListValue("in-hi")}},
                                          Foundation::UserDefaults::argumentDomain);
         }, Region::inhi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(store.region(), c.expected);
        // A second read with no change in between has to give the same answer.
        EXPECT_EQ(store.region(), c.expected);
    }
}

// Four readers run against one writer. While writes go on, a reader may see any region written so
// far or the default; once they stop, it has to see the last one.
TEST_F(SessionDataStoreTests, ReadersOnOtherThreadsSeeTheLastRegionOnceWritesStop) {
    SessionDataStore store(suite, BuildType::deploygateBeta);
    const std::vector<Region> written = {Region::mx, Region::br, Region::de, Region::inhi};
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!done.load()) {
                const Region read = store.region();
                // The default is allowed because a reader may start before the first write. Any
                // other region outside the list counts as wrong.
                if (read != Region::default_() && std::find(written.begin(), written.end(), read) == written.end())
                    ++wrong;
            }
            // A reader gets here only after seeing done, which is set after the final write, so an
            // older region is now an error.
            if (store.region() != written.back()) ++wrong;
        });
    }
    for (int round = 0; round < 200; ++round) {
        for (Region region : written) store.setRegion(region);
    }
    done = true;
    // The readers use this function's locals by reference, so they have to finish before it
    // returns, and before the count is checked.
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(MockSessionDataStoreTests, KeepsWhatIsSet) {
    Foundation::Testing::ScopedUserDefaults scope;
    MockSessionDataStore store;
    EXPECT_EQ(store.environment(), EnvironmentOption::staging);
    EXPECT_EQ(store.region(), Region::default_());
    store.setEnvironment(EnvironmentOption::production);
    store.setRegion(Region::mx);
    EXPECT_EQ(store.environment(), EnvironmentOption::production);
    EXPECT_EQ(store.region(), Region::mx);
    // The mock keeps its values to itself: neither setter has left an entry in the standard
    // defaults.
    EXPECT_FALSE(Foundation::UserDefaults::standard()->object("environment"));
    EXPECT_FALSE(Foundation::UserDefaults::standard()->object("region"));
}

} // namespace
} // namespace Core
