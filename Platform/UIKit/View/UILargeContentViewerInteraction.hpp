#pragma once

#include "Platform/UIKit/View/UIInteraction.hpp"

#include <memory>

namespace UIKit {

namespace detail {
class LargeContentViewerPresenter;
}

// Shows the enlarged preview of a view's large content title and image while a finger rests on
// it, when the user's text size is an accessibility size: after the long-press delay the preview
// of the item under the finger (the view, or a view in it, that shows large content) appears in
// the middle of the window, follows the finger onto other such items, and goes on lift, when a
// control under the finger gets its release-inside actions.
class UILargeContentViewerInteraction : public UIInteraction {
public:
    UILargeContentViewerInteraction();
    ~UILargeContentViewerInteraction() override;

    void willMove(const std::shared_ptr<UIView>& view) override;
    void didMove(const std::shared_ptr<UIView>& view) override;

private:
    std::shared_ptr<detail::LargeContentViewerPresenter> presenter_;
};

} // namespace UIKit
