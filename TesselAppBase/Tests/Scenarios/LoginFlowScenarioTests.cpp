/*
 * Follows a modal login flow from a button on the Recipes screen to its end. The request made
 * inside the flow has to reach the tab bar host, which records it, and afterwards the flow is gone
 * and the Saved tab shows.
 */
#include "Platform/UIKit/Controllers/UIModalPresentationStyle.hpp"
#include "TesselAppBase/Tests/Scenarios/LoginCoordinator.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

namespace {

namespace Testing = UIKit::Testing;
using Configuration = LumoCore::LumoButton::Configuration;

using LoginFlowScenarios = Scenarios::ScenarioApp;

TEST_F(LoginFlowScenarios, TheLoginFlowsShowSavedRecipesReachesTheHostAndClosesTheFlow) {
    recipes->addButton({Configuration::secondary(), "Log in", [this] {
                            auto login = UIKit::make<Scenarios::LoginCoordinator>(tracker);
                            login->setModalPresentationStyle(UIKit::UIModalPresentationStyle::fullScreen);
                            recipes->present(login, true);
                        }});
    launch();

    ASSERT_TRUE(tapText("Log in"));
    pass(1);
    EXPECT_TRUE(shown("Show saved recipes"));
    EXPECT_FALSE(shown("Recipes")) << "the flow covers the tab";

    ASSERT_TRUE(tapText("Show saved recipes"));
    pass(1);
    EXPECT_EQ(host->actions, (std::vector<std::string>{"showSavedRecipes"}));
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(assertions.messages().empty()) << assertions.messages().front();
    EXPECT_FALSE(shown("Show saved recipes")) << "the flow is gone";
    EXPECT_TRUE(shown("Saved")) << "the saved recipes tab shows";
}

} // namespace
