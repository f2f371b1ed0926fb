/*
 * Shows a list of bar button items as subviews laid out in a row. Changes only mark the content
 * dirty and ask for layout; the next layout pass then matches views to items and places them, so
 * several changes before a layout cost one rebuild. items_ is what the caller asked for and shown_
 * is what the last rebuild put on screen, so the two can differ until layout has run. The buttons
 * made here report back through the same dirty mark.
 */
#include "Platform/UIKit/Bars/UIToolbar.hpp"

#include "Platform/Foundation/Logging/OSLog.hpp"
#include "Platform/UIKit/Bars/Detail/BarButtonItemView.hpp"
#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <algorithm>

namespace UIKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGSize;

namespace detail {
namespace {

const Foundation::OSLog& toolbarLog() {
    static const Foundation::OSLog log("UIKit", "Toolbar");
    return log;
}

} // namespace
} // namespace detail

UIToolbar::UIToolbar() = default;
UIToolbar::UIToolbar(const CoreGraphics::CGRect& frame) : UIView(frame) {}
UIToolbar::~UIToolbar() = default;

void UIToolbar::setItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool) {
    std::vector<std::shared_ptr<UIBarButtonItem>> kept;
    kept.reserve(items.size());
    bool dropped = false;
    for (auto& item : items) {
        // Repeats are found by object identity and the first one keeps its place: [a, b, a, null]
        // becomes [a, b]. A repeat could not be shown twice anyway, since rebuildContent() looks a
        // button up by its item and would find the same view for both.
        if (item && std::find(kept.begin(), kept.end(), item) == kept.end()) {
            kept.push_back(std::move(item));
        } else {
            dropped = true;
        }
    }
    if (dropped) {
        Foundation::os_log("%{public}@", detail::toolbarLog(), Foundation::OSLogType::error,
                           std::string("UIToolbar: null items and repeats are not shown"));
    }
    items_ = std::move(kept);
    itemDidChange();
}

// Reads shown_, so it is empty before the first layout, and after setItems() it still gives the
// old views until layout runs.
std::vector<std::shared_ptr<UIView>> UIToolbar::itemViews() const {
    std::vector<std::shared_ptr<UIView>> views;
    views.reserve(shown_.size());
    for (const Shown& shown : shown_) views.push_back(shown.view);
    return views;
}

void UIToolbar::itemDidChange() {
    contentDirty_ = true;
    setNeedsLayout();
}

void UIToolbar::rebuildContent() {
    // Cleared first, so that a change reported while the views are being built marks the content
    // dirty again instead of being lost.
    contentDirty_ = false;
    std::vector<Shown> shown;
    shown.reserve(items_.size());
    // Weak, because the toolbar owns the button and the button owns this callback; a strong
    // pointer would keep both alive for good. shared_from_this() needs the toolbar to be held by a
    // shared_ptr already.
    std::weak_ptr<UIToolbar> weakSelf = std::static_pointer_cast<UIToolbar>(shared_from_this());
    for (const auto& item : items_) {
        if (item->customView()) {
            shown.push_back({item, item->customView()});
            continue;
        }
        // A button that showed the item before keeps showing it.
        const auto before = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) {
            // The cast matters for an item that had a custom view before and has none now: its old
            // entry holds that custom view, which must not be taken for a button.
            return s.item == item && std::dynamic_pointer_cast<detail::BarButtonItemView>(s.view);
        });
        shown.push_back({item, before != shown_.end() ? before->view
                                                      : make<detail::BarButtonItemView>(item, [weakSelf] {
                                                            if (auto self = weakSelf.lock()) self->itemDidChange();
                                                        })});
    }
    for (const Shown& old : shown_) {
        // Compared by view, not by item, so an item that swapped its custom view still has the old
        // one removed.
        const bool kept = std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.view == old.view; });
        // A custom view belongs to the caller and may have been moved into another view since;
        // then it is left where it is.
        if (!kept && old.view->superview().get() == this) old.view->removeFromSuperview();
    }
    for (const Shown& s : shown) {
        if (s.view->superview().get() != this) addSubview(s.view);
    }
    shown_ = std::move(shown);
}

// The proposed height is ignored: 320 x 100 gives 320 x 44.
CGSize UIToolbar::sizeThatFits(CGSize size) const { return {size.width, barHeight}; }

CGSize UIToolbar::intrinsicContentSize() const { return {noIntrinsicMetric, barHeight}; }

void UIToolbar::layoutSubviews() {
    UIView::layoutSubviews();
    if (contentDirty_) rebuildContent();
    const auto area = bounds();
    // In bounds taller than barHeight the items stay in the top 44 points.
    const CGFloat height = std::min(area.size.height, barHeight);
    const bool rightToLeft = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    CGFloat leading = UINavigationBar::edgeMargin;
    for (const Shown& s : shown_) {
        CGSize size;
        if (s.item->customView()) {
            // A custom view keeps the size it was given, else the one it fits.
            size = s.view->frame().size;
            // One missing dimension is enough to measure again, and then both are replaced. The
            // frame set below is what the next pass reads as the given size.
            if (size.width <= 0 || size.height <= 0) size = s.view->sizeThatFits({area.size.width, height});
            size.height = std::min(size.height, height);
        } else {
            // The bar's buttons take its whole height, so that all of it is tappable.
            size = {s.view->intrinsicContentSize().width, height};
        }
        // With leading at 20, an item 50 wide in a bar 320 wide goes to x = 20, or to 320 - 20 -
        // 50 = 250 right to left.
        const CGFloat x = rightToLeft ? area.size.width - leading - size.width : leading;
        // A custom view 30 high in a height of 44 starts (44 - 30) / 2 = 7 down.
        s.view->setFrame({{area.origin.x + x, area.origin.y + (height - size.height) / 2}, size});
        leading += size.width + UINavigationBar::itemSpacing;
    }
}

} // namespace UIKit
