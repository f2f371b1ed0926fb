/*
 * Passes app-wide actions from a controller to a responder found through the UIKit responder
 * chain. Every action follows one pattern: look the responder up, keep it alive through the
 * returned shared_ptr while the call runs, and do nothing on null. The lookup alone decides where
 * the search starts and records a miss, so the actions need no error handling of their own.
 */
#include "TesselAppBase/Main/AppContext/AppResponderForwarding.hpp"

#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIResponder+FindNext.hpp"

#include <source_location>
#include <utility>

namespace TesselAppBase {

std::shared_ptr<AppResponder> AppResponderForwarding::appResponder() const {
    // The mixin sits beside the controller in the complete object, so this is a cross-cast.
    if (const auto* controller = dynamic_cast<const UIKit::UIViewController*>(this)) {
        // Declared out here because start is a raw pointer: this owner must outlive the branch and
        // last through the search below.
        std::shared_ptr<UIKit::UINavigationController> navigationController;
        const UIKit::UIResponder* start = controller;
        if (!controller->next()) {
            navigationController = controller->navigationController();
            // Null when the controller is in no navigation controller; the search is then skipped
            // and the miss recorded.
            start = navigationController.get();
        }
        if (start) {
            if (std::shared_ptr<AppResponder> found = findNext<AppResponder>(*start)) return found;
        }
    }
    // Evaluated here, so the record points at this function and not at the action that needed the
    // responder.
    const std::source_location location = std::source_location::current();
    (void)UnexpectedErrorRecorder::record("An instance of AppResponder could not be found in the UIResponder chain.",
                                          location.file_name(), location.line(), "appResponder");
    return nullptr;
}

void AppResponderForwarding::showLogin(std::optional<Foundation::URL> pendingUniversalLinkURL,
                                       std::optional<AuthMethodSelectionLoggingContext> loggingContext) {
    // The arguments are moved only once a responder exists.
    if (auto responder = appResponder()) responder->showLogin(std::move(pendingUniversalLinkURL), std::move(loggingContext));
}

void AppResponderForwarding::showRegionSelection() {
    if (auto responder = appResponder()) responder->showRegionSelection();
}

void AppResponderForwarding::respondToLogOut() {
    if (auto responder = appResponder()) responder->respondToLogOut();
}

void AppResponderForwarding::createNewRecipe(const Entityset::RecipeEditSeed& seed,
                                             const RecipeLoggingContext& loggingContext) {
    // Both arguments travel by reference, so the responder sees the caller's own objects.
    if (auto responder = appResponder()) responder->createNewRecipe(seed, loggingContext);
}

void AppResponderForwarding::showLatestFeedContent() {
    if (auto responder = appResponder()) responder->showLatestFeedContent();
}

void AppResponderForwarding::showScrollToTopNetworkFeed() {
    if (auto responder = appResponder()) responder->showScrollToTopNetworkFeed();
}

void AppResponderForwarding::showInspirationInHome() {
    if (auto responder = appResponder()) responder->showInspirationInHome();
}

void AppResponderForwarding::showSavedRecipes() {
    if (auto responder = appResponder()) responder->showSavedRecipes();
}

void AppResponderForwarding::startFlow(const Foundation::URL& url, AppResponderURLOptions options,
                                       StartFlowCompletion completionHandler) {
    // The two shorter startFlow overloads call this virtual form, so they are forwarded through
    // here as well.
    if (auto responder = appResponder()) responder->startFlow(url, options, std::move(completionHandler));
}

} // namespace TesselAppBase
