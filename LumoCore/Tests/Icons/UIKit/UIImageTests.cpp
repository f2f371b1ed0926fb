/*
 * Checks that makeUIImage returns just what a lookup of the icon's asset name in LumoCore's bundle
 * gives, traits included, and null when that bundle has no such asset.
 */
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"

#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "LumoCore/Tests/Support/HostBundle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace LumoCore {
namespace {

TEST(IconImageTests, TheLookupsImageUnchanged) {
    const auto image = makeUIImage(LumoIcon::chevronBack(), std::nullopt);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image, UIKit::UIImage::fromNamed("Icon/ChevronBack", Bundle::framework()));
    // The mode is the catalogue's, not the constructor's.
    EXPECT_EQ(image->renderingMode(), UIKit::UIImage::RenderingMode::alwaysTemplate);
    // The size comes from the asset as well; no size is passed in.
    EXPECT_EQ(image->size(), LumoIcon::Size::regular().rawValue());

    // The traits pass through to the lookup.
    const auto atScale1 = makeUIImage(LumoIcon::chevronBack(), UIKit::UITraitCollection{.displayScale = 1});
    ASSERT_NE(atScale1, nullptr);
    EXPECT_EQ(atScale1, UIKit::UIImage::fromNamed("Icon/ChevronBack", Bundle::framework(),
                                                  UIKit::UITraitCollection{.displayScale = 1}));
}

TEST(IconImageTests, NamesWithoutAnAssetInLumoCoresBundleGiveNothing) {
    // The host has a picture LumoCore lacks; it is never used.
    Tests::HostBundle host;
    // Proves that the host does have this picture; otherwise the null result below would say
    // nothing about which bundle is searched.
    ASSERT_NE(UIKit::UIImage::fromNamed("Icon/HostOnly", host.bundle()), nullptr);
    // Names have to match exactly. A missing prefix, a ".." step, a leading slash or other letter
    // case finds nothing, even where the name read as a file path might lead to a real icon.
    for (const std::string name : {"Icon/HostOnly", "Icon/NotAnIcon", "", "ChevronBack", "Icon/../Icon/ChevronBack",
                                   "/Icon/ChevronBack", "icon/chevronback"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(makeUIImage(LumoIcon(name), std::nullopt), nullptr);
    }
}

} // namespace
} // namespace LumoCore
