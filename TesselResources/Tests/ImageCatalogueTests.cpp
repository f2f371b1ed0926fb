/*
 * Tests the image constants and the loading behind them. Two tests use the real catalogue, for
 * assets whose names differ from their accessors and for the identity of records. The last one
 * builds records by hand on a fixture bundle, to see that a picture that cannot be loaded gives
 * null.
 */
#include "Outside/ResourceRecords/MakeUIImage.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "TesselResources/Main/Detail/ResourceNamespace.hpp"
#include "TesselResources/Main/R.hpp"
#include "TesselResources/Tests/Support/FixtureBundle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace TesselResources::Tests {
namespace {

namespace image = R::image;

TEST(ImageCatalogue, RecordsNameTheAssetNotTheAccessor) {
    // An accessor can differ from its asset in case, in dashes or by a namespace for the folder:
    // create::header stands for "Create/Header". The record must carry the asset's spelling, since
    // pictures are loaded by that name.
    const struct {
        const ImageKey& key;
        const char* asset;
    } renamed[] = {
        {image::addPhoto, "AddPhoto"},
        {image::play, "Play"},
        {image::premiumRank4, "PremiumRank4"},
        {image::premiumRank5, "PremiumRank5"},
        {image::rankBackground, "RankBackground"},
        {image::shareYourPhoto, "ShareYourPhoto"},
        {image::slideshow, "Slideshow"},
        {image::cooksnapCelebrationBgLight, "cooksnap-celebration-bg-light"},
        {image::emptyCircle, "empty-circle"},
        {image::create::header, "Create/Header"},
    };
    for (const auto& c : renamed) {
        SCOPED_TRACE(c.asset);
        EXPECT_EQ(c.key.record().name(), c.asset);
        EXPECT_EQ(c.key.record().bundle(), R::detail::hostingBundle());
        EXPECT_NE(c.key(), nullptr);
    }
}

TEST(ImageCatalogue, AnAccessorBuildsItsRecordOnceAndLoadsByName) {
    // The accessor first, then the record: one record either way.
    const auto logo = image::logo_top();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size().width, 160);
    EXPECT_EQ(logo->size().height, 48);
    // This initialization runs ImageKey's conversion operator, which returns record(); the equal
    // addresses below show that both ways reach the same slot.
    const ResourceRecords::ImageAssetRecord& record = image::logo_top;
    EXPECT_EQ(&image::logo_top.record(), &record);
    EXPECT_EQ(record.name(), "logo_top");

    // Variants are images of their own, never the plain logo.
    const auto arabic = image::logo_top_ar();
    ASSERT_NE(arabic, nullptr);
    EXPECT_NE(arabic, logo);
    EXPECT_EQ(image::logo_top_ar.record().name(), "logo_top_ar");
    EXPECT_NE(image::logo_splash_fa(), image::logo_splash());
}

TEST(ImageCatalogue, AMissingAssetGivesNothingEveryTime) {
    FixtureBundle fixture;
    // The file exists under the right name but cannot be decoded, a different failure from a
    // missing file.
    fixture.file("Assets/present.png", "not a picture");
    // The framework's bundle has a logo_top, as the test above shows, but the fixture has none.
    // Null here means that the search stays in the record's own bundle.
    const ResourceRecords::ImageAssetRecord missing(fixture.bundle(), "logo_top");
    const ResourceRecords::ImageAssetRecord damaged(fixture.bundle(), "present");
    // The second round shows that a failed load leaves nothing behind that would change the next
    // answer.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ResourceRecords::makeUIImage(missing), nullptr);
        EXPECT_EQ(ResourceRecords::makeUIImage(damaged), nullptr);
    }
    // A record without a bundle does not fall back to the main bundle.
    EXPECT_EQ(ResourceRecords::makeUIImage(ResourceRecords::ImageAssetRecord(nullptr, "logo_top")), nullptr);
}

} // namespace
} // namespace TesselResources::Tests
