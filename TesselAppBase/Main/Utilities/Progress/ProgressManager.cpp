/*
 * Stacks progress panels on the key window and takes them down together. Showing looks up the
 * window, adds a black panel and remembers it in windowHUDs_; hiding empties that list, so panels
 * put up by other code are left alone.
 */
#include "TesselAppBase/Main/Utilities/Progress/ProgressManager.hpp"

#include "Outside/ProgressHUD/ProgressHUDView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/AppContext/ApplicationProtocol.hpp"

namespace TesselAppBase {

ProgressManager::ProgressManager(const std::shared_ptr<ApplicationProtocol>& application)
    : application_(application) {}

ProgressManager::~ProgressManager() = default;

void ProgressManager::setHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) {
        // Taken out of the member first, so a HUD's reaction cannot touch the list being walked.
        auto huds = std::move(windowHUDs_);
        windowHUDs_.clear();
        for (const auto& hud : huds) hud->hide(true);
        return;
    }
    auto window = this->window();
    // Nothing is queued for later: a panel skipped here does not appear when a window becomes key
    // afterwards.
    if (!window) return;
    auto hud = ProgressHUD::ProgressHUDView::showHUDAddedTo(window, true);
    hud->bezelView()->setStyle(ProgressHUD::BackgroundStyle::solidColor);
    hud->bezelView()->setColor(UIKit::UIColor::black());
    windowHUDs_.push_back(std::move(hud));
}

UIKit::UIAppearance<UIKit::UIActivityIndicatorView> ProgressManager::appearance() {
    return UIKit::appearance<UIKit::UIActivityIndicatorView>({UIKit::UIAppearanceClass::of<ProgressHUD::ProgressHUDView>()});
}

std::shared_ptr<UIKit::UIWindow> ProgressManager::window() const {
    // A released application counts as having no window, and the lock keeps a live one in place
    // during the walk.
    auto application = application_.lock();
    if (!application) return nullptr;
    for (const auto& window : application->windows()) {
        if (window && window->isKeyWindow()) return window;
    }
    return nullptr;
}

} // namespace TesselAppBase
