/*
 * Checks that images made from icon and illustration tokens name their asset and point at the
 * framework bundle, and that the label is carried along as plain text, as a localization key, or
 * not at all for decorative images.
 */
#include "LumoCore/Main/Icons/Declarative/Image.hpp"

#include "LumoCore/Main/Illustrations/Declarative/Image.hpp"
#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "LumoCore/Tests/Support/HostBundle.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

TEST(DeclarativeImageTests, LabelledImagesCarryTheirLabel) {
    const auto image = makeImage(LumoIcon::close(), DeclarativeUI::Text("Close"));
    EXPECT_EQ(image.name(), "Icon/Close");
    EXPECT_EQ(image.bundle(), Bundle::framework());
    ASSERT_TRUE(image.label().has_value());
    EXPECT_EQ(image.label()->string(), "Close");
    EXPECT_FALSE(image.isDecorative());
}

TEST(DeclarativeImageTests, AKeyLabelIsLookedUpInTheHostsDefaultTable) {
    // Has to exist before the label's string is read, since it supplies the text "Host close"
    // expected below.
    Tests::HostBundle host;
    const auto image = makeImage(LumoIcon::close(), DeclarativeUI::LocalizedStringKey{"lumo.close"});
    EXPECT_EQ(image.bundle(), Bundle::framework());
    ASSERT_TRUE(image.label().has_value());
    EXPECT_EQ(image.label()->key(), DeclarativeUI::LocalizedStringKey{"lumo.close"});
    EXPECT_EQ(image.label()->tableName(), std::nullopt);
    // No table and no bundle mean the default lookup, so the picture comes from the framework
    // while the label's text comes from the host.
    EXPECT_EQ(image.label()->bundle(), nullptr);
    EXPECT_EQ(image.label()->string(), "Host close");
}

TEST(DeclarativeImageTests, DecorativeImagesHaveNoLabel) {
    const auto icon = makeDecorativeImage(LumoIcon::close());
    EXPECT_TRUE(icon.isDecorative());
    EXPECT_EQ(icon.label(), std::nullopt);
    EXPECT_EQ(icon.name(), "Icon/Close");
    EXPECT_EQ(icon.bundle(), Bundle::framework());

    // The same function name also takes illustrations; only the asset prefix differs, the bundle
    // is shared.
    const auto illustration = makeDecorativeImage(LumoIllustration::camera());
    EXPECT_TRUE(illustration.isDecorative());
    EXPECT_EQ(illustration.name(), "Illustration/Camera");
    EXPECT_EQ(illustration.bundle(), Bundle::framework());
}

} // namespace
} // namespace LumoCore
