/*
 * Checks the two ways to build a bar button item from an icon: with a target and action, or with
 * an optional title, icon, primary action and menu. In both, the image is what makeUIImage finds,
 * so an icon without an asset gives an item without an image, not a missing item. Taps go through
 * performTap and are counted by the receiver or the action's handler.
 */
#include "LumoCore/Main/Icons/UIKit/UIBarButtonItem.hpp"

#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LumoCore {
namespace {

using UIKit::Selector;
using UIKit::UIBarButtonItem;

struct Receiver {
    void tapped(UIBarButtonItem&) { ++taps; }
    int taps = 0;
};

TEST(BarButtonItemConstructorTests, IconTargetAndAction) {
    auto receiver = std::make_shared<Receiver>();
    // The selector is what action() reports, while a tap runs the member function: "share:" and
    // tapped share no name, yet the tap is counted.
    auto item = makeUIBarButtonItem(LumoIcon::share(), receiver, Selector("share:"), &Receiver::tapped);
    ASSERT_NE(item->image(), nullptr);
    EXPECT_EQ(item->image(), makeUIImage(LumoIcon::share(), std::nullopt));
    EXPECT_EQ(item->style(), UIBarButtonItem::Style::plain);
    EXPECT_EQ(item->title(), std::nullopt);
    EXPECT_EQ(item->accessibilityLabel(), std::nullopt);
    EXPECT_EQ(item->tintColor(), nullptr);
    EXPECT_EQ(item->target().get(), receiver.get());
    EXPECT_EQ(item->action(), Selector("share:"));
    item->performTap(nullptr);
    EXPECT_EQ(receiver->taps, 1);
}

TEST(BarButtonItemConstructorTests, AMissingAssetStillMakesTheItem) {
    auto receiver = std::make_shared<Receiver>();
    auto item = makeUIBarButtonItem(LumoIcon("Icon/Missing"), receiver, Selector("tapped:"), &Receiver::tapped);
    EXPECT_EQ(item->image(), nullptr);
    EXPECT_EQ(item->style(), UIBarButtonItem::Style::plain);
    EXPECT_EQ(item->target().get(), receiver.get());
    item->performTap(nullptr);
    EXPECT_EQ(receiver->taps, 1);

    // No target: the action is for the responder chain.
    auto untargeted = makeUIBarButtonItem(LumoIcon::close(), nullptr, Selector("close:"));
    EXPECT_NE(untargeted->image(), nullptr);
    EXPECT_EQ(untargeted->target(), nullptr);
    EXPECT_EQ(untargeted->action(), Selector("close:"));
    // A missing selector stays missing and is not turned into an empty one.
    EXPECT_EQ(makeUIBarButtonItem(LumoIcon::close(), nullptr, std::nullopt)->action(), std::nullopt);
}

TEST(BarButtonItemConstructorTests, TitleIconPrimaryActionAndMenuPassUnchanged) {
    int performed = 0;
    // The handler holds the counter by reference, so the counter is declared first and outlives
    // the action.
    auto action = UIKit::UIAction::make("Share", nullptr, [&](UIKit::UIAction&) { ++performed; });
    auto menu = UIKit::UIMenu::make({UIKit::UIAction::make("Copy", nullptr, [](UIKit::UIAction&) {})});

    auto both = makeUIBarButtonItem("Share", LumoIcon::share(), action, menu);
    EXPECT_EQ(both->title(), "Share");
    EXPECT_EQ(both->image(), makeUIImage(LumoIcon::share(), std::nullopt));
    EXPECT_EQ(both->primaryAction(), action);
    EXPECT_EQ(both->menu(), menu);
    // With both a primary action and a menu set, a tap runs the primary action.
    both->performTap(nullptr);
    EXPECT_EQ(performed, 1);

    auto titleOnly = makeUIBarButtonItem("Share", std::nullopt, nullptr, nullptr);
    EXPECT_EQ(titleOnly->title(), "Share");
    EXPECT_EQ(titleOnly->image(), nullptr);
    EXPECT_EQ(titleOnly->primaryAction(), nullptr);
    EXPECT_EQ(titleOnly->menu(), nullptr);

    // An icon without an asset drops only the image; the menu still gets through, even with no
    // title.
    auto missing = makeUIBarButtonItem(std::nullopt, LumoIcon("Icon/Missing"), nullptr, menu);
    EXPECT_EQ(missing->title(), std::nullopt);
    EXPECT_EQ(missing->image(), nullptr);
    EXPECT_EQ(missing->menu(), menu);
}

} // namespace
} // namespace LumoCore
