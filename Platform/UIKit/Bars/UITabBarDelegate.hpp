#pragma once

namespace UIKit {

class UITabBar;
class UITabBarItem;

class UITabBarDelegate {
public:
    virtual ~UITabBarDelegate() = default;

    // tabBar(_:didSelect:): after every tap on an item, the selected one included.
    virtual void tabBarDidSelect(UITabBar& tabBar, UITabBarItem& item) {
        (void)tabBar;
        (void)item;
    }
};

} // namespace UIKit
