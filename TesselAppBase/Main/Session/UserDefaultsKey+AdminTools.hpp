#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "TesselAppBase/Main/Session/AdminAnalyticsOverrides.hpp"
#include "TesselAppBase/Main/Utilities/TesselAPI/AdminToolsEnvironment.hpp"

#include <string>

// The developer settings' keys in the app's user defaults.
namespace TesselAppBase::UserDefaults::Key {

// "KTForcedRTLEnabled": a Boolean, false when missing.
const Keystash::UserDefaults::Key<bool>& forcedRTLEnabled();
// "KTConsoleLoggingEnabled": a Boolean, false when missing.
const Keystash::UserDefaults::Key<bool>& isConsoleLoggingEnabled();
// "KTAnalyticsOverrides": the overrides as property-list data, absent when missing.
const Keystash::UserDefaults::Key<AdminAnalyticsOverrides>& analyticsOverrides();
// "KTServerEnvironment": the environment's integer raw value.
const Keystash::UserDefaults::Key<AdminToolsEnvironment>& serverEnvironment();
// "KTLaunchURL": a URL's text, written by the host's developer screen only.
const Keystash::UserDefaults::Key<std::string>& launchURL();
// "KTWindowLayerSpeed": a single-precision number, written by the host's developer screen only.
const Keystash::UserDefaults::Key<float>& windowLayerSpeed();

} // namespace TesselAppBase::UserDefaults::Key
