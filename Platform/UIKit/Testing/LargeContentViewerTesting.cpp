/*
 * Finds the large content viewer among a window's direct subviews and describes what it shows.
 */
#include "Platform/UIKit/Testing/LargeContentViewerTesting.hpp"

#include "Platform/UIKit/Controls/Detail/LargeContentViewerHUD.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit::Testing {

std::optional<ShownLargeContentViewer> shownLargeContentViewer(const UIWindow& window) {
    const auto& subviews = window.subviews();
    // Going from the last subview back finds the front-most viewer first; hidden ones are passed
    // over.
    for (auto at = subviews.rbegin(); at != subviews.rend(); ++at) {
        const auto* hud = dynamic_cast<const detail::LargeContentViewerHUD*>(at->get());
        if (hud == nullptr || hud->isHidden()) continue;
        ShownLargeContentViewer shown;
        const std::optional<std::string> title = hud->titleLabel()->text();
        // An empty or hidden title is reported as none, so a test need not tell those cases apart.
        if (title && !title->empty() && !hud->titleLabel()->isHidden()) shown.title = title;
        if (!hud->imageView()->isHidden()) shown.image = hud->imageView()->image();
        shown.frame = hud->convert(hud->bounds(), &window);
        // True only when no subview comes after the viewer, hidden ones included.
        shown.isFrontmost = at == subviews.rbegin();
        return shown;
    }
    return std::nullopt;
}

} // namespace UIKit::Testing
