#pragma once

#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "TesselAppBase/Main/Session/AdminAnalyticsOverrides.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/AdminToolsEnvironment.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace TesselAppBase {

// The developer settings as the services that use them see them. Every requirement is virtual
// so that test doubles can stand in for all of it.
class AdminToolsDataStoreProtocol {
public:
    using AnalyticsOverridesHandler = std::function<void(std::optional<AdminAnalyticsOverrides>)>;

    virtual ~AdminToolsDataStoreProtocol() = default;
    AdminToolsDataStoreProtocol(const AdminToolsDataStoreProtocol&) = delete;
    AdminToolsDataStoreProtocol& operator=(const AdminToolsDataStoreProtocol&) = delete;

    virtual bool forcedRTLEnabled() const = 0;
    virtual void setForcedRTLEnabled(bool enabled) = 0;

    virtual bool isConsoleLoggingEnabled() const = 0;
    virtual void setIsConsoleLoggingEnabled(bool enabled) = 0;

    virtual std::optional<AdminAnalyticsOverrides> analyticsOverrides() const = 0;
    virtual void setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides) = 0;
    // Called with each later change of the overrides (not with the current value), until the
    // token is invalidated or released.
    [[nodiscard]] virtual std::shared_ptr<Storehold::HandlerToken> observeAnalyticsOverrides(
        AnalyticsOverridesHandler handler) = 0;

    virtual AdminToolsEnvironment serverEnvironment() const = 0;
    virtual void setServerEnvironment(AdminToolsEnvironment environment) = 0;

    virtual std::optional<Foundation::URL> launchURL() const = 0;
    virtual std::optional<float> windowLayerSpeed() const = 0;

    virtual void reset() = 0;

protected:
    AdminToolsDataStoreProtocol() = default;
};

} // namespace TesselAppBase
