#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>
#include <vector>

namespace UIKit {

class UIBarButtonItem;

namespace detail {
class BarButtonItemView;
}

// A bar of bar button items, as a navigation controller shows below its screens. The items run
// from the leading edge, UINavigationBar::edgeMargin from it and UINavigationBar::itemSpacing
// apart, centred in the bar's height; an item without a custom view is shown by the same button
// a navigation bar uses (a tap sends its action), a custom view at its own size. Right to left
// mirrors it. Made with UIKit::make<T>(); subclassable; main thread only.
class UIToolbar : public UIView {
public:
    static constexpr CoreGraphics::CGFloat barHeight = 44;

    UIToolbar();
    explicit UIToolbar(const CoreGraphics::CGRect& frame);
    ~UIToolbar() override;

    const std::vector<std::shared_ptr<UIBarButtonItem>>& items() const { return items_; }
    // Null items and repeats are dropped (logged).
    virtual void setItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool animated = false);

    const UIColorRef& barTintColor() const { return barTintColor_; }
    void setBarTintColor(UIColorRef color) { barTintColor_ = std::move(color); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // The view showing each item, in the items' order (after layout).
    std::vector<std::shared_ptr<UIView>> itemViews() const;

    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    struct Shown {
        std::shared_ptr<UIBarButtonItem> item;
        std::shared_ptr<UIView> view;
    };

    void rebuildContent();
    void itemDidChange();

    std::vector<std::shared_ptr<UIBarButtonItem>> items_;
    std::vector<Shown> shown_;
    UIColorRef barTintColor_;
    bool translucent_ = true;
    bool contentDirty_ = true;
};

} // namespace UIKit
