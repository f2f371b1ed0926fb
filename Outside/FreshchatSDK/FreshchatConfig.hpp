#pragma once

#include <string>

namespace FreshchatSDK {

// The settings the SDK starts with: the app's id and key with the vendor, the regional domain
// and whether the SDK writes its error logs. Every setter is recorded.
class FreshchatConfig {
public:
    // initWithAppID:andAppKey:
    FreshchatConfig(std::string appID, std::string appKey);
    FreshchatConfig(const FreshchatConfig&) = delete;
    FreshchatConfig& operator=(const FreshchatConfig&) = delete;

    const std::string& appID() const { return appID_; }
    const std::string& appKey() const { return appKey_; }

    // Empty until set.
    const std::string& domain() const { return domain_; }
    void setDomain(std::string domain);

    // Off until set.
    bool errorLogsEnabled() const { return errorLogsEnabled_; }
    void setErrorLogsEnabled(bool enabled);

private:
    std::string appID_;
    std::string appKey_;
    std::string domain_;
    bool errorLogsEnabled_ = false;
};

} // namespace FreshchatSDK
