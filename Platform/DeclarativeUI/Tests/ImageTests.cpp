/*
 * Checks that an image returns the name, bundle and label it was given, and that equality depends
 * on all three. The bundle serves only as an identity here; no asset is loaded from it.
 */
#include "Platform/DeclarativeUI/Image.hpp"

#include <gtest/gtest.h>

namespace {

using DeclarativeUI::Image;
using DeclarativeUI::Text;

std::shared_ptr<Foundation::Bundle> fixtureBundle() {
    return Foundation::Bundle::fromPath(TESSEL_SOURCE_DIR "/Platform/DeclarativeUI/Tests/Fixtures/Texts.bundle");
}

TEST(ImageTests, LabelledImageKeepsNameBundleAndLabel) {
    const auto bundle = fixtureBundle();
    const Image image("Icon/ChevronBack", bundle, Text("Back"));
    EXPECT_EQ(image.name(), "Icon/ChevronBack");
    EXPECT_EQ(image.bundle(), bundle);
    // Stops the test if the label is absent, since the next check dereferences it.
    ASSERT_TRUE(image.label().has_value());
    EXPECT_EQ(image.label()->string(), "Back");
    EXPECT_FALSE(image.isDecorative());
}

TEST(ImageTests, DecorativeImageHasNoLabel) {
    const auto bundle = fixtureBundle();
    const Image image = Image::decorative("Illustration/Saved", bundle);
    EXPECT_EQ(image.name(), "Illustration/Saved");
    EXPECT_EQ(image.bundle(), bundle);
    EXPECT_TRUE(image.isDecorative());
    EXPECT_EQ(image.label(), std::nullopt);
}

TEST(ImageTests, EqualityCoversNameBundleAndLabel) {
    const auto bundle = fixtureBundle();
    EXPECT_EQ(Image("a", bundle, Text("A")), Image("a", bundle, Text("A")));
    EXPECT_NE(Image("a", bundle, Text("A")), Image("a", bundle, Text("B")));
    EXPECT_NE(Image("a", bundle, Text("A")), Image("b", bundle, Text("A")));
    // Equality compares the stored pointers, so null is not resolved to a main bundle first.
    EXPECT_NE(Image("a", bundle, Text("A")), Image("a", nullptr, Text("A")));
    // A label counts as present whatever its text, so it never equals the absent label of a
    // decorative image.
    EXPECT_NE(Image("a", bundle, Text("")), Image::decorative("a", bundle));
    EXPECT_EQ(Image::decorative("a", nullptr), Image::decorative("a", nullptr));
}

} // namespace
