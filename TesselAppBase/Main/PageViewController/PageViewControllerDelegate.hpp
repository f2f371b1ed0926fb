#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <memory>

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

class PageViewController;

// Hears how far the user has moved between two neighbouring pages; held weakly by the container.
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;

    // `to` is absent past either end; `progress` runs from 0 at `from` to 1 at `to`.
    virtual void pageViewController(PageViewController& pageViewController,
                                    const std::shared_ptr<UIKit::UIViewController>& from,
                                    const std::shared_ptr<UIKit::UIViewController>& to,
                                    CoreGraphics::CGFloat progress) = 0;
};

} // namespace TesselAppBase
