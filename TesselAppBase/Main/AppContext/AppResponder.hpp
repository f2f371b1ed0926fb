#pragma once

#include "Outside/Entityset/RecipeEditSeed.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "TesselAppBase/Main/AppContext/AppResponderURLOptions.hpp"
#include "TesselAppBase/Main/Logging/RecipeLoggingContext.hpp"
#include "TesselAppBase/Main/AppContext/AuthMethodSelectionLoggingContext.hpp"

#include <functional>
#include <optional>

namespace TesselAppBase {

// The app-wide actions any screen may ask for. The host implements them once, in a responder
// above every controller (found along the responder chain with dynamic_cast); screens and
// coordinators of this library forward them with AppResponderForwarding.
//
// An implementation that overrides the three-argument startFlow hides the two conveniences for
// callers holding its own type; `using AppResponder::startFlow;` brings them back.
class AppResponder {
public:
    using StartFlowCompletion = std::function<void(bool)>;

    virtual ~AppResponder() = default;

    virtual void showLogin(std::optional<Foundation::URL> pendingUniversalLinkURL,
                           std::optional<AuthMethodSelectionLoggingContext> loggingContext) = 0;
    virtual void showRegionSelection() = 0;
    virtual void respondToLogOut() = 0;
    virtual void createNewRecipe(const Entityset::RecipeEditSeed& seed, const RecipeLoggingContext& loggingContext) = 0;
    virtual void showLatestFeedContent() = 0;
    virtual void showScrollToTopNetworkFeed() = 0;
    virtual void showInspirationInHome() = 0;
    virtual void showSavedRecipes() = 0;
    // The completion may be absent; what its flag reports is the host's business.
    virtual void startFlow(const Foundation::URL& url, AppResponderURLOptions options,
                           StartFlowCompletion completionHandler) = 0;

    // With no completion.
    void startFlow(const Foundation::URL& url, AppResponderURLOptions options) { startFlow(url, options, nullptr); }
    // With the default options and no completion.
    void startFlow(const Foundation::URL& url) { startFlow(url, AppResponderURLOptions::default_(), nullptr); }

protected:
    AppResponder() = default;
    AppResponder(const AppResponder&) = default;
    AppResponder& operator=(const AppResponder&) = default;
};

} // namespace TesselAppBase
