#include "Platform/UIKit/Drawing/UIImage.hpp"

#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Tests/Drawing/Fixtures/EncodedImages.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace UIKitTests;
using UIKit::UIImage;
using UIKit::UITraitCollection;
namespace fs = std::filesystem;

// A bundle folder made for each test:
//   Assets/Icon/ChevronBack.png, @2x, @3x   red, green, blue; always 4 x 4 points
//   Assets/Only2x@2x.png                    green
//   Assets/Ends.png, Ends@3x.png            red, blue
//   Assets/photo.jpg, Assets/sticker.webp, Assets/broken.png (text)
class UIImageNamedTests : public ::testing::Test {
protected:
    void SetUp() override {
        write("Icon/ChevronBack.png", *solidImage(4, 4, red)->pngData());
        write("Icon/ChevronBack@2x.png", *solidImage(8, 8, green)->pngData());
        write("Icon/ChevronBack@3x.png", *solidImage(12, 12, blue)->pngData());
        write("Only2x@2x.png", *solidImage(2, 2, green)->pngData());
        write("Ends.png", *solidImage(1, 1, red)->pngData());
        write("Ends@3x.png", *solidImage(3, 3, blue)->pngData());
        write("photo.jpg", Foundation::Data(Fixtures::greyJPEG, sizeof Fixtures::greyJPEG));
        write("sticker.webp", Foundation::Data(Fixtures::losslessWebP, sizeof Fixtures::losslessWebP));
        write("broken.png", Foundation::Data::fromString("not a picture"));
        bundle_ = Foundation::Bundle::fromPath(root_.string());
        ASSERT_NE(bundle_, nullptr);
    }
    void write(const std::string& name, const Foundation::Data& data) {
        const fs::path path = root_ / "Assets" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                    static_cast<std::streamsize>(data.count()));
    }

    UIKit::UIImageRef named(std::string_view name, double displayScale) const {
        return UIImage::fromNamed(name, bundle_, UITraitCollection{.displayScale = displayScale});
    }

    const Foundation::Testing::TemporaryDirectory scratch_{"uikit-images"};
    const fs::path root_ = scratch_.path();
    std::shared_ptr<Foundation::Bundle> bundle_;
};

TEST_F(UIImageNamedTests, ChoosesTheVariantOfTheTraitsScale) {
    const struct {
        double displayScale;
        double scale;
        Pixel colour;
    } cases[] = {{1, 1, red}, {2, 2, green}, {3, 3, blue}, {2.5, 3, blue}, {4, 3, blue}};
    for (const auto& c : cases) {
        const auto image = named("Icon/ChevronBack", c.displayScale);
        ASSERT_NE(image, nullptr) << c.displayScale;
        EXPECT_EQ(image->scale(), c.scale) << c.displayScale;
        EXPECT_EQ(image->size(), (CoreGraphics::CGSize{4, 4}));
        EXPECT_EQ(image->cgImage()->pixel(0, 0), c.colour) << c.displayScale;
    }
}

TEST_F(UIImageNamedTests, WithoutAScaleTheCurrentTraitsDecide) {
    ScopedCurrentTraits current({.displayScale = 2});
    EXPECT_EQ(UIImage::fromNamed("Icon/ChevronBack", bundle_)->scale(), 2);
    EXPECT_EQ(named("Icon/ChevronBack", 0)->scale(), 2);
}

TEST_F(UIImageNamedTests, FallsBackToTheNearestLargerThenTheNearestSmallerScale) {
    EXPECT_EQ(named("Only2x", 1)->scale(), 2);
    EXPECT_EQ(named("Only2x", 3)->scale(), 2);
    EXPECT_EQ(named("Ends", 2)->scale(), 3);
    EXPECT_EQ(named("Ends", 1)->scale(), 1);
}

TEST_F(UIImageNamedTests, FindsOtherFormatsAndNamesWithAnExtension) {
    const auto photo = named("photo", 3);
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->cgImage()->isOpaque());
    EXPECT_NE(named("photo.jpg", 3), nullptr);
    EXPECT_NE(named("Icon/ChevronBack@2x.png", 1), nullptr);
    EXPECT_EQ(named("Icon/ChevronBack.png", 2)->scale(), 2);
    const auto sticker = named("sticker", 1);
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->size(), (CoreGraphics::CGSize{3, 2}));
}

TEST_F(UIImageNamedTests, AbsentForMissingUnsafeOrUndecodableNames) {
    for (const char* name : {"Missing", "icon/chevronback", "Icon", "Icon/", "", "/Icon/ChevronBack",
                             "../Assets/Ends", "Icon/../Ends", "./Ends", "Icon//ChevronBack", "broken",
                             "photo.gif"}) {
        EXPECT_EQ(named(name, 3), nullptr) << '"' << name << '"';
    }
    EXPECT_EQ(UIImage::fromNamed("Ends", Foundation::Bundle::fromPath((root_ / "Assets" / "Icon").string())), nullptr);
}

TEST_F(UIImageNamedTests, UsesTheMainBundleWhenNoneIsGiven) {
    Foundation::Testing::ScopedMainBundle main(bundle_);
    EXPECT_NE(UIImage::fromNamed("Ends"), nullptr);
}

TEST_F(UIImageNamedTests, SameObjectWhileInUseAndFreshAfterTheFileChanges) {
    auto first = named("Ends", 1);
    EXPECT_EQ(named("Ends", 1), first);
    EXPECT_NE(named("Ends", 3), first);

    fs::remove(root_ / "Assets" / "Ends.png");
    write("Ends.png", *solidImage(2, 1, green)->pngData());
    const auto changed = named("Ends", 1);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->cgImage()->pixel(0, 0), green);
    EXPECT_EQ(named("Ends", 1), changed);
}

} // namespace
