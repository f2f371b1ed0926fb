/*
 * Fills a toolbar with bar button items and checks the views, frames and taps that come out of it.
 * The shared fixture supplies the bar and its window. A test sets or changes items, runs
 * layoutIfNeeded, and then reads the frames, so the numbers describe the row after the change.
 * Views are compared by pointer as well, which tells a kept button from a rebuilt one.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Bars/UIToolbar.hpp"
#include "Platform/UIKit/Tests/Bars/BarTestSupport.hpp"

#include <gtest/gtest.h>

namespace UIKitTests {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIBarButtonItem;
using UIKit::UIToolbar;

// Keeps the title of the sending item per tap, in tap order. An item without a title is stored as
// an empty string, so its tap still counts.
class TapCounter {
public:
    void tapped(UIBarButtonItem& item) { taps.push_back(item.title().value_or("")); }
    std::vector<std::string> taps;
};

using ToolbarTests = BarFixture<UIToolbar>;

std::vector<CGRect> frames(const UIToolbar& bar) {
    std::vector<CGRect> result;
    for (const auto& view : bar.itemViews()) result.push_back(view->frame());
    return result;
}

TEST_F(ToolbarTests, ItemsRunFromTheLeadingEdgeAndATapSendsTheAction) {
    auto counter = std::make_shared<TapCounter>();
    auto share = fixedItem("Share", 60);
    auto save = fixedItem("Save", 40);
    share->setTarget(counter, UIKit::Selector("tapped:"), &TapCounter::tapped);
    save->setTarget(counter, UIKit::Selector("tapped:"), &TapCounter::tapped);
    auto custom = UIKit::make<UIKit::UIView>(CGRect{0, 0, 24, 20});
    auto customItem = std::make_shared<UIBarButtonItem>(custom);
    bar->setItems({share, customItem, save});
    // Each x is the previous right edge plus 8: 16 + 60 + 8 = 84, then 84 + 24 + 8 = 116. The
    // custom view's height of 20 is centred in 44, so its y is (44 - 20) / 2 = 12.
    bar->layoutIfNeeded();

    EXPECT_EQ(bar->items(), (std::vector{share, customItem, save}));
    // The navigation bar's margin and spacing; its buttons span the bar's height, a custom view
    // keeps its size, centred.
    EXPECT_EQ(frames(*bar), (std::vector<CGRect>{{16, 0, 60, 44}, {84, 12, 24, 20}, {116, 0, 40, 44}}));
    EXPECT_EQ(bar->itemViews()[1], custom);
    // The offered width is taken, the offered height is not: 10 becomes 44.
    EXPECT_EQ(bar->sizeThatFits({200, 10}), (CGSize{200, 44}));
    EXPECT_EQ(bar->intrinsicContentSize().height, UIToolbar::barHeight);

    UIKit::Testing::tap(*window, UIKit::Testing::centerInWindow(*bar->itemViews()[2]));
    UIKit::Testing::tap(*window, UIKit::Testing::centerInWindow(*bar->itemViews()[1]));
    EXPECT_EQ(counter->taps, (std::vector<std::string>{"Save"})) << "a custom view handles its own touches";
}

TEST_F(ToolbarTests, RightToLeftMirrorsTheRow) {
    bar->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    bar->setItems({fixedItem("A", 30), fixedItem("B", 50)});
    bar->layoutIfNeeded();
    // The margin counts from the right edge here: A starts at 375 - 16 - 30 = 329 and B at 329 - 8
    // - 50 = 271.
    EXPECT_EQ(frames(*bar), (std::vector<CGRect>{{375 - 16 - 30, 0, 30, 44}, {375 - 16 - 30 - 8 - 50, 0, 50, 44}}));
}

TEST_F(ToolbarTests, ItemChangesAndNewListsReachTheBar) {
    // Has to exist before setItems, or the record expected below would not land in it.
    Foundation::Testing::RecordingLogSink logSink;
    auto first = fixedItem("First", 30);
    auto second = fixedItem("Second", 30);
    bar->setItems({first, nullptr, second, first});
    EXPECT_EQ(bar->items(), (std::vector{first, second}));
    // Two entries were dropped, the null and the repeat, yet the call logs one record.
    EXPECT_EQ(logSink.records("UIKit", "Toolbar").size(), 1u);
    bar->layoutIfNeeded();
    const auto secondButton = bar->itemViews()[1];

    // A wider item pushes the next one along; a custom view takes the button's place.
    first->setWidth(70);
    bar->layoutIfNeeded();
    EXPECT_EQ(frames(*bar)[1].origin.x, 16 + 70 + 8);
    auto custom = UIKit::make<UIKit::UIView>(CGRect{0, 0, 10, 10});
    first->setCustomView(custom);
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->itemViews()[0], custom);
    EXPECT_EQ(custom->superview(), bar);

    // The buttons of items that stay are kept; those of items that left go.
    bar->setItems({second}, true);
    bar->layoutIfNeeded();
    // The same button object as before, now at index 0.
    EXPECT_EQ(bar->itemViews(), (std::vector<std::shared_ptr<UIKit::UIView>>{secondButton}));
    EXPECT_EQ(custom->superview(), nullptr);
    EXPECT_EQ(bar->subviews().size(), 1u);

    bar->setBarTintColor(UIKit::UIColor::black());
    bar->setTranslucent(false);
    EXPECT_EQ(bar->barTintColor(), UIKit::UIColor::black());
    EXPECT_FALSE(bar->isTranslucent());
}

} // namespace
} // namespace UIKitTests
