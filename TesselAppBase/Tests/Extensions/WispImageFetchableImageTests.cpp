/*
 * Follows an image from its stored form to the address that is downloaded: conversion into a
 * WispImage, the choice of a rendition for the size on screen, and the identifier the loader knows
 * it by. The rendition depends on the fetch context, while the identifier depends on the URL
 * prefix alone. FetchableWispImage offers both through the loader's interface.
 */
#include "TesselAppBase/Main/Extensions/Entityset/Image+WispImage.hpp"
#include "TesselAppBase/Main/Extensions/WispClient/FetchableWispImage.hpp"
#include "TesselAppBase/Main/Extensions/WispClient/WispImage+FetchableImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Throws on text that does not parse, so a bad sample cannot pass for a missing URL.
Foundation::URL url(std::string_view text) {
    auto parsed = Foundation::URL::fromString(text);
    if (!parsed) throw std::invalid_argument(std::string(text));
    return *parsed;
}

// The content mode is the same throughout, so the cases vary in size alone.
Picturebox::FetchContext context(double width, double height) {
    return Picturebox::FetchContext{.targetDimensions = {width, height},
                                    .targetContentMode = Picturebox::ContentMode::scaleAspectFill};
}

// Built on first use and kept for the whole run, so the returned reference stays valid in every
// test.
const WispClient::WispImage& photo() {
    static const WispClient::WispImage image("ab12", url("https://img.example.com/recipes/ab12"), std::nullopt);
    return image;
}

TEST(WispImageURL, AsksForOneOfThreeSquareWebPRenditions) {
    struct Case {
        std::optional<Picturebox::FetchContext> context;
        const char* geometry;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The longer side decides: up to 256 gives 256x256, up to 512 gives 512x512, and anything
    // above gives 1080x1080. So 256.5 already moves up, 300 by 120 and 120 by 300 agree, and 4000
    // is capped at the largest size. NaN fails every comparison and ends at the largest as well.
    // Without a context the size segment is "m".
    const Case cases[] = {
        {std::nullopt, "m"},
        {context(0, 0), "256x256"},
        {context(256, 100), "256x256"},
        {context(256.5, 1), "512x512"},
        {context(300, 120), "512x512"},
        {context(120, 300), "512x512"},
        {context(512, 512), "512x512"},
        {context(513, 10), "1080x1080"},
        {context(4000, 4000), "1080x1080"},
        {context(nan, nan), "1080x1080"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TesselAppBase::imageURL(photo(), c.context).absoluteString(),
                  std::string("https://img.example.com/recipes/ab12/") + c.geometry + "/photo.webp")
            << c.geometry;
    }
}

TEST(WispImageURL, AppendsTheImagesQuery) {
    // The query is stored without its "?", which has to be added after the rendition's path.
    const WispClient::WispImage image(std::nullopt, url("https://img.example.com/r/1"), "token=abc");
    EXPECT_EQ(TesselAppBase::imageURL(image, context(100, 100)).absoluteString(),
              "https://img.example.com/r/1/256x256/photo.webp?token=abc");
}

TEST(WispImageIdentifier, IsMadeFromThePrefixAlone) {
    // The host and the decoded path are joined, lower-cased, and have "." turned into "-" and "/"
    // into "_"; scheme, port and a trailing slash are dropped. So "images" plus "/Recipes/AB.12"
    // becomes "images_recipes_ab-12" behind "wisp_". Without a host, the path's leading slash
    // follows the prefix directly, which gives the double underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"https://images/Recipes/AB.12", "wisp_images_recipes_ab-12"},
        {"https://IMG.Example.COM/Users/Me.Pic/", "wisp_img-example-com_users_me-pic"},
        {"https://img.example.com:8443/a%20b", "wisp_img-example-com_a b"},
        {"file:///Local/Pic.PNG", "wisp__local_pic-png"},
        {"/Relative/Pic", "wisp__relative_pic"},
    };
    for (const auto& [prefix, expected] : cases) {
        const WispClient::WispImage image(std::nullopt, url(prefix), std::nullopt);
        EXPECT_EQ(TesselAppBase::imageIdentifier(image), expected) << prefix;
    }

    // Shares only the URL prefix with photo(); a different id and query must not change the
    // identifier.
    const WispClient::WispImage other("another-id", photo().urlPrefix(), "v=2");
    EXPECT_EQ(TesselAppBase::imageIdentifier(other), TesselAppBase::imageIdentifier(photo()));
}

TEST(FetchableWispImage, AnswersTheImageLoadersQuestions) {
    const TesselAppBase::FetchableWispImage fetchable(photo());
    // Called through the base interface, the way an image loader sees it, so the overrides are
    // what gets tested.
    const Picturebox::FetchableImage& asLoaded = fetchable;
    EXPECT_EQ(asLoaded.imageIdentifier(), "wisp_img-example-com_recipes_ab12");
    EXPECT_EQ(asLoaded.imageURL(context(40, 40)), TesselAppBase::imageURL(photo(), context(40, 40)));
    EXPECT_EQ(asLoaded.imageURL(std::nullopt).absoluteString(), "https://img.example.com/recipes/ab12/m/photo.webp");
}

TEST(ImageToWispImage, NeedsAURLAndCopiesTheRest) {
    // The id and the query are set, so the missing URL alone is what makes the conversion give
    // nothing.
    const Entityset::Image withoutURL{.id = "p1", .url = std::nullopt, .urlQuery = "q"};
    EXPECT_EQ(TesselAppBase::toWispImage(withoutURL), std::nullopt);

    const Entityset::Image full{.id = "p1", .url = url("https://img.example.com/p1"), .urlQuery = "q=1"};
    EXPECT_EQ(TesselAppBase::toWispImage(full),
              WispClient::WispImage("p1", url("https://img.example.com/p1"), "q=1"));

    // The id and the query may be missing; they are passed on as missing and do not stop the
    // conversion.
    const Entityset::Image bare{.id = std::nullopt, .url = url("https://img.example.com/p2"), .urlQuery = std::nullopt};
    EXPECT_EQ(TesselAppBase::toWispImage(bare),
              WispClient::WispImage(std::nullopt, url("https://img.example.com/p2"), std::nullopt));
}

} // namespace
