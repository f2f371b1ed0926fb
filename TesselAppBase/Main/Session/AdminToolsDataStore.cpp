/*
 * Maps each developer setting to a typed key in one user defaults suite. Four settings go through
 * preference wrappers set up in the constructor, while the launch URL and the window layer speed
 * are looked up by key on each call and have no setter here. Observing the analytics overrides
 * turns the wrapper's change feed into a handler token. Resetting does not go key by key but drops
 * a whole persistent domain.
 */
#include "TesselAppBase/Main/Session/AdminToolsDataStore.hpp"

#include "Frameworks/Core/Main/Utilities/UserDefaultsTypedKeys.hpp"
#include "Keystash/Sources/Keystash/UserDefaults/X.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselAppBase/Main/Session/UserDefaultsKey+AdminTools.hpp"
#include "TesselAppBase/Main/Utilities/UserDefaultsObservationHandlerToken.hpp"

#include <string>
#include <utility>

namespace TesselAppBase {

namespace Key = UserDefaults::Key;

// The suite is declared first in the class and so is initialised first. The wrappers after it must
// take the member, since the parameter has already been moved from.
AdminToolsDataStore::AdminToolsDataStore(std::shared_ptr<Foundation::UserDefaults> userDefaults)
    : userDefaults_(std::move(userDefaults)),
      forcedRTLEnabled_(Key::forcedRTLEnabled(), userDefaults_, false),
      isConsoleLoggingEnabled_(Key::isConsoleLoggingEnabled(), userDefaults_, false),
      analyticsOverrides_(Key::analyticsOverrides(), Keystash::UserDefaults::CodingStrategy::plist, userDefaults_),
      serverEnvironment_(Key::serverEnvironment(), userDefaults_, AdminToolsEnvironment::defaultEnvironment()) {
    // Registered as a raw value, the form a lookup by key reads, so code that asks the suite
    // directly also finds the default environment. A registered value is not persisted and gives
    // way to a stored one.
    Core::register_(*userDefaults_, {{Key::serverEnvironment(),
                                      Foundation::PropertyListValue(AdminToolsEnvironment::defaultEnvironment().rawValue())}});
}

bool AdminToolsDataStore::forcedRTLEnabled() const { return forcedRTLEnabled_.wrappedValue(); }

void AdminToolsDataStore::setForcedRTLEnabled(bool enabled) { forcedRTLEnabled_.setWrappedValue(enabled); }

bool AdminToolsDataStore::isConsoleLoggingEnabled() const { return isConsoleLoggingEnabled_.wrappedValue(); }

void AdminToolsDataStore::setIsConsoleLoggingEnabled(bool enabled) {
    isConsoleLoggingEnabled_.setWrappedValue(enabled);
}

std::optional<AdminAnalyticsOverrides> AdminToolsDataStore::analyticsOverrides() const {
    return analyticsOverrides_.wrappedValue();
}

void AdminToolsDataStore::setAnalyticsOverrides(std::optional<AdminAnalyticsOverrides> overrides) {
    analyticsOverrides_.setWrappedValue(std::move(overrides));
}

// A caller that needs the starting value must read analyticsOverrides() itself, as the handler
// hears only of updates.
std::shared_ptr<Storehold::HandlerToken> AdminToolsDataStore::observeAnalyticsOverrides(
    AnalyticsOverridesHandler handler) {
    using Change = Keystash::UserDefaults::Change<std::optional<AdminAnalyticsOverrides>>;
    auto observation = analyticsOverrides_.addObserver([handler = std::move(handler)](const Change& change) {
        // The current value arrives first, at registration; only later changes are reported.
        if (const Change::Update* update = change.as<Change::Update>()) handler(update->value);
    });
    // The observation is moved into the token, which is its only holder here, so the caller has to
    // keep the token.
    return std::make_shared<UserDefaultsObservationHandlerToken>(std::move(observation));
}

AdminToolsEnvironment AdminToolsDataStore::serverEnvironment() const { return serverEnvironment_.wrappedValue(); }

void AdminToolsDataStore::setServerEnvironment(AdminToolsEnvironment environment) {
    serverEnvironment_.setWrappedValue(environment);
}

// The setting is kept as text and parsed on every call, so text that is not a URL shows up only
// here, as an absent result.
std::optional<Foundation::URL> AdminToolsDataStore::launchURL() const {
    std::optional<std::string> text = Keystash::x(userDefaults_).object(Key::launchURL());
    if (!text) return std::nullopt;
    return Foundation::URL::fromString(*text);
}

// Absent rather than a default speed, so the caller can tell an unset value from a stored one.
std::optional<float> AdminToolsDataStore::windowLayerSpeed() const {
    return Keystash::x(userDefaults_).object(Key::windowLayerSpeed());
}

void AdminToolsDataStore::reset() {
    const std::shared_ptr<Foundation::Bundle> bundle = Foundation::Bundle::main();
    if (!bundle) return;
    const std::optional<std::string> identifier = bundle->bundleIdentifier();
    if (!identifier) return;
    // Settings kept in this domain read as their fallbacks afterwards, for example false for
    // forced right-to-left layout and the registered default for the server environment.
    userDefaults_->removePersistentDomain(*identifier);
}

} // namespace TesselAppBase
