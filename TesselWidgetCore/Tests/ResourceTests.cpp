/*
 * Ties each preview accessor to the bundle picture of the same name by comparing the loaded
 * objects, so two accessors swapped by mistake would be noticed.
 */
#include "TesselWidgetCore/SupportingFiles/Resource.hpp"

#include "Platform/Foundation/System/Bundle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResourceTest, EachPreviewAccessorGivesThePictureOfItsName) {
    // The folder is a macro supplied by the build, so the test does not depend on the working
    // directory.
    const auto bundle = Foundation::Bundle::fromPath(std::string(TESSEL_BUNDLE_DIR) + "/TesselWidgetCore.bundle");
    ASSERT_NE(bundle, nullptr);
    using Image = TesselWidgetCore::Resource::Image;
    const struct {
        const char* name;
        UIKit::UIImageRef (*accessor)(const std::optional<UIKit::UITraitCollection>&);
    } cases[] = {
        {"recipe_preview_01", &Image::recipe_preview_01},
        {"recipe_preview_02", &Image::recipe_preview_02},
        {"recipe_preview_03", &Image::recipe_preview_03},
        {"recipe_preview_04", &Image::recipe_preview_04},
    };
    for (const auto& c : cases) {
        const auto image = c.accessor(std::nullopt);
        ASSERT_NE(image, nullptr) << c.name;
        // A loaded picture is one object per file while it lives: the same object means the same file.
        EXPECT_EQ(image, UIKit::UIImage::fromNamed(c.name, bundle)) << c.name;
        EXPECT_EQ(image->size().width, 128);
        // Passing traits, even empty ones, must lead to the same picture as passing none.
        EXPECT_EQ(c.accessor(UIKit::UITraitCollection{}), image) << c.name;
    }
    // There is no fifth preview, so the table above covers the whole numbered series.
    EXPECT_EQ(UIKit::UIImage::fromNamed("recipe_preview_05", bundle), nullptr);
}

} // namespace
