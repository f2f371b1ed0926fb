/*
 * Checks that an illustration resolves to the image its asset name gives in LumoCore's own bundle,
 * and that a name with no asset gives null.
 */
#include "LumoCore/Main/Illustrations/UIKit/UIImage.hpp"

#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Main/Utilities/Bundle.hpp"

#include <gtest/gtest.h>

namespace LumoCore {
namespace {

TEST(IllustrationImageTests, LooksUpTheIllustrationsAssetInLumoCoresBundle) {
    const auto image = makeUIImage(LumoIllustration::noResults(), std::nullopt);
    // Stops here on null, since the equality below would also hold if both lookups failed.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image, UIKit::UIImage::fromNamed("Illustration/NoResults", Bundle::framework()));
    // Same base name, other asset.
    EXPECT_NE(makeUIImage(LumoIllustration::camera(), std::nullopt), makeUIImage(LumoIcon::camera(), std::nullopt));
    EXPECT_EQ(makeUIImage(LumoIllustration("Illustration/Missing"), std::nullopt), nullptr);
    EXPECT_EQ(makeUIImage(LumoIllustration(""), std::nullopt), nullptr);
}

} // namespace
} // namespace LumoCore
