/*
 * Checks that a colour hands back the very UIKit colour it wraps, that equality follows the UIKit
 * colours, and that a null colour is reported as a programming error.
 */
#include "Platform/DeclarativeUI/Color.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"

#include <gtest/gtest.h>

namespace {

using DeclarativeUI::Color;
using UIKit::UIColor;
using UIKit::UITraitCollection;
using UIKit::UIUserInterfaceStyle;

TEST(ColorTests, WrapsTheUIKitColourUnchanged) {
    const UIKit::UIColorRef dynamic = UIColor::dynamic(
        [](const UITraitCollection& traits) {
            return traits.userInterfaceStyle == UIUserInterfaceStyle::dark ? UIColor::white() : UIColor::black();
        },
        "primaryText");
    const Color color(dynamic);
    EXPECT_EQ(color.uiColor().get(), dynamic.get());
    EXPECT_EQ(color.uiColor()->resolvedColor({.userInterfaceStyle = UIUserInterfaceStyle::dark}).get(),
              UIColor::white().get());
}

TEST(ColorTests, EqualWhenTheUIKitColoursAre) {
    EXPECT_EQ(Color(UIColor::make(1, 0.6, 0.2, 1)), Color(UIColor::make(1, 0.6, 0.2, 1)));
    EXPECT_NE(Color(UIColor::make(1, 0.6, 0.2, 1)), Color(UIColor::make(1, 0.6, 0.2, 0.5)));
    // With the same provider and name, two dynamic colours made separately are equal; without a
    // name they differ, even though the provider is shared.
    const auto provider = [](const UITraitCollection&) { return UIColor::black(); };
    EXPECT_EQ(Color(UIColor::dynamic(provider, "gray9")), Color(UIColor::dynamic(provider, "gray9")));
    EXPECT_NE(Color(UIColor::dynamic(provider)), Color(UIColor::dynamic(provider)));
}

TEST(ColorTests, NullColourIsAProgrammingError) {
    // The recorder must exist before the null colour is made, as it collects the message compared
    // below.
    Base::Testing::AssertionRecorder recorder;
    (void)Color(nullptr);
    EXPECT_EQ(recorder.messages(), std::vector<std::string>{"DeclarativeUI::Color needs a colour"});
}

} // namespace
