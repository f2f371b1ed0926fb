#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

// The settings of one deployment of the backend. The seven known records and the two credentials
// are read once from Core's bundle (Environments.plist): no source holds them, and nothing here
// writes them to a log. A bundle without that file (or with a field missing) is a configuration
// error and stops the process, naming the field but never a value.
struct Environment {
    std::string apiHostname;
    std::string clientCredentials;
    std::string anonymousToken;
    std::string websiteHostname;
    std::string facebookAppID;
    std::string googleClientID;
    std::string odnoklassnikiClientID;
    std::string vkontakteClientID;
    std::string cloudinaryCloudName;
    std::string cloudinaryApiKey;
    std::optional<std::string> perimeterXApplicationId;
    std::string snowplowNetworkEndpoint;
    std::string snowplowRemoteConfigurationUrl;

    Environment(std::string apiHostname, std::string clientCredentials, std::string anonymousToken,
                std::string websiteHostname, std::string facebookAppID, std::string googleClientID,
                std::string odnoklassnikiClientID, std::string vkontakteClientID, std::string cloudinaryCloudName,
                std::string cloudinaryApiKey, std::optional<std::string> perimeterXApplicationId,
                std::string snowplowNetworkEndpoint, std::string snowplowRemoteConfigurationUrl);

    static const Environment& staging();
    static const Environment& stagingPerimeterX();
    static const Environment& stagingMobile();
    static const Environment& stagingExperimental();
    static const Environment& stagingQa1();
    static const Environment& production();
    static const Environment& productionChina();

    static const std::string& stagingCredential();
    static const std::string& productionCredential();
    // The website hosts of production, productionChina, staging, stagingMobile,
    // stagingExperimental and stagingQa1, in that order.
    static const std::vector<std::string>& websiteHostnames();

    friend bool operator==(const Environment&, const Environment&) = default;

private:
    // A copy with both hosts replaced, and the bot-defence identifier when one is given (it can't
    // be cleared this way).
    Environment with(std::string apiHostname, std::string websiteHostname,
                     std::optional<std::string> perimeterXApplicationId) const;
    // `base` with the hosts (and bot-defence identifier) of the named record's settings.
    static Environment derived(const Environment& base, std::string_view name);
};

} // namespace Core
