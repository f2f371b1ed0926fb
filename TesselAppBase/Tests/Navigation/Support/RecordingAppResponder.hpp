#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "TesselAppBase/Main/AppContext/AppResponder.hpp"

#include <memory>
#include <string>
#include <vector>

namespace NavigationTesting {

// The host's responder for tests of forwarding screens: a root controller that writes the name of
// each action it receives; embed() puts a child's view in its view, as a container does.
class RecordingAppResponder final : public UIKit::UIViewController, public TesselAppBase::AppResponder {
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

    void embed(const std::shared_ptr<UIKit::UIViewController>& child) {
        addChild(child);
        view()->addSubview(child->view());
        child->didMove(std::static_pointer_cast<UIKit::UIViewController>(shared_from_this()));
    }

    std::vector<std::string> actions;
};

} // namespace NavigationTesting
