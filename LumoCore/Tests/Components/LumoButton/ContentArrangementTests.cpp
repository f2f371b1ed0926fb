/*
 * Checks how an icon and a label are sized and placed inside a button, using plain numbers with no
 * views or text measuring. An arrangement is built from the sizes that are present, then asked for
 * its preferred size or for the frames of its parts in a given area. The tests follow that path:
 * construction and equality first, then the size, then a table of frames in both layout
 * directions.
 */
#include "LumoCore/Main/Components/LumoButton/ContentArrangement.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace LumoCore::LumoButtonTypes {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIUserInterfaceLayoutDirection;

constexpr auto ltr = UIUserInterfaceLayoutDirection::leftToRight;
constexpr auto rtl = UIUserInterfaceLayoutDirection::rightToLeft;

TEST(ButtonContentArrangement, MadeFromTheSizesThereAre) {
    const BaseAppearance base = BaseAppearance::default_();
    // With neither size there is nothing to arrange, so the result is empty rather than an
    // arrangement of size zero.
    EXPECT_EQ(ContentArrangement::fromIconSize(std::nullopt, std::nullopt, base), std::nullopt);
    EXPECT_EQ(ContentArrangement::fromIconSize(CGSize{20, 20}, std::nullopt, base), ContentArrangement::iconOnly({20, 20}));
    EXPECT_EQ(ContentArrangement::fromIconSize(std::nullopt, CGSize{60, 19}, base),
              ContentArrangement::labelOnly({60, 19}));
    // The gap is not passed in: it comes from the base appearance, and is 4 for this one.
    const auto both = ContentArrangement::fromIconSize(CGSize{20, 20}, CGSize{60, 19}, BaseAppearance::tertiarySmall());
    EXPECT_EQ(both, ContentArrangement::iconAndLabel({20, 20}, {60, 19}, 4));
    EXPECT_EQ(both->iconSize(), (CGSize{20, 20}));
    EXPECT_EQ(both->labelSize(), (CGSize{60, 19}));
    EXPECT_EQ(ContentArrangement::iconOnly({20, 20}).labelSize(), std::nullopt);
    EXPECT_EQ(ContentArrangement::labelOnly({60, 19}).iconSize(), std::nullopt);

    // Equal sizes are not enough for equality: the kind of content counts, and so does the gap, as
    // 8 against 9 shows.
    EXPECT_NE(ContentArrangement::iconOnly({20, 20}), ContentArrangement::labelOnly({20, 20}));
    EXPECT_NE(ContentArrangement::iconAndLabel({20, 20}, {60, 19}, 8),
              ContentArrangement::iconAndLabel({20, 20}, {60, 19}, 9));
}

TEST(ButtonContentArrangement, PreferredSizeAddsWidthsAndTakesTheTallest) {
    // Width is 20 + 8 + 60 = 88 and height is the larger of 20 and 19. In the next case the label
    // is the taller part, 25 against 16, so a height taken from the icon alone would fail.
    EXPECT_EQ(ContentArrangement::iconAndLabel({20, 20}, {60, 19}, 8).calculatePreferredSize(), (CGSize{88, 20}));
    EXPECT_EQ(ContentArrangement::iconAndLabel({16, 16}, {30, 25}, 4).calculatePreferredSize(), (CGSize{50, 25}));
    EXPECT_EQ(ContentArrangement::iconOnly({20, 20}).calculatePreferredSize(), (CGSize{20, 20}));
    EXPECT_EQ(ContentArrangement::labelOnly({60, 19}).calculatePreferredSize(), (CGSize{60, 19}));
}

TEST(ButtonContentArrangement, FramesInBothDirections) {
    const auto both = ContentArrangement::iconAndLabel({20, 20}, {60, 19}, 8);
    const auto label = ContentArrangement::labelOnly({60, 19});
    const auto icon = ContentArrangement::iconOnly({20, 20});
    using Frames = ContentArrangement::SubviewFrames;
    struct Case {
        std::string name;
        ContentArrangement arrangement;
        CGRect area;
        UIUserInterfaceLayoutDirection direction;
        // Icon frame first, then label frame; a part the arrangement lacks must be std::nullopt,
        // not an empty rectangle.
        Frames frames;
    };
    // In the 100 by 24 area the icon sits at y (24 - 20) / 2 = 2 and the label at (24 - 19) / 2 =
    // 2.5. Right to left puts the icon at 100 - 20 = 80 and the label at 80 - 8 - 60 = 12. In a
    // width of 60 the label gets 60 - 28 = 32, and its width stops at 0 when nothing is left. The
    // icon keeps its size: at width 20, right to left, it starts at 0 + 0 + 8 = 8 and runs past
    // the area.
    const std::vector<Case> cases{
        {"exact fit", both, {0, 0, 88, 20}, ltr, {CGRect{0, 0, 20, 20}, CGRect{28, 0.5, 60, 19}}},
        {"exact fit", both, {0, 0, 88, 20}, rtl, {CGRect{68, 0, 20, 20}, CGRect{0, 0.5, 60, 19}}},
        {"room to spare", both, {0, 0, 100, 24}, ltr, {CGRect{0, 2, 20, 20}, CGRect{28, 2.5, 60, 19}}},
        {"room to spare", both, {0, 0, 100, 24}, rtl, {CGRect{80, 2, 20, 20}, CGRect{12, 2.5, 60, 19}}},
        {"shortened label", both, {0, 0, 60, 20}, ltr, {CGRect{0, 0, 20, 20}, CGRect{28, 0.5, 32, 19}}},
        {"shortened label", both, {0, 0, 60, 20}, rtl, {CGRect{40, 0, 20, 20}, CGRect{0, 0.5, 32, 19}}},
        {"no room for the label", both, {0, 0, 20, 20}, ltr, {CGRect{0, 0, 20, 20}, CGRect{28, 0.5, 0, 19}}},
        {"no room for the label", both, {0, 0, 20, 20}, rtl, {CGRect{8, 0, 20, 20}, CGRect{0, 0.5, 0, 19}}},
        {"label clipped", label, {0, 0, 40, 20}, ltr, {std::nullopt, CGRect{0, 0.5, 40, 19}}},
        {"label clipped", label, {0, 0, 40, 20}, rtl, {std::nullopt, CGRect{0, 0.5, 40, 19}}},
        {"label", label, {0, 0, 100, 20}, ltr, {std::nullopt, CGRect{0, 0.5, 60, 19}}},
        {"label", label, {0, 0, 100, 20}, rtl, {std::nullopt, CGRect{40, 0.5, 60, 19}}},
        {"label in no width", label, {0, 0, -10, 20}, ltr, {std::nullopt, CGRect{0, 0.5, 0, 19}}},
        {"icon", icon, {0, 0, 36, 36}, ltr, {CGRect{8, 8, 20, 20}, std::nullopt}},
        {"icon", icon, {0, 0, 36, 36}, rtl, {CGRect{8, 8, 20, 20}, std::nullopt}},
        {"icon larger than the area", icon, {0, 0, 10, 10}, ltr, {CGRect{-5, -5, 20, 20}, std::nullopt}},
        // Horizontal positions count from 0 for icon and label; vertical centring uses the area's mid y.
        {"offset area", both, {5, 10, 88, 20}, ltr, {CGRect{0, 10, 20, 20}, CGRect{28, 10.5, 60, 19}}},
        // Any direction value but right to left lays out left to right.
        {"unknown direction", both, {0, 0, 100, 24}, static_cast<UIUserInterfaceLayoutDirection>(7),
         {CGRect{0, 2, 20, 20}, CGRect{28, 2.5, 60, 19}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.arrangement.calculateSubviewFrames(c.area, c.direction), c.frames)
            << c.name << (c.direction == rtl ? " rtl" : " ltr");
}

} // namespace
} // namespace LumoCore::LumoButtonTypes
