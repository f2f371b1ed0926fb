#pragma once

#include "TesselAppBase/Main/AppContext/AppResponder.hpp"

#include <string>
#include <vector>

namespace TesselAppBaseTests {

// An app responder that writes the name of each action it receives ("startFlow <url>" for a
// flow), for tests of what reaches the host. Mixed into the controller that plays the host.
class ActionRecordingAppResponder : public TesselAppBase::AppResponder {
public:
    using AppResponder::startFlow;

    void showLogin(std::optional<Foundation::URL>, std::optional<TesselAppBase::AuthMethodSelectionLoggingContext>) override {
        actions.push_back("showLogin");
    }
    void showRegionSelection() override { actions.push_back("showRegionSelection"); }
    void respondToLogOut() override { actions.push_back("respondToLogOut"); }
    void createNewRecipe(const Entityset::RecipeEditSeed&, const TesselAppBase::RecipeLoggingContext&) override {
        actions.push_back("createNewRecipe");
    }
    void showLatestFeedContent() override { actions.push_back("showLatestFeedContent"); }
    void showScrollToTopNetworkFeed() override { actions.push_back("showScrollToTopNetworkFeed"); }
    void showInspirationInHome() override { actions.push_back("showInspirationInHome"); }
    void showSavedRecipes() override { actions.push_back("showSavedRecipes"); }
    void startFlow(const Foundation::URL& url, TesselAppBase::AppResponderURLOptions, StartFlowCompletion) override {
        actions.push_back("startFlow " + url.absoluteString());
    }

    std::vector<std::string> actions;
};

} // namespace TesselAppBaseTests
