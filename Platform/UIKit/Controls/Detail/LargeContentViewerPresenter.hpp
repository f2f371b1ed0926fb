#pragma once

#include "Platform/UIKit/Gestures/UIGestureRecognizerDelegate.hpp"

#include <memory>

namespace UIKit {

class UIGestureRecognizer;
class UILongPressGestureRecognizer;
class UIView;

namespace detail {

class LargeContentViewerHUD;

// The working part of a large content viewer interaction: a long press on the interaction's
// view that, while the user's text size is an accessibility size, shows the large content of the
// item under the finger, follows the finger from item to item (any view that shows large content
// inside a view with the interaction), and on lift hides and runs the item's release-inside
// actions when it is a control.
class LargeContentViewerPresenter : public UIGestureRecognizerDelegate,
                                    public std::enable_shared_from_this<LargeContentViewerPresenter> {
public:
    static std::shared_ptr<LargeContentViewerPresenter> make();
    ~LargeContentViewerPresenter() override;
    LargeContentViewerPresenter(const LargeContentViewerPresenter&) = delete;
    LargeContentViewerPresenter& operator=(const LargeContentViewerPresenter&) = delete;

    // The long press joins the view's recognizers, or leaves them (hiding what it shows).
    void attach(UIView& view);
    void detach(UIView& view);

    bool gestureRecognizerShouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch) override;
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

private:
    LargeContentViewerPresenter();
    void pressDidChange(UIGestureRecognizer& recognizer);
    void hide();

    std::shared_ptr<UILongPressGestureRecognizer> press_;
    // From the first time it shows.
    std::shared_ptr<LargeContentViewerHUD> hud_;
    std::weak_ptr<UIView> shownItem_;
};

} // namespace detail
} // namespace UIKit
