#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "TesselAppBase/Main/Views/ScreenTrackerProvider.hpp"
#include "TesselAppBase/Main/Views/ScreenTracking.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Scenarios {

// The host's screen tracker and its provider in one: keeps the title of each screen it hears.
class ScenarioTracker final : public TesselAppBase::ScreenTrackerProvider,
                              public TesselAppBase::ScreenTracking,
                              public std::enable_shared_from_this<ScenarioTracker> {
public:
    std::shared_ptr<TesselAppBase::ScreenTracking> screenTracker() const override {
        return std::const_pointer_cast<ScenarioTracker>(shared_from_this());
    }
    void trackScreen(UIKit::UIViewController& viewController) override {
        tracked.push_back(viewController.title().value_or("?"));
    }

    std::vector<std::string> tracked;
};

} // namespace Scenarios
