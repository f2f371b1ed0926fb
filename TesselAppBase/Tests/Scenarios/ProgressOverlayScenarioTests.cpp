/*
 * Checks that the progress overlay takes touches meant for a button beneath it and lets them
 * through again once hidden. The overlay is put up by a progress manager whose mock application is
 * given the scenario's window.
 */
#include "TesselAppBase/Main/Utilities/Progress/ProgressManager.hpp"
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

namespace {

namespace Testing = UIKit::Testing;
using Configuration = LumoCore::LumoButton::Configuration;

using ProgressOverlayScenarios = Scenarios::ScenarioApp;

TEST_F(ProgressOverlayScenarios, WhileTheProgressOverlayShowsATapOnAButtonUnderItDoesNothing) {
    int saves = 0;
    recipes->addButton({Configuration::primaryOrange(), "Save", [&saves] { ++saves; }});
    launch();
    auto application = std::make_shared<TesselAppBase::MockApplication>();
    application->setWindows({window});
    TesselAppBase::ProgressManager progress(application);

    progress.setHidden(false);
    pass(1);
    const auto save = shown("Save");
    ASSERT_TRUE(save);
    const auto reached = Testing::viewAt(*window, centerOf(save->frame));
    ASSERT_TRUE(reached);
    EXPECT_FALSE(std::dynamic_pointer_cast<LumoCore::LumoButton>(reached)) << "the overlay takes the touch";
    // The label still counts as visible under the overlay, so tapText() finds it and returns true;
    // only the counter tells whether the button got the touch.
    ASSERT_TRUE(tapText("Save"));
    EXPECT_EQ(saves, 0);

    progress.setHidden(true);
    pass(1);
    ASSERT_TRUE(tapText("Save"));
    EXPECT_EQ(saves, 1);
}

} // namespace
