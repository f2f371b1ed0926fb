/*
 * Assembles an API client in three steps: read the stored environment, build a host-rewriting rule
 * and a configuration from it, then set the provider and region on the finished client. The
 * results depend on the store as it is at the call.
 */
#include "TesselWidgetCore/SavedRecipes/TesselAPIBuilder.hpp"

#include "Frameworks/Core/Main/Concepts/Provider.hpp"
#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"
#include "Frameworks/Core/Main/Configurations/Environment.hpp"
#include "Frameworks/Core/Main/Configurations/EnvironmentOption.hpp"
#include "Outside/Endpointry/APIHostnameRewriter.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"

#include <string>
#include <vector>

namespace TesselWidgetCore {

std::shared_ptr<Endpointry::TesselAPI> TesselAPIBuilder::build(const Core::SessionDataStoreProtocol& store) {
    const Core::AppEnvironmentInformation information("iOS", std::nullopt);
    // Read once, so that the host, the credentials and the production test below all belong to the
    // same environment.
    const Core::EnvironmentOption option = store.environment();
    const Core::Environment& environment = option.value();

    // Turned into text once, because the rule compares it with a header value. The lambda holds
    // its own copy, since it outlives this function.
    const std::string chinaProviderId = std::to_string(Core::Provider(Core::Provider::china).id());
    Endpointry::RewriteRule rule{
        [chinaProviderId](const Endpointry::HttpRequest& request) {
            // A request without the provider header does not match.
            const std::string* provider = request.find(Endpointry::HttpRequest::HeaderName::providerID);
            return provider && *provider == chinaProviderId;
        },
        Core::Environment::productionChina().apiHostname(),
    };
    // Installed in every environment; its first argument tells it whether this one is production.
    std::vector<std::shared_ptr<Endpointry::HttpClientProxyDelegate>> middlewares{
        std::make_shared<Endpointry::APIHostnameRewriter>(option == Core::EnvironmentOption::production, std::move(rule)),
    };

    const auto detection = information.regionDetection();
    Endpointry::Configuration configuration{
        environment.apiHostname(),
        environment.clientCredentials(),
        environment.anonymousToken(),
        information.userAgent(),
        std::nullopt,
        detection ? std::optional<std::string>(detection->countryCode) : std::nullopt,
    };

    auto client = std::make_shared<Endpointry::TesselAPI>(Foundation::NotificationCenter::default_(), nullptr,
                                                          std::move(middlewares), std::move(configuration));
    // Set afterwards because the configuration above has no place for them.
    client->setProviderId(store.region().provider().id());
    client->setRegionId(std::string(store.region().regionID()));
    return client;
}

} // namespace TesselWidgetCore
