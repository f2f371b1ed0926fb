#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>
#include <vector>

namespace UIKit {

class UIControl;
class UITabBarDelegate;
class UITabBarItem;

namespace detail {
class TabBarButton;
}

// The bar of tabs at the bottom of a tab bar controller: one button per item, of equal widths,
// in the items' order, each a direct subview with user interaction on (nothing else in the bar
// takes touches). A tap selects the item and tells the delegate. Made with UIKit::make<T>();
// main thread only.
//
// A button shows its item's title, its image (selectedImage while selected, when there is one),
// the selected tint (tintColor) or unselectedItemTintColor, and the badge as its accessibility
// value. isSelected() of a button tells whether it is the selected item's.
class UITabBar : public UIView {
public:
    static constexpr CoreGraphics::CGFloat barHeight = 49;

    UITabBar();
    explicit UITabBar(const CoreGraphics::CGRect& frame);
    ~UITabBar() override;

    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    // Null items and repeats are dropped; the selected item stays selected while it is still one
    // of them.
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated = false);
    const std::shared_ptr<UITabBarItem>& selectedItem() const { return selectedItem_; }
    // Null clears the selection; an item that is not one of items() is refused (logged). The
    // delegate is not told.
    void setSelectedItem(std::shared_ptr<UITabBarItem> item);

    const UIColorRef& unselectedItemTintColor() const { return unselectedItemTintColor_; }
    void setUnselectedItemTintColor(UIColorRef color);

    UITabBarDelegate* delegate() const;
    void setDelegate(const std::shared_ptr<UITabBarDelegate>& delegate) { delegate_ = delegate; }

    // The item buttons, in the items' order.
    std::vector<std::shared_ptr<UIControl>> itemViews() const;
    std::shared_ptr<UIControl> itemView(const UITabBarItem& item) const;

    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void tintColorDidChange() override;

private:
    void itemTapped(const std::shared_ptr<UITabBarItem>& item);
    void refreshButtons();

    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::vector<std::shared_ptr<detail::TabBarButton>> buttons_;
    std::shared_ptr<UITabBarItem> selectedItem_;
    UIColorRef unselectedItemTintColor_;
    std::weak_ptr<UITabBarDelegate> delegate_;

    friend class detail::TabBarButton;
};

} // namespace UIKit
