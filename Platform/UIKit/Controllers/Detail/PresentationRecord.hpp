#pragma once

#include "Platform/UIKit/Controllers/UIModalPresentationStyle.hpp"

#include <cstddef>
#include <memory>

namespace UIKit {
class UIView;
class UIViewController;
} // namespace UIKit

namespace UIKit::detail {

// One presentation, held by the presenting controller: the presented controller, the container
// its view sits in (in the window, in front), the style in force, and, for the full-screen
// styles, where the presenter's view was before it left the window.
struct PresentationRecord {
    std::shared_ptr<UIViewController> presented;
    std::shared_ptr<UIView> container;
    UIModalPresentationStyle style = UIModalPresentationStyle::pageSheet;
    bool transitioning = false;
    bool presenterViewRemoved = false;
    std::weak_ptr<UIView> presenterSuperview;
    size_t presenterIndex = 0;
};

} // namespace UIKit::detail
