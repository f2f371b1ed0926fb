/*
 * Checks how a LumoView keeps its layer's border colour in step with the window's appearance. The
 * fixture puts one view in a light window; the colour tests set a dynamic colour through the view,
 * switch the window's traits and compare the layer's colour with what the token resolves to. The
 * view follows the appearance only while the layer still holds the colour object the view put
 * there. Once another object is found, the view leaves it alone until a colour is set through the
 * view again.
 */
#include "LumoCore/Main/Components/LumoView.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

using UIKit::UIUserInterfaceStyle;

const UIKit::UITraitCollection light{.userInterfaceStyle = UIUserInterfaceStyle::light};
const UIKit::UITraitCollection dark{.userInterfaceStyle = UIUserInterfaceStyle::dark};

class LumoViewTests : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 320, 480});
        // The light traits are set before the view joins the window, so each test starts from a
        // known appearance and not from the window's default.
        UIKit::Testing::setTraits(*window, light);
        view = UIKit::make<LumoView>(CoreGraphics::CGRect{0, 0, 100, 40});
        window->addSubview(view);
    }

    // The drawing colour the token resolves to in those traits.
    static UIKit::CGColorRef resolved(const UIKit::UIColorRef& color, const UIKit::UITraitCollection& traits) {
        // Resolving the token directly gives an expected value that depends on neither the view
        // nor the window's current traits.
        return color->resolvedColor(traits)->cgColor();
    }
    static bool sameComponents(const UIKit::CGColorRef& a, const UIKit::CGColorRef& b) {
        // A null on either side, or on both, gives false. A layer without a colour therefore fails
        // the EXPECT_TRUE checks, but would satisfy an EXPECT_FALSE.
        return a && b && UIKit::CGColor::equal(*a, *b);
    }

    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<LumoView> view;
    // Light gray400, dark gray500: the appearance shows.
    const UIKit::UIColorRef outline = makeUIColor(LumoColor::buttonSecondaryOutline());
};

TEST_F(LumoViewTests, WidthAndRadiusLiveOnTheLayer) {
    view->setBorderWidth(1.5);
    view->setCornerRadius(8);
    EXPECT_EQ(view->layer().borderWidth(), 1.5);
    EXPECT_EQ(view->layer().cornerRadius(), 8);
    // Writing to the layer and reading from the view shows that the view keeps no radius of its
    // own.
    view->layer().setCornerRadius(3);
    EXPECT_EQ(view->cornerRadius(), 3);
}

TEST_F(LumoViewTests, ATrackedBorderColourFollowsTheAppearance) {
    view->setBorderColor(outline);
    EXPECT_TRUE(sameComponents(view->layer().borderColor(), resolved(outline, light)));
    EXPECT_EQ(view->borderColor(), outline) << "the dynamic colour itself, unresolved";

    UIKit::Testing::setTraits(*window, dark);
    EXPECT_TRUE(sameComponents(view->layer().borderColor(), resolved(outline, dark)));
    // Rules out a token with equal light and dark variants, for which the check above would pass
    // without any update.
    EXPECT_FALSE(sameComponents(view->layer().borderColor(), resolved(outline, light)));
    UIKit::Testing::setTraits(*window, light);
    EXPECT_TRUE(sameComponents(view->layer().borderColor(), resolved(outline, light)));

    // A change that is no appearance change leaves the layer's colour object in place.
    const auto before = view->layer().borderColor();
    UIKit::Testing::setTraits(*window, {.preferredContentSizeCategory = UIKit::UIContentSizeCategory::extraLarge});
    // Compared by identity: a new object with equal components would fail here.
    EXPECT_EQ(view->layer().borderColor(), before);
}

TEST_F(LumoViewTests, ALayerChangedBehindTheViewsBackIsLeftAlone) {
    view->setBorderColor(outline);
    // Equal components, but another object: only identity counts.
    const auto same = resolved(outline, light);
    // Reads components 0 to 3, so the resolved colour must have four of them.
    const auto copy = UIKit::CGColor::make((*same->components())[0], (*same->components())[1],
                                           (*same->components())[2], (*same->components())[3]);
    view->layer().setBorderColor(copy);

    UIKit::Testing::setTraits(*window, dark);
    EXPECT_EQ(view->layer().borderColor(), copy) << "not re-resolved";
    // The view now reports the layer's colour wrapped in a UIColor of its own, not the token set
    // earlier.
    const auto reported = view->borderColor();
    ASSERT_NE(reported, nullptr);
    EXPECT_NE(reported, outline);
    EXPECT_TRUE(sameComponents(reported->cgColor(), copy));

    // Setting a colour through the view tracks again.
    view->setBorderColor(outline);
    // The window is still dark here, so the setter has to resolve against the current traits at
    // once, without waiting for the next change.
    EXPECT_TRUE(sameComponents(view->layer().borderColor(), resolved(outline, dark)));
    UIKit::Testing::setTraits(*window, light);
    EXPECT_TRUE(sameComponents(view->layer().borderColor(), resolved(outline, light)));
}

TEST_F(LumoViewTests, NoColourClearsTheLayerAndEndsTracking) {
    EXPECT_EQ(view->borderColor(), nullptr);
    view->setBorderColor(outline);
    view->setBorderColor(nullptr);
    EXPECT_EQ(view->layer().borderColor(), nullptr);
    EXPECT_EQ(view->borderColor(), nullptr);

    // A colour put on the layer later is not taken over either.
    const auto red = UIKit::CGColor::make(1, 0, 0, 1);
    view->layer().setBorderColor(red);
    UIKit::Testing::setTraits(*window, dark);
    EXPECT_EQ(view->layer().borderColor(), red);
    EXPECT_TRUE(sameComponents(view->borderColor()->cgColor(), red));
}

TEST_F(LumoViewTests, BeforeOS13AppearanceChangesDoNothing) {
    // Declared before the colour is set, so that both the setter and the trait change run as
    // version 12.4.
    Foundation::Testing::ScopedOperatingSystemVersion os12({12, 4, 0});
    view->setBorderColor(outline);
    const auto before = view->layer().borderColor();
    UIKit::Testing::setTraits(*window, dark);
    EXPECT_EQ(view->layer().borderColor(), before);
}

} // namespace
} // namespace LumoCore
