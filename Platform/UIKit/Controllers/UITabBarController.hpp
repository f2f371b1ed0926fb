#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Bars/UITabBarDelegate.hpp"
#include "Platform/UIKit/Controllers/UITabBarControllerDelegate.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace UIKit {

class UITabBar;

// Screens side by side behind a bar of tabs at the bottom, one tab per controller (its
// tabBarItem()), the selected one shown above the bar. Every controller is a child; only the
// selected one's view is in this controller's view, and only it hears this controller's
// appearance callbacks. A tap on a tab switches at once (the delegate asked first); the callbacks
// of a switch come in the platform's order: old.willDisappear, new.willAppear, old.didDisappear,
// new.didAppear, when this controller is on screen. Made with UIKit::make<T>(); main thread
// only. A subclass's appearance and viewDidLayoutSubviews overrides call the base.
class UITabBarController : public UIViewController, private UITabBarDelegate {
public:
    // selectedIndex() with no controllers, as the platform's NSNotFound.
    static constexpr int64_t notFound = std::numeric_limits<int64_t>::max();

    UITabBarController();
    ~UITabBarController() override;

    // MARK: Tabs

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    // Replaces the tabs. A null entry, a repeat, or this controller or one of its ancestors
    // refuses the whole list (logged; nothing changes). The selected controller stays selected
    // while it is one of them, else the first is selected. Controllers that leave are removed
    // as children; a controller in another container leaves it first.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false);

    int64_t selectedIndex() const;
    // Out of range is refused (logged). The delegate is not asked or told.
    void setSelectedIndex(int64_t index);
    const std::shared_ptr<UIViewController>& selectedViewController() const { return selected_; }
    // One that is not among viewControllers() is refused (logged). The delegate is not asked or
    // told.
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    const std::shared_ptr<UITabBar>& tabBar() const { return tabBar_; }

    std::shared_ptr<UITabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    // MARK: Hiding the bar for pushed screens

    // Called by a navigation controller in one of the tabs after its stack changed (and by this
    // controller when the selection changes): the bar hides while the selected controller is a
    // navigation controller any of whose controllers answers hidesBottomBarWhenPushed(), and the
    // selected view then fills down to the bottom. Animated: the frames change in an animation
    // of the navigation controller's transition duration.
    void updateTabBarVisibility(bool animated);

    // Called by a child whose tab bar item was replaced: the bar shows the new one.
    void childTabBarItemDidChange();
    bool isTabBarHidden() const { return tabBarHidden_; }

    // MARK: UIViewController

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }

protected:
    void setUp() override;
    std::shared_ptr<UITabBarController> asTabBarController() override;

private:
    // The bar's delegate: a tap on a tab.
    void tabBarDidSelect(UITabBar& tabBar, UITabBarItem& item) override;

    void select(const std::shared_ptr<UIViewController>& controller);
    // Puts the new selection's view in place of the old one's.
    void switchShown(const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to);
    void layoutContent();
    CoreGraphics::CGRect contentFrame() const;
    // The bar with the safe area below it.
    CoreGraphics::CGFloat tabBarHeight() const;
    void showItems(bool animated);
    void refuseTabs(const std::string& message) const;

    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    std::shared_ptr<UIViewController> selected_;
    std::shared_ptr<UITabBar> tabBar_;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
    bool tabBarHidden_ = false;
};

} // namespace UIKit
