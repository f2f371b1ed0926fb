#pragma once

#include "Platform/UIKit/Controllers/UITabBarController.hpp"
#include "TesselAppBase/Tests/Support/ActionRecordingAppResponder.hpp"

namespace Scenarios {

// The host app's root: the tab bar controller that performs the app-wide actions, writing down
// each one it gets. "Show saved recipes" closes what is presented and shows the second tab, as
// the host does.
class HostTabBarController final : public UIKit::UITabBarController, public TesselAppBaseTests::ActionRecordingAppResponder {
public:
    void showSavedRecipes() override {
        ActionRecordingAppResponder::showSavedRecipes();
        if (presentedViewController()) dismiss(true);
        setSelectedIndex(1);
    }
};

} // namespace Scenarios
