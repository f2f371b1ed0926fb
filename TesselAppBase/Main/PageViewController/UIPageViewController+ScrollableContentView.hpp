#pragma once

#include <memory>

namespace UIKit {
class UIPageViewController;
class UIScrollView;
} // namespace UIKit

namespace TesselAppBase {

// The scroll view that pages the platform's page view controller: the first direct subview of
// its view that is a scroll view, or none.
std::shared_ptr<UIKit::UIScrollView> scrollableContentView(UIKit::UIPageViewController& pageViewController);

} // namespace TesselAppBase
