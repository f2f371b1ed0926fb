/*
 * Tests a tab bar of three items in a window: how its buttons are laid out, how taps and code
 * change the selection, and how buttons follow their items. The fixture's tap sends a touch
 * through the window to the middle of a button, and selectedFlags reads the state back from the
 * buttons, so what is shown can be compared with what selectedItem reports. A delegate logs the
 * selections it is told about.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Bars/UITabBarDelegate.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Controls/UILabel.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

namespace UIKitTests {
namespace {

using CoreGraphics::CGRect;
using UIKit::UITabBar;
using UIKit::UITabBarItem;

class SelectionLog : public UIKit::UITabBarDelegate {
public:
    // Notes whether the bar already reports this item as selected during the call, which fixes the
    // order: the selection changes first, then the delegate hears of it.
    void tabBarDidSelect(UITabBar& bar, UITabBarItem& item) override {
        log.push_back(item.title().value_or("") + (bar.selectedItem().get() == &item ? " selected" : " not selected"));
    }
    std::vector<std::string> log;
};

class TabBarTests : public ::testing::Test {
protected:
    // The numbers are chosen to come out even: 300 / 3 gives buttons 100 wide, and 551 + 49 = 600
    // puts the bar at the bottom of the window. The layout at the end gives the buttons the frames
    // that tap depends on.
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CGRect{0, 0, 300, 600});
        window->makeKeyAndVisible();
        tabBar = UIKit::make<UITabBar>(CGRect{0, 551, 300, 49});
        window->addSubview(tabBar);
        for (const char* title : {"Home", "Search", "Saved"}) items.push_back(std::make_shared<UITabBarItem>(title, nullptr));
        tabBar->setItems(items);
        tabBar->setDelegate(delegate);
        tabBar->layoutIfNeeded();
    }
    // Looks the button up on each call, so index means the current order. It is not checked and
    // must be below the number of buttons.
    void tap(size_t index) { UIKit::Testing::tap(*window, UIKit::Testing::centerInWindow(*tabBar->itemViews()[index])); }
    std::vector<bool> selectedFlags() const {
        std::vector<bool> flags;
        for (const auto& view : tabBar->itemViews()) flags.push_back(view->isSelected());
        return flags;
    }

    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UITabBar> tabBar;
    std::vector<std::shared_ptr<UITabBarItem>> items;
    // Created with the fixture, so it exists before SetUp hands it to the bar, and is held for the
    // whole test.
    std::shared_ptr<SelectionLog> delegate = std::make_shared<SelectionLog>();
};

TEST_F(TabBarTests, ItemViewsAreTheInteractiveSubviewsInOrderOfEqualWidths) {
    const auto views = tabBar->itemViews();
    ASSERT_EQ(views.size(), 3u);
    // Collected from the subviews independently of itemViews, so that the two lists can be checked
    // against each other in content and order.
    std::vector<std::shared_ptr<UIKit::UIView>> interactive;
    for (const auto& view : tabBar->subviews()) {
        if (view->isUserInteractionEnabled()) interactive.push_back(view);
    }
    ASSERT_EQ(interactive.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(interactive[i], views[i]);
        EXPECT_EQ(views[i]->frame(), (CGRect{100.0 * static_cast<double>(i), 0, 100, 49}));
        EXPECT_EQ(views[i]->accessibilityLabel(), items[i]->title());
        EXPECT_EQ(tabBar->itemView(*items[i]), views[i]);
    }

    // A new list keeps the buttons of items that stay, in the new order.
    auto extra = std::make_shared<UITabBarItem>("Profile", nullptr);
    // The second Saved and the null are dropped, so five entries leave three items.
    tabBar->setItems({items[2], extra, items[0], items[2], nullptr});
    EXPECT_EQ(tabBar->items(), (std::vector{items[2], extra, items[0]}));
    EXPECT_EQ(tabBar->itemViews().front(), views[2]);
    // The button for Search is gone and one for Profile has come, so the count is three again.
    EXPECT_EQ(tabBar->subviews().size(), 3u);
}

TEST_F(TabBarTests, ATapSelectsAndTellsTheDelegateEachTime) {
    tap(1);
    EXPECT_EQ(tabBar->selectedItem(), items[1]);
    EXPECT_EQ(selectedFlags(), (std::vector{false, true, false}));
    // A tap on the item that is already selected is reported as well, hence the two Search
    // entries.
    tap(1);
    tap(2);
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"Search selected", "Search selected", "Saved selected"}));
    EXPECT_EQ(selectedFlags(), (std::vector{false, false, true}));

    // Selecting in code does not tell the delegate; a disabled item cannot be tapped.
    tabBar->setSelectedItem(items[0]);
    EXPECT_EQ(selectedFlags(), (std::vector{true, false, false}));
    items[2]->setEnabled(false);
    tap(2);
    EXPECT_EQ(tabBar->selectedItem(), items[0]);
    // Still the three entries from the taps above, so neither the selection in code nor the tap on
    // the disabled item was reported.
    EXPECT_EQ(delegate->log.size(), 3u);
}

TEST_F(TabBarTests, SelectionRefusalsAndItemsThatLeave) {
    Foundation::Testing::RecordingLogSink log;
    tabBar->setSelectedItem(items[1]);
    // An item that is not on the bar is refused: the earlier selection stays and one record is
    // logged.
    tabBar->setSelectedItem(std::make_shared<UITabBarItem>("Stranger", nullptr));
    EXPECT_EQ(tabBar->selectedItem(), items[1]);
    EXPECT_EQ(log.records("UIKit", "TabBar").size(), 1u);
    // Search is selected but missing from the new list, so the selection is cleared and does not
    // move to a neighbour.
    tabBar->setItems({items[0], items[2]});
    EXPECT_EQ(tabBar->selectedItem(), nullptr);
    tabBar->setSelectedItem(nullptr);
    EXPECT_EQ(selectedFlags(), (std::vector{false, false}));
}

TEST_F(TabBarTests, ButtonsFollowTheirItems) {
    auto plain = solidImage(2, 2, red);
    auto chosen = solidImage(2, 2, blue);
    items[0]->setImage(plain);
    items[0]->setSelectedImage(chosen);
    // Held across the changes below, so the checks also show that the same button is updated and
    // not replaced by a new one.
    const auto button = tabBar->itemViews()[0];
    // Searches the subviews afresh on each call and returns the first image view's image, or a
    // null image if there is no such view.
    const auto imageOf = [&] {
        for (const auto& view : button->subviews()) {
            if (auto image = std::dynamic_pointer_cast<UIKit::UIImageView>(view)) return image->image();
        }
        return UIKit::UIImageRef();
    };
    EXPECT_EQ(imageOf(), plain);
    tap(0);
    EXPECT_EQ(imageOf(), chosen);

    items[0]->setBadgeValue("3");
    items[0]->setTitle("Start");
    EXPECT_EQ(button->accessibilityValue(), "3");
    EXPECT_EQ(button->accessibilityLabel(), "Start");
    // Removing the badge leaves the button with no accessibility value at all, as opposed to an
    // empty one.
    items[0]->setBadgeValue(std::nullopt);
    EXPECT_EQ(button->accessibilityValue(), std::nullopt);

    // Selected titles take the tint, the others the unselected tint.
    const auto green = UIKit::UIColor::make(0, 1, 0, 1);
    const auto gray = UIKit::UIColor::make(0.5, 0.5, 0.5, 1);
    tabBar->setTintColor(green);
    tabBar->setUnselectedItemTintColor(gray);
    const auto titleColour = [](const std::shared_ptr<UIKit::UIControl>& view) {
        for (const auto& subview : view->subviews()) {
            if (auto label = std::dynamic_pointer_cast<UIKit::UILabel>(subview)) return label->textColor();
        }
        return UIKit::UIColorRef();
    };
    // Home is still selected from the tap above, so it takes the tint, while Search shows the
    // unselected colour.
    EXPECT_EQ(titleColour(tabBar->itemViews()[0]), green);
    EXPECT_EQ(titleColour(tabBar->itemViews()[1]), gray);
}

} // namespace
} // namespace UIKitTests
