/*
 * Keeps at most one page as a child controller and shows it filling a paging scroll view. Pages
 * may be set before or after the view loads; whichever of setViewControllers and loadView runs
 * second puts the page in through showCurrent.
 */
#include "Platform/UIKit/Controllers/UIPageViewController.hpp"

#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <utility>

namespace UIKit {

void UIPageViewController::loadView() {
    auto view = make<UIView>(UIScreen::main().bounds());
    scrollView_ = make<UIScrollView>(view->bounds());
    scrollView_->setPagingEnabled(true);
    scrollView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth() | UIViewAutoresizing::flexibleHeight());
    view->addSubview(scrollView_);
    setView(std::move(view));
    showCurrent();
}

void UIPageViewController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers) {
    const auto self = std::static_pointer_cast<UIViewController>(shared_from_this());
    for (const auto& old : viewControllers_) {
        old->willMove(nullptr);
        // viewIfLoaded() lets a page that was never shown leave without loading its view.
        if (const auto view = old->viewIfLoaded(); view && view->superview() == scrollView_) view->removeFromSuperview();
        old->removeFromParent();
    }
    viewControllers_.clear();
    // Only the front entry counts: {A, B} keeps A, while {null, B} leaves no page at all.
    if (!controllers.empty() && controllers.front()) viewControllers_.push_back(std::move(controllers.front()));
    for (const auto& page : viewControllers_) addChild(page);
    // Asking first keeps this call from loading the view early.
    if (isViewLoaded()) showCurrent();
    for (const auto& page : viewControllers_) page->didMove(self);
}

void UIPageViewController::showCurrent() {
    if (!scrollView_ || viewControllers_.empty()) return;
    const auto& page = viewControllers_.front()->view();
    page->setFrame(scrollView_->bounds());
    scrollView_->addSubview(page);
}

} // namespace UIKit
