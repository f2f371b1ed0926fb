/*
 * Feeds recipe, link and ingredient previews through the toEntity mappers and compares the results
 * with entities written out by hand. Most payloads start as inline JSON and pass through the local
 * decode helper, so those tests cover decoding and mapping together; the table-driven tests build
 * DTOs directly and cover mapping alone. The author JSON and the author entity describe the same
 * user and have to be changed together. A recurring theme is how a missing value arrives: as an
 * absent optional in one entity, as empty text in another.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeThumbnailTitleAndUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithAuthorPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SeasonalIngredientPreviewMapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

// The result of fromString is dereferenced without a check, so pass only literals that are known
// to parse.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

// Decoding failures leave this helper as exceptions. The ingredient test relies on that, and in
// the other tests an exception fails the test.
template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Expected counterpart of authorJSON. The static local is built on the first call and then shared
// by reference, so it exists whenever a test asks for it. The recipe_count of 4 in the JSON has no
// field here.
const Entityset::UserThumbnail& author() {
    static const Entityset::UserThumbnail user{
        .id = 8, .name = "Dee", .kitovaId = "dee", .image = std::nullopt, .href = url("https://cook.example/users/8")};
    return user;
}

// Kept as a complete object, so it can be spliced in directly after a "user": key.
constexpr std::string_view authorJSON =
    R"({"id": 8, "name": "Dee", "kitova_id": "dee", "href": "https://cook.example/users/8", "recipe_count": 4})";

TEST(RecipePreviewMapper, MapsACompletePreviewAndKeepsAMissingTitleAbsent) {
    // The offsets differ (0.25 vertical, 0.75 horizontal), so a mapper that swapped the axes would
    // fail the comparison.
    EXPECT_EQ(RecipePreviewMapper::toEntity(decode<Endpointry::RecipePreviewDTO>(R"({
                  "id": 1, "title": "Soup", "user_id": 8, "image_vertical_offset": 0.25,
                  "image_horizontal_offset": 0.75, "image": {"id": "r1", "url": "https://img.example/r1"}})")),
              (Entityset::RecipePreview{.id = 1,
                                        .title = "Soup",
                                        .userId = 8,
                                        .imageVerticalOffset = 0.25,
                                        .imageHorizontalOffset = 0.75,
                                        .image = Entityset::Image{.id = "r1", .url = url("https://img.example/r1")}}));
    // With only the two ids sent, the expected entity leaves the offsets and image at their
    // defaults. The title stays nullopt here, whereas the mappers for recipes with an author turn
    // a missing title into "".
    EXPECT_EQ(RecipePreviewMapper::toEntity(decode<Endpointry::RecipePreviewDTO>(R"({"id": 2, "user_id": 9})")),
              (Entityset::RecipePreview{.id = 2, .title = std::nullopt, .userId = 9}));
}

TEST(RecipePreviewMappers, EachOffsetReachesTheFieldOfItsOwnAxisUnchanged) {
    struct Case {
        std::optional<double> vertical;
        std::optional<double> horizontal;
    };
    // The pair of zeros checks that 0.0 is not mistaken for a missing value. The pair -0.5 and 1.5
    // lies outside 0 to 1 and must not be clamped. The one-sided rows catch an axis that is copied
    // into the other or filled in from it, and the last row leaves both absent.
    const Case cases[] = {{0.0, 0.0}, {-0.5, 1.5}, {std::nullopt, -2.0}, {0.3, std::nullopt}, {}};
    for (const auto& c : cases) {
        Endpointry::RecipePreviewDTO preview{
            .id = 1, .imageVerticalOffset = c.vertical, .imageHorizontalOffset = c.horizontal};
        const auto mapped = RecipePreviewMapper::toEntity(preview);
        EXPECT_EQ(mapped.imageVerticalOffset, c.vertical);
        EXPECT_EQ(mapped.imageHorizontalOffset, c.horizontal);

        // The same row goes through the second mapper, because it fills its own offset fields and
        // could mix them up independently.
        Endpointry::RecipeAndAuthorPreviewDTO withAuthor{
            .id = 1, .imageVerticalOffset = c.vertical, .imageHorizontalOffset = c.horizontal};
        const auto thumbnail = RecipeThumbnailTitleAndUserMapper::toEntity(withAuthor);
        EXPECT_EQ(thumbnail.imageVerticalOffset, c.vertical);
        EXPECT_EQ(thumbnail.imageHorizontalOffset, c.horizontal);
    }
}

TEST(RecipeWithAuthorMappers, MapACompletePreviewWithItsAuthor) {
    // The raw literal stops right after "user": so that authorJSON supplies the value and the
    // final brace closes the recipe. The explicit std::string conversions are needed because
    // operator+ does not join a string with a string_view in the standards before C++26.
    const auto dto = decode<Endpointry::RecipeAndAuthorPreviewDTO>(
        std::string(R"({"id": 5, "title": "Pie", "image_vertical_offset": 0.1, "image_horizontal_offset": 0.9,
                        "image": {"id": "p5", "url": "https://img.example/p5"}, "user": )") +
        std::string(authorJSON) + "}");
    const Entityset::Image image{.id = "p5", .url = url("https://img.example/p5")};
    // The expected entity sets no offsets although the DTO carries 0.1 and 0.9; the next
    // expectation, on the same DTO, is the one that checks them.
    EXPECT_EQ(RecipeWithAuthorPreviewMapper::toEntity(dto),
              (Entityset::RecipeWithAuthorPreview{.id = 5, .title = "Pie", .image = image, .user = author()}));
    EXPECT_EQ(RecipeThumbnailTitleAndUserMapper::toEntity(dto),
              (Entityset::RecipeThumbnailTitleAndUser{.id = 5,
                                                      .title = "Pie",
                                                      .image = image,
                                                      .imageHorizontalOffset = 0.9,
                                                      .imageVerticalOffset = 0.1,
                                                      .user = author()}));
}

TEST(RecipeWithAuthorMappers, AMinimalPreviewHasTheEmptyTitleAndNoImage) {
    const auto dto = decode<Endpointry::RecipeAndAuthorPreviewDTO>(std::string(R"({"id": 6, "user": )") +
                                                                   std::string(authorJSON) + "}");
    // The missing title becomes "" in both entities, while the missing image stays absent instead
    // of becoming an empty Image.
    EXPECT_EQ(RecipeWithAuthorPreviewMapper::toEntity(dto),
              (Entityset::RecipeWithAuthorPreview{.id = 6, .title = "", .image = std::nullopt, .user = author()}));
    EXPECT_EQ(RecipeThumbnailTitleAndUserMapper::toEntity(dto),
              (Entityset::RecipeThumbnailTitleAndUser{.id = 6, .title = "", .user = author()}));
}

TEST(RecipeLinkMapper, MapsEachTargetOnItsOwn) {
    // No title on purpose: the link's recipe target has to turn nullopt into "", as mappedRecipe
    // expects. The userId has no place in that target.
    const Endpointry::RecipePreviewDTO untitledRecipe{.id = 70, .title = std::nullopt, .userId = 1};
    const Endpointry::TipDTO tip{.id = 80,
                                 .title = "Knives",
                                 .coverImage = Endpointry::ImageDTO{.id = "t", .url = url("https://img.example/t")}};
    // Only the id is set, so the mapped tip shows both defaults at once: an empty title and no
    // cover image.
    const Endpointry::TipDTO bareTip{.id = 81};
    const Entityset::RecipeIdAndTitle mappedRecipe{.id = 70, .title = ""};
    const Entityset::TipIdAndTitle mappedTip{
        .id = 80, .title = "Knives", .coverImage = Entityset::Image{.id = "t", .url = url("https://img.example/t")}};
    const Entityset::TipIdAndTitle mappedBareTip{.id = 81, .title = "", .coverImage = std::nullopt};

    struct Case {
        std::optional<Endpointry::RecipePreviewDTO> recipe;
        std::optional<Endpointry::TipDTO> tip;
        Entityset::RecipeLink expected;
    };
    // The rows run through both targets, recipe only, tip only and neither. A target that is
    // absent in the DTO must stay absent in the link, not turn into an entity with empty fields.
    const Case cases[] = {
        {untitledRecipe, tip, {.id = 1, .targetRecipe = mappedRecipe, .targetTip = mappedTip}},
        {untitledRecipe, std::nullopt, {.id = 1, .targetRecipe = mappedRecipe}},
        {std::nullopt, bareTip, {.id = 1, .targetTip = mappedBareTip}},
        {std::nullopt, std::nullopt, {.id = 1}},
    };
    for (const auto& c : cases) {
        // Each row is packed into both link DTO types, which must map to the same entity. The
        // inbox variant also carries a type, which the expected link does not hold.
        const Endpointry::RecipeLinkDTO link{.id = 1, .targetRecipe = c.recipe, .targetTip = c.tip};
        const Endpointry::InboxItemRecipeLinkDTO inbox{
            .type = "recipe_link", .id = 1, .targetRecipe = c.recipe, .targetTip = c.tip};
        EXPECT_EQ(RecipeLinkMapper::toEntity(link), c.expected);
        EXPECT_EQ(RecipeLinkMapper::toEntity(inbox), c.expected);
    }
}

TEST(RecipeLinkMapper, DecodesAndMapsALinkFromTheAPI) {
    const auto link = decode<Endpointry::InboxItemRecipeLinkDTO>(R"({"type": "recipe_link", "id": 4,
        "target_recipe": {"id": 40, "title": "Bread", "user_id": 2},
        "target_tip": {"id": 41, "title": "Kneading", "cover_image": {"id": "k", "url": "https://img.example/k"}}})");
    // The ids 4, 40 and 41 are distinct, so a mix-up between the link and its two targets would
    // show.
    EXPECT_EQ(
        RecipeLinkMapper::toEntity(link),
        (Entityset::RecipeLink{.id = 4,
                               .targetRecipe = Entityset::RecipeIdAndTitle{.id = 40, .title = "Bread"},
                               .targetTip = Entityset::TipIdAndTitle{
                                   .id = 41,
                                   .title = "Kneading",
                                   .coverImage = Entityset::Image{.id = "k", .url = url("https://img.example/k")}}}));
}

TEST(SeasonalIngredientPreviewMapper, AlwaysHasItsImage) {
    EXPECT_EQ(SeasonalIngredientPreviewMapper::toEntity(decode<Endpointry::SeasonalIngredientPreviewDTO>(
                  R"({"id": 3, "name": "Asparagus", "image": {"url": "https://img.example/asp"}})")),
              (Entityset::SeasonalIngredientPreview{
                  .id = 3, .name = "Asparagus", .image = Entityset::Image{.url = url("https://img.example/asp")}}));
    // Without an image the decoder throws, so the mapper is never reached and does not have to
    // handle a missing image.
    EXPECT_THROW(decode<Endpointry::SeasonalIngredientPreviewDTO>(R"({"id": 3, "name": "Asparagus"})"),
                 Foundation::DecodingError);
}

} // namespace
