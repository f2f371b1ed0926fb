/*
 * Tests how a navigation bar turns its stack of items into a row of slots, and how the stack
 * answers pushes, pops and taps. Most tests change the items or the bar, call laidOut, then
 * compare the kinds, frames and texts of the slots. The expected frames share a few numbers: a bar
 * 375 wide, a row 44 high, margins of 16 and gaps of 8. Other tests cover refused items and the
 * log records they leave, background images, and a bar subclass whose back button has to ask a
 * delegate.
 */
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/UIKit/Tests/Bars/BarTestSupport.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"

#include <gtest/gtest.h>

namespace UIKitTests {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UINavigationBar;
using UIKit::UINavigationItem;
using Kind = UIKit::UINavigationBarSlot::Kind;
using Slots = std::vector<UIKit::UINavigationBarSlot>;

// Reduces the slots to their kinds in the order given, so a whole row can be compared in one
// expectation.
std::vector<Kind> kinds(const Slots& slots) {
    std::vector<Kind> result;
    for (const auto& slot : slots) result.push_back(slot.kind);
    return result;
}

// Returns the first match, or null when there is none. The pointer refers into slots, so it must
// not be used after that vector is gone: with a temporary from laidOut() it can be compared with
// null in the same expression, but not kept.
const UIKit::UINavigationBarSlot* find(const Slots& slots, Kind kind) {
    for (const auto& slot : slots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

using NavigationBarLayoutTests = BarFixture<>;

// Home lies below Detail, so the row would start with a back button if the left item did not take
// its place.
TEST_F(NavigationBarLayoutTests, ItemsRunFromTheEdgesInwardsWithTheTitleCentred) {
    push("Home");
    auto top = push("Detail");
    auto left = fixedItem("L", 40);
    auto right1 = fixedItem("R1", 30);
    auto right2 = fixedItem("R2", 50);
    top->setLeftBarButtonItems(std::vector{left});
    top->setRightBarButtonItems(std::vector{right1, right2});

    const Slots slots = laidOut();
    // Left items replace the back button.
    ASSERT_EQ(kinds(slots), (std::vector{Kind::leftItem, Kind::title, Kind::rightItem, Kind::rightItem}));
    EXPECT_EQ(slots[0].item, left);
    EXPECT_EQ(slots[0].frame, (CGRect{16, 0, 40, 44}));
    EXPECT_EQ(slots[2].item, right1);
    // The first right item sits nearest the edge, at 375 - 16 - 30 = 329. The second goes inwards
    // past a gap of 8, at 329 - 8 - 50 = 271.
    EXPECT_EQ(slots[2].frame, (CGRect{375 - 16 - 30, 0, 30, 44}));
    EXPECT_EQ(slots[3].item, right2);
    EXPECT_EQ(slots[3].frame, (CGRect{375 - 16 - 30 - 8 - 50, 0, 50, 44}));
    EXPECT_EQ(slots[1].text, "Detail");
    // The title is centred on the bar, at 187.5, and not on the space between the items, whose
    // middle is (56 + 271) / 2 = 163.5.
    EXPECT_DOUBLE_EQ(slots[1].frame.midX(), 375.0 / 2);
    // Every slot's view is in the bar at its frame.
    for (const auto& slot : slots) {
        EXPECT_TRUE(slot.view->isDescendant(*bar));
        // Slot frames are in the bar's coordinates, while a view's own frame is relative to its
        // superview. Converting the bounds makes the two comparable however deep the view sits.
        EXPECT_EQ(slot.view->convert(slot.view->bounds(), bar.get()), slot.frame);
    }
}

TEST_F(NavigationBarLayoutTests, BackButtonLeadsAndTheTitleMovesAsideWhenCrowded) {
    push("Home");
    auto top = push("A title long enough to be pushed aside by the items");
    // At a width of 200 the item starts at 375 - 16 - 200 = 159, left of the bar's middle at
    // 187.5, so a centred title would run into it.
    top->setRightBarButtonItem(fixedItem("R", 200));

    const Slots slots = laidOut();
    ASSERT_EQ(kinds(slots), (std::vector{Kind::backButton, Kind::title, Kind::rightItem}));
    EXPECT_EQ(slots[0].text, "Home");
    EXPECT_EQ(slots[0].frame.origin.x, 16);
    // The title keeps to the space between the back button and the right item.
    EXPECT_GE(slots[1].frame.minX(), slots[0].frame.maxX() + 8);
    // Both title checks are inequalities, since the widths of the back button and the title depend
    // on their text.
    EXPECT_LE(slots[1].frame.maxX(), slots[2].frame.minX() - 8);
}

TEST_F(NavigationBarLayoutTests, RightToLeftMirrorsTheRow) {
    bar->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    push("Home");
    auto top = push("Detail");
    top->setRightBarButtonItem(fixedItem("R", 30));

    const Slots slots = laidOut();
    // The order of the slots stays the same as from left to right; the frames alone are mirrored.
    // The back button ends at 375 - 16 = 359 and the right item starts at the margin of 16.
    ASSERT_EQ(kinds(slots), (std::vector{Kind::backButton, Kind::title, Kind::rightItem}));
    EXPECT_EQ(slots[0].frame.maxX(), 375 - 16);
    EXPECT_EQ(slots[2].frame, (CGRect{16, 0, 30, 44}));
}

TEST_F(NavigationBarLayoutTests, BackButtonTitleComesFromTheItemBelow) {
    struct Case {
        const char* name;
        UINavigationItem::BackButtonDisplayMode mode;
        std::optional<std::string> title;
        std::optional<std::string> backButtonTitle;
        std::optional<std::string> backBarButtonItemTitle;
        std::optional<std::string> expected;
    };
    using Mode = UINavigationItem::BackButtonDisplayMode;
    // In the default mode the back bar button item wins over the back button title, which wins
    // over the title, and "Back" is the last resort. An empty title on the back bar button item
    // counts as a choice: it gives no text and does not fall through to "Home". The generic and
    // minimal modes override a back button title that is set.
    const std::vector<Case> cases = {
        {"title", Mode::default_, "Home", std::nullopt, std::nullopt, "Home"},
        {"back button title", Mode::default_, "Home", "Recipes", std::nullopt, "Recipes"},
        {"back bar button item", Mode::default_, "Home", "Recipes", "Item", "Item"},
        {"empty back bar button item", Mode::default_, "Home", std::nullopt, "", std::nullopt},
        {"no title at all", Mode::default_, std::nullopt, std::nullopt, std::nullopt, "Back"},
        {"generic", Mode::generic, "Home", "Recipes", std::nullopt, "Back"},
        {"minimal", Mode::minimal, "Home", "Recipes", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto below = std::make_shared<UINavigationItem>(c.title);
        below->setBackButtonDisplayMode(c.mode);
        below->setBackButtonTitle(c.backButtonTitle);
        // An empty string has a value and so still makes an item, which sets that case apart from
        // those with no item at all.
        if (c.backBarButtonItemTitle) {
            below->setBackBarButtonItem(
                std::make_shared<UIKit::UIBarButtonItem>(c.backBarButtonItemTitle, UIKit::UIBarButtonItem::Style::plain));
        }
        // Replaces the whole stack, so no case builds on the items of the one before.
        bar->setItems({below, std::make_shared<UINavigationItem>("Top")}, false);
        const Slots slots = laidOut();
        // The slot must exist even where no text is expected, so its presence is asserted apart
        // from its text.
        const auto* back = find(slots, Kind::backButton);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text, c.expected);
        EXPECT_EQ(back->item, below->backBarButtonItem());
        // The indicator alone still makes a button to tap.
        EXPECT_GE(back->frame.size.width, UINavigationBar::defaultBackIndicatorWidth);
    }
}

// Lays the bar out anew for each of the three states, because slots read earlier would not show
// the change.
TEST_F(NavigationBarLayoutTests, NoBackButtonOnTheRootOrWhenHidden) {
    push("Home");
    EXPECT_EQ(find(laidOut(), Kind::backButton), nullptr);
    auto top = push("Detail");
    EXPECT_NE(find(laidOut(), Kind::backButton), nullptr);
    top->setHidesBackButton(true);
    EXPECT_EQ(find(laidOut(), Kind::backButton), nullptr);
}

TEST_F(NavigationBarLayoutTests, TitleViewTakesThePlaceOfTheTitleWithinTheFreeSpace) {
    auto top = push("Hidden by the view");
    // Wider than the whole bar, so the clamp has to act. The left item ends at 16 + 40 = 56; with
    // the gap of 8, the free space runs from 64 to the margin at 359, which leaves a width of 295.
    auto titleView = UIKit::make<UIKit::UIView>(CGRect{0, 0, 400, 30});
    top->setTitleView(titleView);
    top->setLeftBarButtonItem(fixedItem("L", 40));

    const Slots slots = laidOut();
    ASSERT_EQ(kinds(slots), (std::vector{Kind::leftItem, Kind::titleView}));
    EXPECT_EQ(slots[1].view, titleView);
    // One container view lies between the title view and the bar, hence the two steps up.
    EXPECT_EQ(titleView->superview()->superview(), bar);
    // Clamped to what is left of the row, centred vertically.
    EXPECT_EQ(titleView->frame(), (CGRect{16 + 40 + 8, 7, 375 - 16 - (16 + 40 + 8), 30}));
}

TEST_F(NavigationBarLayoutTests, ChangesOfTheShownItemsReachTheBar) {
    auto below = push("Home");
    auto top = push("Detail");
    // Uses up the layout that the pushes asked for, so that needsLayout below can be put down to
    // the new right item.
    laidOut();

    top->setRightBarButtonItem(fixedItem("R", 30));
    EXPECT_TRUE(bar->needsLayout());
    EXPECT_EQ(kinds(laidOut()), (std::vector{Kind::backButton, Kind::title, Kind::rightItem}));

    // The lower item supplies the back button's text and the top one the title, so changes to both
    // have to reach the bar.
    below->setTitle("Start");
    top->setTitle("More");
    Slots slots = laidOut();
    EXPECT_EQ(find(slots, Kind::backButton)->text, "Start");
    EXPECT_EQ(find(slots, Kind::title)->text, "More");

    // A bar button item's own change is laid out again, in its view.
    top->rightBarButtonItem()->setWidth(60);
    slots = laidOut();
    // The right edge stays at 359, so growing from 30 to 60 moves the left edge from 329 to 299.
    EXPECT_EQ(find(slots, Kind::rightItem)->frame, (CGRect{375 - 16 - 60, 0, 60, 44}));

    // An item that was popped no longer changes the bar.
    auto popped = bar->popItem(false);
    EXPECT_EQ(popped, top);
    EXPECT_EQ(popped->navigationBar(), nullptr);
    // The pop itself asks for layout. That has to be done before the title changes, or the last
    // check could not tell the two causes apart.
    laidOut();
    popped->setTitle("Gone");
    EXPECT_FALSE(bar->needsLayout());
}

TEST_F(NavigationBarLayoutTests, HeightFollowsLargeTitlesAndPrompt) {
    using Mode = UINavigationItem::LargeTitleDisplayMode;
    struct Case {
        const char* name;
        std::vector<Mode> stack;
        bool large;
    };
    // The last mode in each stack belongs to the top item. An automatic item takes its answer from
    // the item below, and at the root it counts as large. In never, always, automatic the nearest
    // item below the top says always, so the title is large although the root says never.
    const std::vector<Case> cases = {
        {"root automatic", {Mode::automatic}, true},
        {"automatic follows the item below", {Mode::never, Mode::automatic}, false},
        {"automatic follows always below", {Mode::never, Mode::always, Mode::automatic}, true},
        {"never", {Mode::always, Mode::never}, false},
        {"always", {Mode::never, Mode::always}, true},
    };
    // The display modes take effect while the bar prefers large titles, so this comes first. When
    // it is switched off after the loop, the last case's always item is still on top and yet no
    // large title shows.
    bar->setPrefersLargeTitles(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<UINavigationItem>> items;
        for (Mode mode : c.stack) {
            items.push_back(std::make_shared<UINavigationItem>("T"));
            items.back()->setLargeTitleDisplayMode(mode);
        }
        bar->setItems(items, false);
        EXPECT_EQ(bar->showsLargeTitle(), c.large);
        // A large title adds 96 - 44 = 52 to the height of the row.
        EXPECT_EQ(bar->sizeThatFits({375, 0}).height, c.large ? 96 : 44);
        const Slots slots = laidOut();
        // The two kinds exclude each other: a large title stands in place of the one in the row.
        EXPECT_EQ(find(slots, Kind::largeTitle) != nullptr, c.large);
        EXPECT_EQ(find(slots, Kind::title) != nullptr, !c.large);
    }
    bar->setPrefersLargeTitles(false);
    EXPECT_FALSE(bar->showsLargeTitle());

    bar->topItem()->setPrompt("Pick one");
    // The prompt adds 30 to the row's 44. That also puts the middle of the row at 30 + 44 / 2 =
    // 52.
    EXPECT_EQ(bar->intrinsicContentSize().height, 74);
    // The test gives the bar the height it asked for, so that the prompt and the row both have
    // room.
    bar->setFrame({0, 20, 375, 74});
    const Slots slots = laidOut();
    EXPECT_EQ(kinds(slots).front(), Kind::prompt);
    // The row moves below the prompt.
    EXPECT_EQ(find(slots, Kind::title)->frame.midY(), 30 + 22);
}

TEST_F(NavigationBarLayoutTests, RefusedItemsLeaveTheStackAsItWas) {
    // Created before the first refusal, so that the count at the end covers them all.
    Foundation::Testing::RecordingLogSink log;
    auto item = push("Home");
    bar->pushItem(item, false);
    bar->pushItem(nullptr, false);
    auto other = UIKit::make<UINavigationBar>();
    // The item is still on the first bar, and a second bar may not take it over: the item stays
    // where it was and the other stack stays empty.
    other->pushItem(item, false);
    EXPECT_EQ(bar->items().size(), 1u);
    EXPECT_TRUE(other->items().empty());
    EXPECT_EQ(item->navigationBar(), bar);

    // Even the last item can be popped, which leaves an empty stack. Popping that one returns
    // null.
    EXPECT_EQ(bar->popItem(false), item);
    EXPECT_EQ(bar->popItem(false), nullptr);
    // Repeats in a new stack are dropped, the order kept.
    auto second = std::make_shared<UINavigationItem>("Second");
    bar->setItems({item, second, item}, false);
    // The first occurrence is the one that stays, so item, second, item becomes item, second, with
    // second on top.
    EXPECT_EQ(bar->items(), (std::vector{item, second}));
    EXPECT_EQ(bar->topItem(), second);
    EXPECT_EQ(bar->backItem(), item);
    // Five records match the five refused steps: the repeated push, the null push, the push onto
    // another bar, the pop of an empty stack and the repeat in setItems.
    EXPECT_EQ(log.records("UIKit", "NavigationBar").size(), 5u);
}

// An image set without a position also serves topAttached until that position gets its own, which
// then leaves the general one untouched. Metrics have no such fallback in the getter: compact
// gives null while only default_ is set.
TEST_F(NavigationBarLayoutTests, BackgroundImagesByPositionAndMetrics) {
    auto any = solidImage(1, 1, red);
    auto top = solidImage(1, 1, blue);
    bar->setBackgroundImage(any, UIKit::UIBarMetrics::default_);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarMetrics::default_), any);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarPosition::topAttached, UIKit::UIBarMetrics::default_), any);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarMetrics::compact), nullptr);
    bar->setBackgroundImage(top, UIKit::UIBarPosition::topAttached, UIKit::UIBarMetrics::default_);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarPosition::topAttached, UIKit::UIBarMetrics::default_), top);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarMetrics::default_), any);
    bar->setBackgroundImage(nullptr, UIKit::UIBarMetrics::default_);
    EXPECT_EQ(bar->backgroundImage(UIKit::UIBarMetrics::default_), nullptr);
}

// A bar that draws its own background behind the content, as an app's bar does.
class BackgroundBar : public UINavigationBar {
public:
    using UINavigationBar::UINavigationBar;
    // The base lays out first, so the background ends up behind whatever that pass added or
    // reordered. It then takes the bar's current size.
    void layoutSubviews() override {
        UINavigationBar::layoutSubviews();
        sendSubviewToBack(background);
        background->setFrame(bounds());
    }
    // Null until setUp has run; layoutSubviews relies on it being there.
    std::shared_ptr<UIKit::UIView> background;

protected:
    void setUp() override {
        UINavigationBar::setUp();
        background = UIKit::make<UIKit::UIView>();
        // The background covers the whole bar, so it is kept from taking touches itself.
        background->setUserInteractionEnabled(false);
        insertSubview(background, 0);
    }
};

// Logs both calls in the order they come. The allow flag is the answer to the first, so a test can
// refuse a tap and then permit the same one.
class BackTapDelegate : public UIKit::UINavigationBarDelegate {
public:
    bool navigationBarShouldPop(UINavigationBar&, UINavigationItem& item) override {
        log.push_back("should pop " + item.title().value_or(""));
        return allow;
    }
    void navigationBarDidPop(UINavigationBar&, UINavigationItem& item) override {
        log.push_back("did pop " + item.title().value_or(""));
    }
    bool allow = true;
    std::vector<std::string> log;
};

using SubclassedBarTests = BarFixture<BackgroundBar>;

TEST_F(SubclassedBarTests, BackgroundStaysBehindAndTheBackButtonAsksTheDelegate) {
    push("Home");
    push("Detail");
    auto delegate = std::make_shared<BackTapDelegate>();
    bar->setDelegate(delegate);
    const Slots slots = laidOut();
    EXPECT_EQ(bar->subviews().front(), bar->background);

    const auto* back = find(slots, Kind::backButton);
    ASSERT_NE(back, nullptr);
    // A null destination converts to window coordinates, which the tap needs. The point serves
    // both taps, since a refused pop leaves the button where it was.
    const auto point = back->view->convert(CoreGraphics::CGPoint{back->frame.size.width / 2, 22}, nullptr);
    delegate->allow = false;
    UIKit::Testing::tap(*window, point);
    EXPECT_EQ(bar->items().size(), 2u);
    delegate->allow = true;
    UIKit::Testing::tap(*window, point);
    EXPECT_EQ(bar->items().size(), 1u);
    // The refused tap leaves just the question in the log, while the allowed one adds the question
    // and then the report. The item named is the one that leaves, Detail, and not the one returned
    // to.
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"should pop Detail", "should pop Detail", "did pop Detail"}));
}

} // namespace
} // namespace UIKitTests
