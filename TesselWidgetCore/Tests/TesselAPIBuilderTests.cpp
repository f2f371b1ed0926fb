/*
 * Checks how TesselAPIBuilder turns a session data store into a configured client, and which host
 * that client then picks for a request. The tests fill a store, call build and read back either
 * the client's configuration or the hostname of a prepared request. One test uses a store that
 * counts its reads, the others a plain mock. The current locale matters too, since the country of
 * access comes from it and not from the store.
 */
#include "TesselWidgetCore/SavedRecipes/TesselAPIBuilder.hpp"

#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"
#include "Frameworks/Core/Main/Configurations/Environment.hpp"
#include "Frameworks/Core/TestingSupport/MockSessionDataStore.hpp"
#include "Outside/Endpointry/Endpoints/GuestFeedItems.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Testing/ScopedCurrentLocale.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Starts as staging in the us region and counts reads through the two getters; the setters leave
// the counts alone, so filling the store in a test does not disturb them.
class CountingSessionDataStore final : public Core::SessionDataStoreProtocol {
public:
    Core::EnvironmentOption environment() const override {
        ++environmentReads;
        return environment_;
    }
    void setEnvironment(Core::EnvironmentOption environment) override { environment_ = environment; }
    Core::Region region() const override {
        ++regionReads;
        return region_;
    }
    void setRegion(Core::Region region) override { region_ = region; }

    // Mutable because the getters that raise these counts are const in the protocol.
    mutable int environmentReads = 0;
    mutable int regionReads = 0;

private:
    Core::EnvironmentOption environment_ = Core::EnvironmentOption::staging;
    Core::Region region_ = Core::Region::us;
};

// Where the client would send the guest feed request.
std::string hostFor(const Endpointry::TesselAPI& client) {
    // The empty cursor and the 10 only complete the parameters; the tests look at the hostname
    // alone. Preparing the request is enough to learn the host, so nothing is sent here.
    const Endpointry::Endpoints::GuestFeedItems feed{Entityset::CursorPaginationParams{std::string(), 10}};
    return client.prepareRequest(Endpointry::AnyEndpoint(feed)).hostname;
}

TEST(TesselAPIBuilderTest, ConfiguresTheClientFromTheStoredEnvironmentAndRegion) {
    // The locale's region, BR, differs from the stored region, cn, so the expectations below can
    // tell which of the two each value came from.
    const Foundation::Testing::ScopedCurrentLocale locale(Foundation::Locale("pt_BR"));
    CountingSessionDataStore store;
    store.setEnvironment(Core::EnvironmentOption::stagingMobile);
    store.setRegion(Core::Region::cn);

    const auto client = TesselWidgetCore::TesselAPIBuilder::build(store);

    const auto& environment = Core::Environment::stagingMobile();
    const auto& configuration = client->configuration();
    EXPECT_EQ(configuration.apiHostname, environment.apiHostname());
    EXPECT_EQ(configuration.clientCredential, environment.clientCredentials());
    EXPECT_EQ(configuration.anonymousAccessToken, environment.anonymousToken());
    EXPECT_EQ(configuration.userAgent, Core::AppEnvironmentInformation("iOS", std::nullopt).userAgent());
    EXPECT_EQ(configuration.guid, std::nullopt);
    // BR is taken from pt_BR, while regionId below is the stored cn.
    EXPECT_EQ(configuration.countryCodeAccessingFrom, std::optional<std::string>("BR"));
    EXPECT_EQ(client->providerId(), 27);
    EXPECT_EQ(client->regionId(), "cn");
    // These counts are exact: a change in how often build reads the store fails here even when the
    // resulting client is the same.
    EXPECT_EQ(store.environmentReads, 1);
    EXPECT_EQ(store.regionReads, 2);
}

TEST(TesselAPIBuilderTest, WithoutARegionDetectionThereIsNoCountryOfAccess) {
    // A bare language code has no region part, so there is no country to report and the field must
    // be empty rather than an empty string or a default.
    const Foundation::Testing::ScopedCurrentLocale locale(Foundation::Locale("en"));
    const auto client = TesselWidgetCore::TesselAPIBuilder::build(Core::MockSessionDataStore());
    EXPECT_EQ(client->configuration().countryCodeAccessingFrom, std::nullopt);
}

// Walks environment and region pairs, then changes the provider on a finished client. Production
// with cn expects the China host, production with tw the ordinary production host, and staging
// with cn stays on the staging host.
TEST(TesselAPIBuilderTest, OnlyProductionSendsChinaProviderRequestsToTheChinaHost) {
    const struct {
        Core::EnvironmentOption option;
        Core::Region region;
        std::string expectedHost;
    } cases[] = {
        {Core::EnvironmentOption::production, Core::Region::cn, Core::Environment::productionChina().apiHostname()},
        {Core::EnvironmentOption::production, Core::Region::us, Core::Environment::production().apiHostname()},
        {Core::EnvironmentOption::production, Core::Region::tw, Core::Environment::production().apiHostname()},
        {Core::EnvironmentOption::staging, Core::Region::cn, Core::Environment::staging().apiHostname()},
        {Core::EnvironmentOption::stagingQa1, Core::Region::cn, Core::Environment::stagingQa1().apiHostname()},
    };
    for (const auto& c : cases) {
        // Names the region and the option's number in a failure message, since all cases share the
        // same expectation line.
        SCOPED_TRACE(std::string(Core::Region(c.region).regionID()) + " " + std::to_string(int(c.option)));
        Core::MockSessionDataStore store;
        store.setEnvironment(c.option);
        store.setRegion(c.region);
        const auto client = TesselWidgetCore::TesselAPIBuilder::build(store);
        EXPECT_EQ(hostFor(*client), c.expectedHost);
    }

    // The provider header decides, not the region: a production client without a provider
    // sends nowhere else.
    Core::MockSessionDataStore store;
    store.setEnvironment(Core::EnvironmentOption::production);
    store.setRegion(Core::Region::cn);
    const auto client = TesselWidgetCore::TesselAPIBuilder::build(store);
    // The client was built for cn and its region is left as it is; only the provider changes. The
    // host must follow, so it has to be worked out when a request is prepared and not fixed by
    // build.
    client->setProviderId(std::nullopt);
    EXPECT_EQ(hostFor(*client), Core::Environment::production().apiHostname());
    // 27 is the provider that build sets for cn, as the first test expects, so putting it back
    // restores the China host on the same client.
    client->setProviderId(27);
    EXPECT_EQ(hostFor(*client), Core::Environment::productionChina().apiHostname());
}

} // namespace
