#pragma once

#include "TesselAppBase/Main/AppContext/AppResponderForwarding.hpp"
#include "TesselAppBase/Main/Coordinators/NavigationCoordinator.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioScreen.hpp"

#include <memory>
#include <vector>

namespace Scenarios {

// A login flow's screen: its button asks the app to show the saved recipes, through whatever
// app responder is above it.
class LoginScreen final : public ScenarioScreen, public TesselAppBase::AppResponderForwarding {
public:
    explicit LoginScreen(std::shared_ptr<TesselAppBase::ScreenTrackerProvider> context)
        : ScenarioScreen(std::move(context), "Log in") {}

protected:
    void setUp() override {
        ScenarioScreen::setUp();
        addButton({LumoCore::LumoButton::Configuration::primaryOrange(), "Show saved recipes",
                   [weak = weak_from_this()] {
                       if (auto self = std::dynamic_pointer_cast<LoginScreen>(weak.lock())) self->showSavedRecipes();
                   }});
    }
};

// The modal login flow: a coordinator over the login screen, presented full screen.
class LoginCoordinator final : public TesselAppBase::NavigationCoordinator {
public:
    explicit LoginCoordinator(std::shared_ptr<TesselAppBase::ScreenTrackerProvider> context)
        : context_(std::move(context)) {}

    std::vector<std::shared_ptr<UIKit::UIViewController>> instantiateInitialViewControllers() override {
        return {UIKit::make<LoginScreen>(context_)};
    }

private:
    std::shared_ptr<TesselAppBase::ScreenTrackerProvider> context_;
};

} // namespace Scenarios
