/*
 * Stores the settings and reports the constructor and both setters to the shared recorder with the
 * config's own address as receiver.
 */
#include "Outside/FreshchatSDK/FreshchatConfig.hpp"

#include "Outside/FreshchatSDK/Detail/CallRecorder.hpp"

namespace FreshchatSDK {

FreshchatConfig::FreshchatConfig(std::string appID, std::string appKey)
    : appID_(std::move(appID)), appKey_(std::move(appKey)) {
    // Reads the members, because the parameters have already been moved from.
    detail::CallRecorder::shared().record({"FreshchatConfig", this, "initWithAppID:andAppKey:", {appID_, appKey_}});
}

void FreshchatConfig::setDomain(std::string domain) {
    // The record takes its copy of the domain before the next line moves the string away.
    detail::CallRecorder::shared().record({"FreshchatConfig", this, "setDomain:", {domain}});
    domain_ = std::move(domain);
}

void FreshchatConfig::setErrorLogsEnabled(bool enabled) {
    detail::CallRecorder::shared().record({"FreshchatConfig", this, "setErrorLogsEnabled:", {enabled}});
    errorLogsEnabled_ = enabled;
}

} // namespace FreshchatSDK
