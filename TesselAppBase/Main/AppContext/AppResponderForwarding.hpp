#pragma once

#include "TesselAppBase/Main/AppContext/AppResponder.hpp"

#include <memory>

namespace TesselAppBase {

// Mixed into a UIKit::UIViewController: every action goes, unchanged, to the nearest AppResponder
// above the controller (above its navigation controller when the controller has no next
// responder, as a covered screen of a stack has none). When there is none, the failure is
// recorded through UnexpectedErrorRecorder and the action is dropped (a completion is never
// called). Nothing is cached: each call walks the chain afresh.
//
//   class FlowCoordinator : public UIKit::UIViewController, public TesselAppBase::AppResponderForwarding {};
class AppResponderForwarding : public AppResponder {
public:
    using AppResponder::startFlow;

    void showLogin(std::optional<Foundation::URL> pendingUniversalLinkURL,
                   std::optional<AuthMethodSelectionLoggingContext> loggingContext) override;
    void showRegionSelection() override;
    void respondToLogOut() override;
    void createNewRecipe(const Entityset::RecipeEditSeed& seed, const RecipeLoggingContext& loggingContext) override;
    void showLatestFeedContent() override;
    void showScrollToTopNetworkFeed() override;
    void showInspirationInHome() override;
    void showSavedRecipes() override;
    void startFlow(const Foundation::URL& url, AppResponderURLOptions options,
                   StartFlowCompletion completionHandler) override;

protected:
    AppResponderForwarding() = default;

private:
    std::shared_ptr<AppResponder> appResponder() const;
};

} // namespace TesselAppBase
