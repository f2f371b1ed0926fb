#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <memory>
#include <vector>

namespace UIKit {

class UIScrollView;

// The platform's paging container, as far as the app reaches into it: its view holds a paging
// scroll view (its first subview) with the shown page inside. Made with UIKit::make<T>(); main
// thread only.
class UIPageViewController : public UIViewController {
public:
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    // Shows the first of them (the others are ignored, as in the scroll style); none clears.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers);

    void loadView() override;

private:
    void showCurrent();

    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    std::shared_ptr<UIScrollView> scrollView_;
};

} // namespace UIKit
