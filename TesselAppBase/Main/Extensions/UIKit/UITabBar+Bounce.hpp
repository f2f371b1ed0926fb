#pragma once

#include <cstdint>
#include <functional>

namespace UIKit {
class UITabBar;
}

namespace TesselAppBase {

// Bounces the tab button at the index, counting only the tab bar's subviews with user
// interaction enabled, in subview order. An index outside them does nothing and never calls the
// completion.
void bounceTab(UIKit::UITabBar& tabBar, int64_t atIndex, double scale, double duration,
               std::function<void(bool finished)> completion = nullptr);

} // namespace TesselAppBase
