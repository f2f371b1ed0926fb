#include "TesselWidgetCore/SavedRecipes/RecipeImage.hpp"

#include "TesselWidgetCore/Tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>

using WidgetTestSupport::url;

namespace {

TEST(RecipeImageTest, IdentifierComesFromTheHostAndPathOnly) {
    const struct {
        const char* prefix;
        const char* identifier;
    } cases[] = {
        {"https://img.example/r/AB.1", "wisp_img-example_r_ab-1"},
        // Letter case, scheme, port, query and fragment play no part.
        {"http://IMG.Example:8080/r/ab.1?x=1#top", "wisp_img-example_r_ab-1"},
        // Without a host the path follows "wisp_" at once.
        {"/R/Photo.JPG", "wisp__r_photo-jpg"},
        // The path is read decoded and lower-cased as text, not byte by byte.
        {"https://img.example/%C3%89t%C3%A9.v2", "wisp_img-example_\xC3\xA9t\xC3\xA9-v2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TesselWidgetCore::RecipeImage(url(c.prefix)).imageIdentifier(), c.identifier) << c.prefix;
    }
}

TEST(RecipeImageTest, AlwaysTheFixedJpegRendition) {
    const TesselWidgetCore::RecipeImage image(url("https://img.example/r/ab1"));
    const auto expected = url("https://img.example/r/ab1/128x128/photo.jpg");
    EXPECT_EQ(image.imageURL(std::nullopt), expected);
    for (const Picturebox::FetchContext context :
         {Picturebox::FetchContext{{1, 1}, {}}, Picturebox::FetchContext{{1024, 768}, Picturebox::ContentMode::scaleAspectFill}}) {
        EXPECT_EQ(image.imageURL(context), expected);
    }
}

} // namespace
