/*
 * Finds a tab's view among the bar's subviews and hands it to UIView::bounce, which runs the
 * animation.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UITabBar+Bounce.hpp"

#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIView+Bounce.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace TesselAppBase {

void bounceTab(UIKit::UITabBar& tabBar, int64_t atIndex, double scale, double duration,
               std::function<void(bool finished)> completion) {
    std::vector<std::shared_ptr<UIKit::UIView>> buttons;
    for (const auto& subview : tabBar.subviews()) {
        if (subview->isUserInteractionEnabled()) buttons.push_back(subview);
    }
    // The sign is tested before the cast, since -1 as unsigned would be a huge number. With four
    // buttons, 0 to 3 pass and 4 returns.
    if (atIndex < 0 || static_cast<uint64_t>(atIndex) >= buttons.size()) return;
    UIView::bounce(buttons[static_cast<size_t>(atIndex)], scale, duration, std::move(completion));
}

} // namespace TesselAppBase
