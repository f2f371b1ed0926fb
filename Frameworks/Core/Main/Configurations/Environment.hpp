#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

// The settings of one deployment of the backend. The seven known records and the two credentials
// are read once from Core's bundle (Environments.plist): no source holds them, and nothing here
// writes them to a log. A bundle without that file (or with a field missing) is a configuration
// error and stops the process, naming the field but never a value. A record is immutable: made
// through the initialiser, read through the accessors.
class Environment {
public:
    Environment(std::string apiHostname, std::string clientCredentials, std::string anonymousToken,
                std::string websiteHostname, std::string facebookAppID, std::string googleClientID,
                std::string odnoklassnikiClientID, std::string vkontakteClientID, std::string cloudinaryCloudName,
                std::string cloudinaryApiKey, std::optional<std::string> perimeterXApplicationId,
                std::string snowplowNetworkEndpoint, std::string snowplowRemoteConfigurationUrl);

    const std::string& apiHostname() const { return apiHostname_; }
    const std::string& clientCredentials() const { return clientCredentials_; }
    const std::string& anonymousToken() const { return anonymousToken_; }
    const std::string& websiteHostname() const { return websiteHostname_; }
    const std::string& facebookAppID() const { return facebookAppID_; }
    const std::string& googleClientID() const { return googleClientID_; }
    const std::string& odnoklassnikiClientID() const { return odnoklassnikiClientID_; }
    const std::string& vkontakteClientID() const { return vkontakteClientID_; }
    const std::string& cloudinaryCloudName() const { return cloudinaryCloudName_; }
    const std::string& cloudinaryApiKey() const { return cloudinaryApiKey_; }
    const std::optional<std::string>& perimeterXApplicationId() const { return perimeterXApplicationId_; }
    const std::string& snowplowNetworkEndpoint() const { return snowplowNetworkEndpoint_; }
    const std::string& snowplowRemoteConfigurationUrl() const { return snowplowRemoteConfigurationUrl_; }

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
    std::string apiHostname_;
    std::string clientCredentials_;
    std::string anonymousToken_;
    std::string websiteHostname_;
    std::string facebookAppID_;
    std::string googleClientID_;
    std::string odnoklassnikiClientID_;
    std::string vkontakteClientID_;
    std::string cloudinaryCloudName_;
    std::string cloudinaryApiKey_;
    std::optional<std::string> perimeterXApplicationId_;
    std::string snowplowNetworkEndpoint_;
    std::string snowplowRemoteConfigurationUrl_;

    // A copy with both hosts replaced, and the bot-defence identifier when one is given (it can't
    // be cleared this way).
    Environment with(std::string apiHostname, std::string websiteHostname,
                     std::optional<std::string> perimeterXApplicationId) const;
    // `base` with the hosts (and bot-defence identifier) of the named record's settings.
    static Environment derived(const Environment& base, std::string_view name);
};

} // namespace Core
