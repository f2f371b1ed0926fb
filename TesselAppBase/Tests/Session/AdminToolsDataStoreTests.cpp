/*
 * Checks the store of developer settings over a user defaults suite, together with its environment
 * table and key names. Values go in through the store and are read raw from the suite, or the
 * other way round, which fixes both the stored form and the reading rules: a missing, mistyped or
 * undecodable value reads as the default or as absent. Reset depends on the main bundle's
 * identifier, so its tests install a bundle of their own. The default environment is settled once
 * per process and is therefore tried in child processes.
 */
#include "TesselAppBase/Main/Session/AdminToolsDataStore.hpp"
#include "TesselAppBase/Main/Session/UserDefaultsKey+AdminTools.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using TesselAppBase::AdminAnalyticsOverrides;
using TesselAppBase::AdminToolsDataStore;
using TesselAppBase::AdminToolsEnvironment;

class AdminToolsDataStoreTest : public testing::Test {
protected:
    // Must stay above the suite: members are built in order and destroyed in reverse, so the scope
    // is in place before the suite is opened and outlives it.
    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    std::shared_ptr<Foundation::UserDefaults> suite = Foundation::UserDefaults::fromSuiteName("admin-tools-tests");
};

TEST_F(AdminToolsDataStoreTest, DefaultsOverEmptyUserDefaults) {
    AdminToolsDataStore store(suite);
    // The store works on the very suite it was given, which lets the tests below inspect its
    // writes directly.
    EXPECT_EQ(store.userDefaults(), suite);
    EXPECT_FALSE(store.forcedRTLEnabled());
    EXPECT_FALSE(store.isConsoleLoggingEnabled());
    EXPECT_EQ(store.analyticsOverrides(), std::nullopt);
    EXPECT_EQ(store.launchURL(), std::nullopt);
    EXPECT_EQ(store.windowLayerSpeed(), std::nullopt);
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::defaultEnvironment());

    // Registered, not written.
    EXPECT_EQ(suite->integer("KTServerEnvironment"), AdminToolsEnvironment::defaultEnvironment().rawValue());
    // The integer read above can be answered by a registered default, but the persistent domain
    // holds written values only. It must be empty or absent, so creating and reading a store saves
    // nothing.
    EXPECT_EQ(suite->persistentDomain(suite->domainName()).value_or(Foundation::UserDefaults::Dictionary{}).size(), 0u);
}

TEST_F(AdminToolsDataStoreTest, WritesStoreRawValuesThatEveryStoreSeesAtOnce) {
    AdminToolsDataStore store(suite);
    // Nothing is written through this second store. Had it kept values of its own, it would miss
    // the writes made through the first.
    AdminToolsDataStore other(suite);

    store.setForcedRTLEnabled(true);
    store.setIsConsoleLoggingEnabled(true);
    store.setServerEnvironment(AdminToolsEnvironment::stagingQa1);
    EXPECT_EQ(suite->object("KTForcedRTLEnabled"), Foundation::PropertyListValue(true));
    EXPECT_EQ(suite->object("KTConsoleLoggingEnabled"), Foundation::PropertyListValue(true));
    // The environment is stored as its raw value and not by name: stagingQa1 is 5.
    EXPECT_EQ(suite->object("KTServerEnvironment"), Foundation::PropertyListValue(std::int64_t{5}));
    EXPECT_TRUE(other.forcedRTLEnabled());
    EXPECT_TRUE(other.isConsoleLoggingEnabled());
    EXPECT_EQ(other.serverEnvironment(), AdminToolsEnvironment::stagingQa1);

    // An unknown environment or a value of another type reads as the default.
    suite->set(Foundation::PropertyListValue(std::int64_t{9}), "KTServerEnvironment");
    // Raw values run from 0 to 5, so 9 matches no environment and the default is returned.
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::defaultEnvironment());
    // Replaces the stored true with a value of another type; the getter must then give false and
    // not the earlier true.
    suite->set(Foundation::PropertyListValue(Foundation::Data{}), "KTForcedRTLEnabled");
    EXPECT_FALSE(store.forcedRTLEnabled());
}

TEST_F(AdminToolsDataStoreTest, AnalyticsOverridesStoreOnlyPresentFields) {
    AdminToolsDataStore store(suite);
    // One field is absent and one is set, so the encoded form shows how the two are told apart.
    store.setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = std::nullopt, .is2d7sUser = true});

    // The overrides are saved as one block of data under a single key, itself a serialized
    // property list.
    const std::optional<Foundation::Data> data = suite->data("KTAnalyticsOverrides");
    ASSERT_TRUE(data);
    const Foundation::PropertyListValue decoded = Foundation::PropertyListSerialization::propertyListFromData(*data);
    const auto* fields = decoded.as<Foundation::PropertyListValue::Dictionary>();
    // The pointer is null when the decoded value is not a dictionary, so this has to hold before
    // the fields are read.
    ASSERT_NE(fields, nullptr);
    // The absent field is left out altogether and not written as some empty marker, so one entry
    // remains.
    EXPECT_EQ(fields->size(), 1u);
    EXPECT_EQ(fields->count("isPsReadyUser"), 0u);

    const auto back = store.analyticsOverrides();
    ASSERT_TRUE(back);
    // The missing key comes back as nullopt. Reading it as false would turn "no override" into an
    // override.
    EXPECT_EQ(back->isPsReadyUser, std::nullopt);
    EXPECT_EQ(back->is2d7sUser, true);

    // Setting nullopt removes the key itself and does not store an empty set of overrides.
    store.setAnalyticsOverrides(std::nullopt);
    EXPECT_EQ(suite->object("KTAnalyticsOverrides"), std::nullopt);

    // Data that does not decode reads as absent.
    suite->set(Foundation::PropertyListValue(Foundation::Data(std::vector<std::uint8_t>{1, 2, 3})), "KTAnalyticsOverrides");
    EXPECT_EQ(store.analyticsOverrides(), std::nullopt);
}

TEST_F(AdminToolsDataStoreTest, ObservationSkipsTheInitialValueAndStopsWithTheToken) {
    AdminToolsDataStore store(suite);
    // A value exists before the observation starts, so the empty list below shows that it is not
    // delivered on registration.
    store.setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = std::nullopt});

    std::vector<std::optional<AdminAnalyticsOverrides>> received;
    auto token = store.observeAnalyticsOverrides([&](std::optional<AdminAnalyticsOverrides> value) { received.push_back(value); });
    EXPECT_TRUE(received.empty());

    const AdminAnalyticsOverrides both{.isPsReadyUser = false, .is2d7sUser = true};
    store.setAnalyticsOverrides(both);
    store.setAnalyticsOverrides(std::nullopt);
    // Written past the store, straight into the suite. The observer must hear of it too, and a
    // string where data is expected arrives as nullopt.
    suite->set(Foundation::PropertyListValue(std::string("not data")), "KTAnalyticsOverrides");
    // Three writes give three calls, delivered before the setter returns. The last two values are
    // equal and are still reported separately.
    EXPECT_EQ(received, (std::vector<std::optional<AdminAnalyticsOverrides>>{both, std::nullopt, std::nullopt}));

    token->invalidate();
    // Invalidating twice must be harmless, since an owner may do it by hand before the token is
    // released.
    token->invalidate();
    store.setAnalyticsOverrides(both);
    // Still three: the write after invalidation was not delivered.
    EXPECT_EQ(received.size(), 3u);

    // Releasing the token ends its observation too.
    int calls = 0;
    auto released = store.observeAnalyticsOverrides([&](auto) { ++calls; });
    released.reset();
    store.setAnalyticsOverrides(std::nullopt);
    EXPECT_EQ(calls, 0);
}

TEST_F(AdminToolsDataStoreTest, LaunchURLAndWindowLayerSpeedAreReadOnly) {
    AdminToolsDataStore store(suite);
    // The test plays the part of whoever supplies these settings and writes them to the suite
    // directly.
    suite->set(Foundation::PropertyListValue(std::string("https://example.com/recipes/1")), "KTLaunchURL");
    suite->set(Foundation::PropertyListValue(0.25f), "KTWindowLayerSpeed");
    ASSERT_TRUE(store.launchURL());
    EXPECT_EQ(store.launchURL()->absoluteString(), "https://example.com/recipes/1");
    // 0.25 is exact in binary floating point, so plain equality is enough here.
    EXPECT_EQ(store.windowLayerSpeed(), 0.25f);

    // Text that cannot be made into a URL reads as absent; the space inside the host rules out the
    // second one.
    for (const char* text : {"", "http://exa mple.com"}) {
        suite->set(Foundation::PropertyListValue(std::string(text)), "KTLaunchURL");
        EXPECT_EQ(store.launchURL(), std::nullopt) << '"' << text << '"';
    }
    suite->set(Foundation::PropertyListValue(std::string("fast")), "KTWindowLayerSpeed");
    // Text is not converted to a number, so the speed reads as absent.
    EXPECT_EQ(store.windowLayerSpeed(), std::nullopt);
}

// A main bundle whose Info.plist names the given identifier (or none).
std::shared_ptr<Foundation::Bundle> makeBundle(const std::string& folder, std::optional<std::string> identifier) {
    std::filesystem::create_directories(folder);
    std::ofstream plist(folder + "/Info.plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Without an identifier the key is left out entirely, while the version entry below still
    // leaves a well-formed dictionary.
    if (identifier) plist << "<key>CFBundleIdentifier</key><string>" << *identifier << "</string>\n";
    plist << "<key>CFBundleVersion</key><string>1</string>\n</dict>\n</plist>\n";
    // Closing flushes the text to disk. The bundle is opened from the folder next and could
    // otherwise find a partly written file.
    plist.close();
    return Foundation::Bundle::fromPath(folder);
}

TEST_F(AdminToolsDataStoreTest, ResetClearsTheAppsWholeStandardDomain) {
    Foundation::Testing::ScopedMainBundle main(makeBundle(scopedDefaults.root() + "/App.bundle", "com.kitova.admin-tools-tests"));
    // The application domain is named at the first use of the suites after a start.
    Foundation::Testing::ScopedUserDefaults::relaunch();
    const auto standard = Foundation::UserDefaults::standard();
    // Everything below relies on this: reset clears the domain named after the bundle, so the
    // suite under test must be that same domain.
    ASSERT_EQ(standard->domainName(), "com.kitova.admin-tools-tests");

    AdminToolsDataStore store(standard);
    store.setForcedRTLEnabled(true);
    store.setIsConsoleLoggingEnabled(true);
    store.setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = true, .is2d7sUser = true});
    store.setServerEnvironment(AdminToolsEnvironment::stagingMobile);
    // A key the store knows nothing about, used to show how far the reset reaches.
    standard->set(Foundation::PropertyListValue(std::string("kept elsewhere")), "someOtherSetting");

    store.reset();
    EXPECT_FALSE(store.forcedRTLEnabled());
    EXPECT_FALSE(store.isConsoleLoggingEnabled());
    EXPECT_EQ(store.analyticsOverrides(), std::nullopt);
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::defaultEnvironment());
    // Gone as well, because reset drops the whole domain and not just the store's own keys.
    // Anything the app keeps there is lost with it.
    EXPECT_EQ(standard->object("someOtherSetting"), std::nullopt);
    // The registration domain stays.
    EXPECT_EQ(standard->integer("KTServerEnvironment"), AdminToolsEnvironment::defaultEnvironment().rawValue());
}

TEST_F(AdminToolsDataStoreTest, ResetWithoutABundleIdentifierDoesNothing) {
    Foundation::Testing::ScopedMainBundle main(makeBundle(scopedDefaults.root() + "/Anonymous.bundle", std::nullopt));
    AdminToolsDataStore store(suite);
    // This setting is what a reset would remove; it has to survive because no identifier names a
    // domain to clear.
    store.setForcedRTLEnabled(true);
    store.reset();
    EXPECT_TRUE(store.forcedRTLEnabled());
}

TEST(AdminToolsEnvironmentTest, Table) {
    const auto cases = AdminToolsEnvironment::allCases();
    ASSERT_EQ(cases.size(), 6u);
    // Both arrays are in raw value order, so index i stands for the name, the title and the raw
    // value alike. A new case needs an entry in each.
    const char* names[] = {"staging", "stagingMobile", "stagingExperimental", "production", "stagingPerimeterX", "stagingQa1"};
    const char* titles[] = {"Staging", "Staging Mobile", "Staging Experimental", "Production", "\"Staging\" with PerimterX", "Staging QA1"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const AdminToolsEnvironment environment = cases[i];
        EXPECT_EQ(environment.rawValue(), static_cast<std::int64_t>(i));
        EXPECT_EQ(AdminToolsEnvironment::fromRawValue(static_cast<std::int64_t>(i)), environment);
        EXPECT_EQ(environment.name(), names[i]);
        EXPECT_EQ(environment.displayName(), titles[i]);
        // The core option has to carry the same name and lead to the same API host, which keeps
        // the two environment types in step.
        EXPECT_EQ(environment.coreEnvironmentOption().name(), names[i]);
        EXPECT_EQ(environment.tesselAPIEnvironment().apiHostname(),
                  environment.coreEnvironmentOption().value().apiHostname());
    }
    // The quotation marks belong to the title: 9 characters for the quoted word, then 1 + 4 + 1 +
    // 9 for the rest, 24 in total.
    EXPECT_EQ(AdminToolsEnvironment(AdminToolsEnvironment::stagingPerimeterX).displayName().size(), 24u);
    // -1 and 6 lie just outside the range 0 to 5 on either side and must give no environment.
    EXPECT_EQ(AdminToolsEnvironment::fromRawValue(-1), std::nullopt);
    EXPECT_EQ(AdminToolsEnvironment::fromRawValue(6), std::nullopt);
}

TEST(AdminToolsEnvironmentTest, KeysOfTheDeveloperSettings) {
    namespace Key = TesselAppBase::UserDefaults::Key;
    // Stored settings are found by these strings, so changing one would leave values saved under
    // the old key unread.
    EXPECT_EQ(Key::forcedRTLEnabled().rawValue, "KTForcedRTLEnabled");
    EXPECT_EQ(Key::isConsoleLoggingEnabled().rawValue, "KTConsoleLoggingEnabled");
    EXPECT_EQ(Key::analyticsOverrides().rawValue, "KTAnalyticsOverrides");
    EXPECT_EQ(Key::serverEnvironment().rawValue, "KTServerEnvironment");
    EXPECT_EQ(Key::launchURL().rawValue, "KTLaunchURL");
    EXPECT_EQ(Key::windowLayerSpeed().rawValue, "KTWindowLayerSpeed");
}

// The default is fixed at its first read, so each build type is tried in a fresh process
// (death tests re-run the binary); a later override changes nothing.
TEST(AdminToolsEnvironmentDeathTest, DefaultFollowsTheBuildTypeOfTheFirstRead) {
    struct Case {
        Core::BuildType type;
        AdminToolsEnvironment expected;
    };
    // Release and RC builds start on production; beta, PR and local builds start on staging.
    const Case cases[] = {
        {Core::BuildType::release, AdminToolsEnvironment::production},
        {Core::BuildType::deploygateRC, AdminToolsEnvironment::production},
        {Core::BuildType::deploygateBeta, AdminToolsEnvironment::staging},
        {Core::BuildType::deploygatePR, AdminToolsEnvironment::staging},
        {Core::BuildType::local, AdminToolsEnvironment::staging},
    };
    for (const Case& c : cases) {
        // The child reports through its exit code alone, hence the bool and std::exit in place of
        // expectations. For release, the first read must give production. The second read runs
        // under local, which on its own would give staging, so production again proves that the
        // first answer was kept.
        EXPECT_EXIT(
            {
                bool fixed = false;
                c.type.test([&] { fixed = AdminToolsEnvironment::defaultEnvironment() == c.expected; });
                Core::BuildType other = c.expected == AdminToolsEnvironment::production ? Core::BuildType::local
                                                                                         : Core::BuildType::release;
                other.test([&] { fixed = fixed && AdminToolsEnvironment::defaultEnvironment() == c.expected; });
                std::exit(fixed ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.type.name();
    }
}

} // namespace
