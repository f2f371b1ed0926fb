/*
 * Pins the illustration constants to a second table and to the images in the framework bundle. One
 * test walks the table beside allIllustrations() and derives each asset name from the constant's
 * name, the next loads each image, and the last checks that equality and hashing go by asset name.
 * A new illustration needs a table entry in sorted order, new counts and a bundled image.
 */
#include "LumoCore/Main/Illustrations/LumoIllustration.hpp"

#include "LumoCore/Main/Icons/LumoIcon.hpp"
#include "LumoCore/Main/Utilities/Bundle.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <unordered_set>
#include <vector>

namespace LumoCore {
namespace {

// Being in an unnamed namespace, this type does not clash with a type of the same name in another
// test source.
struct Entry {
    std::string name;
    const LumoIllustration& (*constant)();
};

// Every illustration constant by its name, in the design's order.
const std::vector<Entry>& illustrations() {
    // Has to follow the order of allIllustrations(), since entries are matched by index.
    static const std::vector<Entry> entries{
        {"activity", &LumoIllustration::activity},
        {"camera", &LumoIllustration::camera},
        {"collection", &LumoIllustration::collection},
        {"cooksnap", &LumoIllustration::cooksnap},
        {"fail", &LumoIllustration::fail},
        {"fruits", &LumoIllustration::fruits},
        {"globe", &LumoIllustration::globe},
        {"ingredients", &LumoIllustration::ingredients},
        {"location", &LumoIllustration::location},
        {"locationIngredient", &LumoIllustration::locationIngredient},
        {"message", &LumoIllustration::message},
        {"noLocation", &LumoIllustration::noLocation},
        {"noResults", &LumoIllustration::noResults},
        {"peopleRecipe", &LumoIllustration::peopleRecipe},
        {"recipe", &LumoIllustration::recipe},
        {"recipePlaceholder", &LumoIllustration::recipePlaceholder},
        {"saved", &LumoIllustration::saved},
        {"tips", &LumoIllustration::tips},
    };
    return entries;
}

TEST(LumoIllustrationTests, TranscriptionIntegrity) {
    const auto& entries = illustrations();
    const auto& all = LumoIllustration::allIllustrations();
    // Checked before the loop, which uses one index for both lists.
    ASSERT_EQ(entries.size(), 18u);
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(std::unordered_set<LumoIllustration>(all.begin(), all.end()).size(), 18u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A copy, because the first letter is changed below and the table is const and shared.
        auto name = entries[i].name;
        EXPECT_EQ(all[i], entries[i].constant()) << name;
        if (i > 0) {
            // Has to run before the letter is raised: "activity" sorts before "camera" but not
            // before "Camera", as capitals have the lower codes.
            EXPECT_LT(entries[i - 1].name, name);
        }
        // Only the first letter changes, so "noResults" becomes "Illustration/NoResults". Unlike
        // the icons, there is no rule for a selected form.
        name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
        EXPECT_EQ(all[i].assetName(), "Illustration/" + name);
    }
    EXPECT_EQ(all.front(), LumoIllustration::activity());
    EXPECT_EQ(all.back(), LumoIllustration::tips());
}

TEST(LumoIllustrationTests, EveryIllustrationHasAnAssetInTheBundle) {
    const auto& bundle = Bundle::framework();
    ASSERT_NE(bundle, nullptr);
    for (const auto& illustration : LumoIllustration::allIllustrations()) {
        const auto image = UIKit::UIImage::fromNamed(illustration.assetName(), bundle);
        ASSERT_NE(image, nullptr) << illustration.assetName();
        // Wider than a regular icon, that is over 24, which catches an icon-sized picture filed as
        // an illustration. The height is not checked.
        EXPECT_GT(image->size().width, LumoIcon::Size::regular().rawValue().width) << illustration.assetName();
        // Illustrations keep their own colours.
        EXPECT_EQ(image->renderingMode(), UIKit::UIImage::RenderingMode::alwaysOriginal) << illustration.assetName();
    }
}

TEST(LumoIllustrationTests, IllustrationsAreTheirAssetNames) {
    const LumoIllustration saved("Illustration/Saved");
    EXPECT_EQ(saved, LumoIllustration::saved());
    // Equal values must give equal hashes, which the unordered_set in the first test relies on.
    EXPECT_EQ(std::hash<LumoIllustration>{}(saved), std::hash<LumoIllustration>{}(LumoIllustration::saved()));
    EXPECT_EQ(LumoIllustration(""), LumoIllustration(""));
    EXPECT_NE(LumoIllustration(""), LumoIllustration::saved());
    // An icon and an illustration of one base name are different assets.
    EXPECT_NE(LumoIllustration::camera().assetName(), LumoIcon::camera().assetName());
}

} // namespace
} // namespace LumoCore
