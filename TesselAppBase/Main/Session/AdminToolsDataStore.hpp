#pragma once

#include "Keystash/Sources/Keystash/UserDefault.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStoreProtocol.hpp"

#include <memory>
#include <optional>

namespace TesselAppBase {

// The developer settings over a user defaults suite. It keeps no copies: every read asks the
// suite, so two stores over one suite see each other's writes at once. Creating a store
// registers the default server environment in the suite's registration domain.
class AdminToolsDataStore final : public AdminToolsDataStoreProtocol {
public:
    explicit AdminToolsDataStore(std::shared_ptr<Foundation::UserDefaults> userDefaults);

    const std::shared_ptr<Foundation::UserDefaults>& userDefaults() const { return userDefaults_; }

    // The typed preferences behind the settings.
    const Keystash::UserDefault<bool>& projectedForcedRTLEnabled() const { return forcedRTLEnabled_; }
    const Keystash::UserDefault<bool>& projectedIsConsoleLoggingEnabled() const { return isConsoleLoggingEnabled_; }
    const Keystash::UserDefault<std::optional<AdminAnalyticsOverrides>>& projectedAnalyticsOverrides() const {
        return analyticsOverrides_;
    }
    const Keystash::UserDefault<AdminToolsEnvironment>& projectedServerEnvironment() const {
        return serverEnvironment_;
    }

    bool forcedRTLEnabled() const override;
    void setForcedRTLEnabled(bool enabled) override;

    bool isConsoleLoggingEnabled() const override;
    void setIsConsoleLoggingEnabled(bool enabled) override;

    // Absent when nothing is stored or the data does not decode; writing absent removes it.
    std::optional<AdminAnalyticsOverrides> analyticsOverrides() const override;
    void setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides) override;
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> observeAnalyticsOverrides(
        AnalyticsOverridesHandler handler) override;

    // AdminToolsEnvironment::defaultEnvironment() for a missing or unknown raw value.
    AdminToolsEnvironment serverEnvironment() const override;
    void setServerEnvironment(AdminToolsEnvironment environment) override;

    // Absent when nothing is stored or the text is not a URL.
    std::optional<Foundation::URL> launchURL() const override;
    std::optional<float> windowLayerSpeed() const override;

    // Removes the whole persistent domain named by the main bundle's identifier (every value the
    // app keeps there, not only these settings); nothing when the bundle has no identifier. The
    // registration domain stays.
    void reset() override;

private:
    std::shared_ptr<Foundation::UserDefaults> userDefaults_;
    Keystash::UserDefault<bool> forcedRTLEnabled_;
    Keystash::UserDefault<bool> isConsoleLoggingEnabled_;
    Keystash::UserDefault<std::optional<AdminAnalyticsOverrides>> analyticsOverrides_;
    Keystash::UserDefault<AdminToolsEnvironment> serverEnvironment_;
};

} // namespace TesselAppBase
