/*
 * Holds the texts under which the developer settings are stored, paired with the type each value
 * is read as. The keys are function-local statics, built at the first call, so they are ready even
 * for code that runs while other statics are being initialized.
 */
#include "TesselAppBase/Main/Session/UserDefaultsKey+AdminTools.hpp"

namespace TesselAppBase::UserDefaults::Key {

const Keystash::UserDefaults::Key<bool>& forcedRTLEnabled() {
    static const Keystash::UserDefaults::Key<bool> key("KTForcedRTLEnabled");
    return key;
}

const Keystash::UserDefaults::Key<bool>& isConsoleLoggingEnabled() {
    static const Keystash::UserDefaults::Key<bool> key("KTConsoleLoggingEnabled");
    return key;
}

const Keystash::UserDefaults::Key<AdminAnalyticsOverrides>& analyticsOverrides() {
    static const Keystash::UserDefaults::Key<AdminAnalyticsOverrides> key("KTAnalyticsOverrides");
    return key;
}

const Keystash::UserDefaults::Key<AdminToolsEnvironment>& serverEnvironment() {
    static const Keystash::UserDefaults::Key<AdminToolsEnvironment> key("KTServerEnvironment");
    return key;
}

// Typed as text while AdminToolsDataStoreProtocol::launchURL() gives a URL, so a conversion has to
// lie between them.
const Keystash::UserDefaults::Key<std::string>& launchURL() {
    static const Keystash::UserDefaults::Key<std::string> key("KTLaunchURL");
    return key;
}

const Keystash::UserDefaults::Key<float>& windowLayerSpeed() {
    static const Keystash::UserDefaults::Key<float> key("KTWindowLayerSpeed");
    return key;
}

} // namespace TesselAppBase::UserDefaults::Key
