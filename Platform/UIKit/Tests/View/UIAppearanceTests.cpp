/*
 * Checks how values registered on appearance proxies reach views. A proxy keeps a setter under a
 * property name, and the setter runs on a matching view when that view enters a window, unless the
 * view already holds a value of its own for that name. The tests register setters, build a small
 * tree, attach it to the fixture's window and read the properties back. They share one static
 * registry, which the fixture empties around each test. Order matters: a setter registered once a
 * view is in the window does not reach it until the view leaves and enters again.
 */
#include "Platform/UIKit/View/AppearanceSemanticContentAttribute.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIAppearanceClass;
using UIKit::UIColor;
using UIKit::UIView;
using UIKit::UIWindow;
using UIKit::make;

// A view class with a property of its own that proxies may set.
class BadgeView : public UIView {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        // The string has to equal the key given to the proxies' set() call, since that is how a
        // caption set directly on the view is matched with, and kept from, a proxy's value. A
        // proxy's setter passes through this line too, yet its value stays replaceable by a later
        // proxy.
        noteExplicitValue("caption");
        caption_ = std::move(caption);
    }

private:
    // A default that no proxy in these tests writes, so an untouched badge can be told from a
    // styled one.
    std::string caption_ = "plain";
};
class SpecialBadgeView : public BadgeView {};
class BarView : public UIView {};
class ToolbarView : public UIView {};

class UIAppearanceTests : public ::testing::Test {
protected:
    // The registry outlives a single test, so values left behind earlier would otherwise style the
    // views made here.
    void SetUp() override { UIKit::detail::AppearanceRegistry::removeAll(); }
    void TearDown() override { UIKit::detail::AppearanceRegistry::removeAll(); }

    std::shared_ptr<UIWindow> window = make<UIWindow>(CGRect{0, 0, 100, 100});
};

TEST_F(UIAppearanceTests, ValuesApplyWhenAMatchingViewEntersAWindow) {
    UIKit::appearance<BadgeView>().set("caption", [](BadgeView& v) { v.setCaption("proxy"); });
    auto badge = make<BadgeView>();
    auto special = make<SpecialBadgeView>();
    auto plain = make<UIView>();
    auto holder = make<UIView>();
    // The badge sits one level below the view that is added, so the test also covers descendants
    // of the added view.
    holder->addSubview(badge);
    EXPECT_EQ(badge->caption(), "plain") << "not before it is in a window";

    window->addSubview(holder);
    window->addSubview(special);
    window->addSubview(plain);
    EXPECT_EQ(badge->caption(), "proxy");
    EXPECT_EQ(special->caption(), "proxy") << "a subclass matches";
    // The proxy's value is not the view's own, so a later proxy value applies on the next entry.
    UIKit::appearance<BadgeView>().set("caption", [](BadgeView& v) { v.setCaption("newer"); });
    // Adding an unrelated view must not restyle views already in the window.
    window->addSubview(make<UIView>());
    EXPECT_EQ(badge->caption(), "proxy");
    holder->removeFromSuperview();
    window->addSubview(holder);
    EXPECT_EQ(badge->caption(), "newer");
}

TEST_F(UIAppearanceTests, AValueSetOnTheViewIsKept) {
    const auto red = UIColor::make(1, 0, 0, 1);
    const auto blue = UIColor::make(0, 0, 1, 1);
    // Registered on the base class, so it matches the badges too; the class's own proxy supplies
    // the caption independently.
    UIView::appearance().set("backgroundColor", [=](UIView& v) { v.setBackgroundColor(red); });
    UIKit::appearance<BadgeView>().set("caption", [](BadgeView& v) { v.setCaption("proxy"); });
    auto own = make<BadgeView>();
    own->setBackgroundColor(blue);
    own->setCaption("mine");
    auto other = make<BadgeView>();
    window->addSubview(own);
    window->addSubview(other);
    EXPECT_EQ(own->backgroundColor(), blue);
    EXPECT_EQ(own->caption(), "mine");
    EXPECT_EQ(other->backgroundColor(), red);
    EXPECT_EQ(other->caption(), "proxy");
}

TEST_F(UIAppearanceTests, TheMostSpecificContainmentAndClassWin) {
    // A subclass's proxy beats its base class's at the same containment, whatever the order.
    UIKit::appearance<SpecialBadgeView>().set("caption", [](BadgeView& v) { v.setCaption("special"); });
    // Registered after the subclass's value: if the last registration won, the special badge would
    // read "any".
    UIKit::appearance<BadgeView>().set("caption", [](BadgeView& v) { v.setCaption("any"); });
    UIKit::appearance<BadgeView>({UIAppearanceClass::of<BarView>()}).set("caption", [](BadgeView& v) { v.setCaption("in bar"); });
    UIKit::appearance<BadgeView>({UIAppearanceClass::of<BarView>(), UIAppearanceClass::of<ToolbarView>()})
        .set("caption", [](BadgeView& v) { v.setCaption("in bar in toolbar"); });

    auto loose = make<BadgeView>();
    auto special = make<SpecialBadgeView>();
    auto bar = make<BarView>();
    auto inBar = make<BadgeView>();
    auto toolbar = make<ToolbarView>();
    auto nestedBar = make<BarView>();
    // A plain view between the toolbar and the bar shows that containers need not be direct
    // superviews.
    auto middle = make<UIView>();
    auto inBarInToolbar = make<BadgeView>();
    bar->addSubview(inBar);
    toolbar->addSubview(middle);
    middle->addSubview(nestedBar);
    nestedBar->addSubview(inBarInToolbar);
    // The casts give the braced list one element type, without which the loop could not deduce it.
    // The nested badges enter the window along with their roots.
    for (const auto& v : {std::static_pointer_cast<UIView>(loose), std::static_pointer_cast<UIView>(special),
                          std::static_pointer_cast<UIView>(bar), std::static_pointer_cast<UIView>(toolbar)}) {
        window->addSubview(v);
    }
    EXPECT_EQ(loose->caption(), "any");
    EXPECT_EQ(special->caption(), "special");
    EXPECT_EQ(inBar->caption(), "in bar");
    EXPECT_EQ(inBarInToolbar->caption(), "in bar in toolbar");

    // The containers' order matters: the first is the nearest.
    UIKit::detail::AppearanceRegistry::removeAll();
    // This asks for a toolbar nearest the badge and a bar outside it. Going up from the badge come
    // the bar, the plain view, the toolbar and the window, so nothing matches. The old caption
    // stays, which also shows that clearing the registry does not undo values already written.
    UIKit::appearance<BadgeView>({UIAppearanceClass::of<ToolbarView>(), UIAppearanceClass::of<BarView>()})
        .set("caption", [](BadgeView& v) { v.setCaption("reversed"); });
    toolbar->removeFromSuperview();
    window->addSubview(toolbar);
    EXPECT_EQ(inBarInToolbar->caption(), "in bar in toolbar");
}

TEST_F(UIAppearanceTests, TheSemanticContentAttributeOfEveryViewReadsBackAndReachesViewsEnteringAWindow) {
    EXPECT_EQ(UIKit::appearanceSemanticContentAttribute(), UIKit::UISemanticContentAttribute::unspecified);
    UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    EXPECT_EQ(UIKit::appearanceSemanticContentAttribute(), UIKit::UISemanticContentAttribute::forceRightToLeft);
    auto plain = make<UIView>();
    auto own = make<UIView>();
    // Set before the view enters the window, so the proxy finds an explicit value and leaves it.
    own->setSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceLeftToRight);
    window->addSubview(plain);
    window->addSubview(own);
    EXPECT_EQ(plain->semanticContentAttribute(), UIKit::UISemanticContentAttribute::forceRightToLeft);
    EXPECT_EQ(own->semanticContentAttribute(), UIKit::UISemanticContentAttribute::forceLeftToRight) << "its own stays";
    UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::unspecified);
    EXPECT_EQ(UIKit::appearanceSemanticContentAttribute(), UIKit::UISemanticContentAttribute::unspecified);

    // Clearing the proxies clears the value read back with them.
    UIKit::setAppearanceSemanticContentAttribute(UIKit::UISemanticContentAttribute::forceRightToLeft);
    UIKit::detail::AppearanceRegistry::removeAll();
    EXPECT_EQ(UIKit::appearanceSemanticContentAttribute(), UIKit::UISemanticContentAttribute::unspecified);
}

} // namespace
