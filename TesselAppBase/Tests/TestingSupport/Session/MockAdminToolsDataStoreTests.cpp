/*
 * Pins down how the in-memory double for the admin tools store behaves, mostly through the
 * protocol reference that callers hold. Settings go in through setters and come back unchanged,
 * leaving the invocation list empty. The calls reset() and observeAnalyticsOverrides() do leave
 * entries there, and the latter also adds its token to a handler list. No write fires those
 * tokens: a test picks one and calls its action with a value of its own choice.
 */
#include "TesselAppBase/TestingSupport/Session/MockAdminToolsDataStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

using TesselAppBase::AdminAnalyticsOverrides;
using TesselAppBase::AdminToolsDataStoreProtocol;
using TesselAppBase::AdminToolsEnvironment;
using TesselAppBase::MockAdminToolsDataStore;
using Invocation = MockAdminToolsDataStore::Invocation;

TEST(MockAdminToolsDataStoreTest, KeepsSettingsInMemoryWithoutRecordingThem) {
    auto mock = std::make_shared<MockAdminToolsDataStore>();
    AdminToolsDataStoreProtocol& store = *mock;
    EXPECT_FALSE(store.forcedRTLEnabled());
    EXPECT_FALSE(store.isConsoleLoggingEnabled());
    EXPECT_EQ(store.analyticsOverrides(), std::nullopt);
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::staging);
    EXPECT_EQ(store.launchURL(), std::nullopt);
    EXPECT_EQ(store.windowLayerSpeed(), std::nullopt);
    EXPECT_EQ(mock->guid(), "");

    const AdminAnalyticsOverrides overrides{.isPsReadyUser = true, .is2d7sUser = std::nullopt};
    store.setForcedRTLEnabled(true);
    store.setIsConsoleLoggingEnabled(true);
    store.setAnalyticsOverrides(overrides);
    store.setServerEnvironment(AdminToolsEnvironment::stagingQa1);
    mock->setLaunchURL(Foundation::URL::fromString("https://example.com/launch"));
    mock->setWindowLayerSpeed(0.5f);

    EXPECT_TRUE(store.forcedRTLEnabled());
    EXPECT_TRUE(store.isConsoleLoggingEnabled());
    EXPECT_EQ(store.analyticsOverrides(), overrides);
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::stagingQa1);
    EXPECT_EQ(store.launchURL(), Foundation::URL::fromString("https://example.com/launch"));
    EXPECT_EQ(store.windowLayerSpeed(), 0.5f);
    // Checked before reset(), which adds an entry. Only settings were read and written so far, so
    // an entry here would mean that a getter or setter records.
    EXPECT_TRUE(mock->invocations().empty());

    // reset() is only recorded: the settings stay.
    store.reset();
    EXPECT_EQ(mock->invocations(), std::vector<Invocation>{Invocation::reset()});
    EXPECT_TRUE(store.forcedRTLEnabled());
    EXPECT_EQ(store.analyticsOverrides(), overrides);
    EXPECT_EQ(store.serverEnvironment(), AdminToolsEnvironment::stagingQa1);
}

TEST(MockAdminToolsDataStoreTest, KeepsEveryObserverForTheTestToFire) {
    MockAdminToolsDataStore mock;
    std::vector<std::optional<AdminAnalyticsOverrides>> first, second;
    auto firstToken = mock.observeAnalyticsOverrides([&](auto value) { first.push_back(value); });
    auto secondToken = mock.observeAnalyticsOverrides([&](auto value) { second.push_back(value); });

    // The assertion ends the test if a handler is missing, since the indexing below would then
    // read past the end.
    ASSERT_EQ(mock.observeAnalyticsOverridesHandlers().size(), 2u);
    EXPECT_EQ(mock.observeAnalyticsOverridesHandlers()[0], firstToken);
    EXPECT_EQ(mock.observeAnalyticsOverridesHandlers()[1], secondToken);
    EXPECT_EQ(mock.invocations(),
              (std::vector<Invocation>{Invocation::observeAnalyticsOverrides(), Invocation::observeAnalyticsOverrides()}));

    // Writing the overrides calls nobody; only the test does, through a kept token.
    mock.setAnalyticsOverrides(AdminAnalyticsOverrides{.isPsReadyUser = false, .is2d7sUser = true});
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    // Index 1 is the second registration, so only second may grow. The action gets nullopt while
    // the store holds an override, which shows that the observer hears the argument, not the
    // stored setting.
    mock.observeAnalyticsOverridesHandlers()[1]->action(std::nullopt);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::optional<AdminAnalyticsOverrides>>{std::nullopt}));
}

TEST(MockAdminToolsDataStoreTest, InvocationsAreHashable) {
    // Three entries go in and two stay: the repeated reset() must equal the first and hash alike
    // to be dropped.
    const std::unordered_set<Invocation> set{Invocation::reset(), Invocation::reset(),
                                             Invocation::observeAnalyticsOverrides()};
    EXPECT_EQ(set.size(), 2u);
}

// A derived double's override is what callers of the protocol see, also inside the double.
TEST(MockAdminToolsDataStoreTest, OverridesReachCallersAndTheDoubleItself) {
    struct Derived : MockAdminToolsDataStore {
        std::vector<std::shared_ptr<OverridesToken>> written;
        bool forcedRTLEnabled() const override { return true; }
        void setObserveAnalyticsOverridesHandlers(std::vector<std::shared_ptr<OverridesToken>> handlers) override {
            // Copied before the move below, which leaves the parameter's contents unspecified.
            written = handlers;
            MockAdminToolsDataStore::setObserveAnalyticsOverridesHandlers(std::move(handlers));
        }
    };
    Derived derived;
    AdminToolsDataStoreProtocol& store = derived;
    EXPECT_TRUE(store.forcedRTLEnabled());
    auto token = store.observeAnalyticsOverrides([](auto) {});
    // The token gets here only if observeAnalyticsOverrides() stores its grown list through the
    // virtual setter. Writing the member directly would bypass the override and leave written
    // empty.
    ASSERT_EQ(derived.written.size(), 1u);
    EXPECT_EQ(derived.written[0], token);
}

} // namespace
