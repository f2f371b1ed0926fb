/*
 * Finds the scroll view by a runtime cast over the direct subviews in their order, without
 * descending further, so callers must handle null when no direct child matches.
 */
#include "TesselAppBase/Main/PageViewController/UIPageViewController+ScrollableContentView.hpp"

#include "Platform/UIKit/Controllers/UIPageViewController.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"

namespace TesselAppBase {

std::shared_ptr<UIKit::UIScrollView> scrollableContentView(UIKit::UIPageViewController& pageViewController) {
    for (const auto& subview : pageViewController.view()->subviews()) {
        if (auto scrollView = std::dynamic_pointer_cast<UIKit::UIScrollView>(subview)) return scrollView;
    }
    return nullptr;
}

} // namespace TesselAppBase
