/*
 * Builds the window and navigation bar that the bar tests share, in fixed sizes so that expected
 * frames can be worked out by hand, with short ways to push items and read the laid out slots. A
 * derived fixture that overrides SetUp must call this one before push or laidOut, since both use
 * bar.
 */
#pragma once

#include "Platform/UIKit/Bars/UIBarButtonItem.hpp"
#include "Platform/UIKit/Bars/UINavigationBar.hpp"
#include "Platform/UIKit/Bars/UINavigationBarDelegate.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Testing/BarTesting.hpp"
#include "Platform/UIKit/Testing/Touches.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIKitTests {

// A shown window holding a bar of the given class across its top, below a status bar of 20.
template <class Bar = UIKit::UINavigationBar>
class BarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 375, 600});
        window->makeKeyAndVisible();
        bar = UIKit::make<Bar>(CoreGraphics::CGRect{0, 20, 375, 44});
        window->addSubview(bar);
    }
    // The registry outlives a single test, so a proxy left in it could reach the bars of later
    // tests.
    void TearDown() override { UIKit::detail::AppearanceRegistry::removeAll(); }

    std::shared_ptr<UIKit::UINavigationItem> push(std::optional<std::string> title) {
        auto item = std::make_shared<UIKit::UINavigationItem>(std::move(title));
        bar->pushItem(item, false);
        return item;
    }
    // Runs any pending layout first, so the slots reflect changes made since the last pass.
    std::vector<UIKit::UINavigationBarSlot> laidOut() {
        bar->layoutIfNeeded();
        return bar->contentSlots();
    }
    // Setting the width keeps text measurement out of the expected frames.
    static std::shared_ptr<UIKit::UIBarButtonItem> fixedItem(std::string title, CoreGraphics::CGFloat width) {
        auto item = std::make_shared<UIKit::UIBarButtonItem>(std::move(title), UIKit::UIBarButtonItem::Style::plain);
        item->setWidth(width);
        return item;
    }

    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<Bar> bar;
};

} // namespace UIKitTests
