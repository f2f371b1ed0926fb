#pragma once

#include "Platform/UIKit/Bars/Detail/BarItemView.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"

#include <memory>

namespace UIKit {

class UIImageView;
class UILabel;
class UITabBar;
class UITabBarItem;

namespace detail {

// One tab of a tab bar: the item's image over its title.
class TabBarButton : public UIControl, public BarItemView {
public:
    TabBarButton(std::shared_ptr<UITabBarItem> item, std::weak_ptr<UITabBar> bar);
    ~TabBarButton() override;

    UIBarItem* shownBarItem() const override;
    const std::shared_ptr<UITabBarItem>& item() const { return item_; }

    // Takes the item's content and the bar's colours again.
    void refresh();
    void layoutSubviews() override;
    void willMoveToWindow(const std::shared_ptr<UIWindow>& newWindow) override;
    // The item's title and shown image unless the view was given its own.
    std::optional<std::string> largeContentTitle() const override;
    std::shared_ptr<const UIImage> largeContentImage() const override;

protected:
    void setUp() override;

private:
    void tapped();

    std::shared_ptr<UITabBarItem> item_;
    std::weak_ptr<UITabBar> bar_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> label_;
};

} // namespace detail
} // namespace UIKit
