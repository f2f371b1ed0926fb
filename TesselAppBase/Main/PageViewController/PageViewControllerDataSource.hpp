#pragma once

#include <memory>

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

class PageViewController;

// Supplies the pages on either side of a page; held weakly by the container. An absent answer
// means there is no page on that side.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;

    virtual std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerBefore(
        PageViewController& pageViewController, const std::shared_ptr<UIKit::UIViewController>& viewController) = 0;
    virtual std::shared_ptr<UIKit::UIViewController> pageViewControllerViewControllerAfter(
        PageViewController& pageViewController, const std::shared_ptr<UIKit::UIViewController>& viewController) = 0;
};

} // namespace TesselAppBase
