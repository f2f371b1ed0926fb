#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Alerts/UIPopoverArrowDirection.hpp"

#include <memory>

namespace UIKit {

class UIBarButtonItem;
class UIView;
class UIViewController;

// Where a presented controller points to when it shows as a popover: a rectangle of a view, or
// a bar button item. Headless: the anchor is kept for the caller and for tests; nothing is
// drawn. Main thread only.
class UIPopoverPresentationController {
public:
    explicit UIPopoverPresentationController(std::weak_ptr<UIViewController> presentedViewController)
        : presentedViewController_(std::move(presentedViewController)) {}
    UIPopoverPresentationController(const UIPopoverPresentationController&) = delete;
    UIPopoverPresentationController& operator=(const UIPopoverPresentationController&) = delete;

    std::shared_ptr<UIViewController> presentedViewController() const { return presentedViewController_.lock(); }

    const std::shared_ptr<UIView>& sourceView() const { return sourceView_; }
    void setSourceView(std::shared_ptr<UIView> view) { sourceView_ = std::move(view); }
    // In the source view's coordinates.
    const CoreGraphics::CGRect& sourceRect() const { return sourceRect_; }
    void setSourceRect(const CoreGraphics::CGRect& rect) { sourceRect_ = rect; }
    const std::shared_ptr<UIBarButtonItem>& barButtonItem() const { return barButtonItem_; }
    void setBarButtonItem(std::shared_ptr<UIBarButtonItem> item) { barButtonItem_ = std::move(item); }
    UIPopoverArrowDirection permittedArrowDirections() const { return permittedArrowDirections_; }
    void setPermittedArrowDirections(UIPopoverArrowDirection directions) { permittedArrowDirections_ = directions; }

private:
    std::weak_ptr<UIViewController> presentedViewController_;
    std::shared_ptr<UIView> sourceView_;
    CoreGraphics::CGRect sourceRect_{};
    std::shared_ptr<UIBarButtonItem> barButtonItem_;
    UIPopoverArrowDirection permittedArrowDirections_ = UIPopoverArrowDirection::any();
};

} // namespace UIKit
