#pragma once

#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"
#include "TesselAppBase/Main/Utilities/LaunchArgument.hpp"

#include <memory>
#include <string_view>

namespace TesselAppBase::UserDefaults {

// The suite that stands in for the standard user defaults under UI tests.
inline constexpr std::string_view uiTestingSuiteName = "com.mealmoot.ios.ui-testing";

// The app's own preferences for the whole process: createUserDefaults() at the first access (so
// the launch arguments are looked at once), the same object afterwards.
const std::shared_ptr<Foundation::UserDefaults>& applicationStandard();

// With isTesting, the UI-testing suite made afresh: its stored values erased and its argument
// domain set to the standard suite's, so "-key value" launch arguments preset any preference.
// Every such call erases what the suite held. Without, the standard user defaults.
std::shared_ptr<Foundation::UserDefaults> createUserDefaults(
    bool isTesting = LaunchArgument(LaunchArgument::isUITesting).isPresent());

} // namespace TesselAppBase::UserDefaults
