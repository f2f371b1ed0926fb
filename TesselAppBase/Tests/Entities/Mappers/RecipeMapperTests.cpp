/*
 * Checks the path from recipe JSON through DTOs to entities, including ingredients, steps,
 * attachments and translated recipes. Two sample texts do most of the work: one with the optional
 * values filled in and one reduced to what decoding needs. The recipe mapper keeps a missing
 * recipe title or story absent, while missing texts inside ingredients and steps become empty
 * strings. Lists must keep the order they arrive in. The author is mapped through UserMapper
 * wherever one is expected, so details of users are not judged here.
 */
#include "Platform/Foundation/Coding/DecodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/IngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/StepAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TranslatedRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

// Has no check for text that fails to parse, so it is only for well-formed literals.
Foundation::URL url(std::string_view text) { return *Foundation::URL::fromString(text); }

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Embedded in both recipe texts and decoded alone by author(), so the user inside a mapped recipe
// and the expected one have the same source.
constexpr std::string_view authorJSON = R"({
    "id": 8, "href": "https://cook.example/users/8", "name": "Dee", "kitova_id": "dee",
    "draft_recipes_count": 1, "published_cooksnaps_count": 2, "published_tips_count": 0, "staff": false})";

// Every optional value present, every list with more than one element, in a telling order.
std::string completeRecipeJSON() {
    // Ids run downwards in the lists with several elements: ingredients 2, 1; steps 12, 11;
    // attachments 5, 4; mentions 30, 10; keywords 3, 1; categories 20, 10. A mapper that sorted by
    // id would reverse them and fail. The four dates and the two image offsets also differ from
    // one another, so crossed fields are noticed. The text is joined from two raw pieces around
    // authorJSON, and the comma after the user opens the second piece.
    return std::string(R"({
        "id": 501, "title": "Lentil soup", "story": "Grandma's.", "serving": "4 people", "cooking_time": "40 min",
        "created_at": 700000000, "updated_at": 700000100, "edited_at": 700000050, "published_at": 700000200,
        "href": "https://cook.example/recipes/501",
        "image_vertical_offset": 0.2, "image_horizontal_offset": -0.4,
        "image": {"id": "r501", "url": "https://img.example/r501"},
        "geolocation": {"external_id": "geo-9", "name": "Lyon, France"},
        "ingredients": [
            {"id": 2, "name": "lentils", "quantity": "200 g", "quantity_and_name": "200 g lentils",
             "is_headline": false,
             "recipe_links": [{"id": 90, "target_recipe": {"id": 77, "title": "Stock", "user_id": 8}}]},
            {"id": 1, "quantity_and_name": "For the topping", "is_headline": true, "recipe_links": []}],
        "steps": [
            {"id": 12, "description": "Rinse.", "recipe_links": [],
             "attachments": [
                {"id": 5, "image": {"id": "s5", "url": "https://img.example/s5"}},
                {"id": 4, "video": {"id": "v4", "url": "https://video.example/v4.mp4",
                                    "thumbnail_url": "https://video.example/v4.jpg"}}]},
            {"id": 11, "recipe_links": [{"id": 91, "target_tip": {"id": 60, "title": "Knife skills"}}],
             "attachments": []}],
        "user": )") +
           std::string(authorJSON) + R"(,
        "mentions": [{"id": 30, "kitova_id": "zed"}, {"id": 10, "kitova_id": "amy"}],
        "cooksnaps_count": 6, "comments_count": 9, "hall_of_fame": true,
        "search_category_keywords": [{"id": 3, "name": "soup"}, {"id": 1, "name": "vegan"}],
        "recipe_categories": [{"id": 20, "name": "Mains"}, {"id": 10, "name": "Winter"}]})";
}

// Only what the API always sends.
std::string minimalRecipeJSON() {
    // Title, story, serving, cooking time, image, offsets, origin and publication date are left
    // out altogether rather than set to null. The lists are present but empty.
    return std::string(R"({
        "id": 502, "created_at": 1, "updated_at": 2, "edited_at": 3, "href": "https://cook.example/recipes/502",
        "ingredients": [], "steps": [], "user": )") +
           std::string(authorJSON) + R"(, "mentions": [], "cooksnaps_count": 0, "comments_count": 0,
        "hall_of_fame": false, "search_category_keywords": [], "recipe_categories": []})";
}

const Entityset::User& author() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid in the expected values that copy from it.
    static const Entityset::User user = UserMapper::toEntity(decode<Endpointry::UserDTO>(authorJSON));
    return user;
}

TEST(RecipeMapper, MapsEveryFieldOfACompleteRecipeInTheAPIsOrder) {
    // The second ingredient is a headline without name or quantity, and both become empty text.
    // The second step has no description and is treated the same way, and neither step has a title
    // in the JSON. Links hold either a target recipe or a target tip, and the one not given stays
    // at its default. The user_id of the linked recipe has no place in RecipeIdAndTitle.
    const Entityset::Recipe expected{
        .id = 501,
        .title = "Lentil soup",
        .serving = "4 people",
        .cookingTime = "40 min",
        .image = Entityset::Image{.id = "r501", .url = url("https://img.example/r501")},
        .imageHorizontalOffset = -0.4,
        .imageVerticalOffset = 0.2,
        .href = url("https://cook.example/recipes/501"),
        .story = "Grandma's.",
        .origin = Entityset::Origin{.externalId = "geo-9", .name = "Lyon, France"},
        .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000000),
        .updatedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000100),
        .publishedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000200),
        .editedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(700000050),
        .ingredients =
            {
                Entityset::Ingredient{
                    .id = 2,
                    .name = "lentils",
                    .quantity = "200 g",
                    .quantityAndName = "200 g lentils",
                    .isHeadline = false,
                    .recipeLinks = {{.id = 90,
                                     .targetRecipe = Entityset::RecipeIdAndTitle{.id = 77, .title = "Stock"}}},
                },
                Entityset::Ingredient{
                    .id = 1, .name = "", .quantity = "", .quantityAndName = "For the topping", .isHeadline = true},
            },
        .steps =
            {
                Entityset::Step{
                    .id = 12,
                    .title = "",
                    .description = "Rinse.",
                    .attachments = {{.id = 5,
                                     .image = Entityset::Image{.id = "s5", .url = url("https://img.example/s5")}},
                                    {.id = 4,
                                     .video = Entityset::Video{.id = "v4",
                                                               .url = url("https://video.example/v4.mp4"),
                                                               .thumbnailUrl = url("https://video.example/v4.jpg")}}},
                },
                Entityset::Step{
                    .id = 11,
                    .title = "",
                    .description = "",
                    .recipeLinks = {{.id = 91,
                                     .targetTip = Entityset::TipIdAndTitle{.id = 60, .title = "Knife skills"}}},
                },
            },
        .user = author(),
        .cooksnapsCount = 6,
        .commentsCount = 9,
        .mentions = {{.id = 30, .kitovaId = "zed"}, {.id = 10, .kitovaId = "amy"}},
        .hallOfFame = true,
        .searchCategoryKeywords = {{.id = 3, .name = "soup"}, {.id = 1, .name = "vegan"}},
        .recipeCategories = {{.id = 20, .name = "Mains"}, {.id = 10, .name = "Winter"}},
    };
    // Kept as a DTO of its own because it is compared again below with the recipe inside the
    // result wrapper.
    const auto recipe = decode<Endpointry::RecipeDTO>(completeRecipeJSON());
    EXPECT_EQ(RecipeMapper::toEntity(recipe), expected);

    // A single-recipe response maps to the recipe it carries.
    const auto result = decode<Endpointry::RecipeResultDTO>(R"({"result": )" + completeRecipeJSON() + "}");
    // Comparing the DTOs first separates the two steps: if this fails, the wrapper decoded
    // differently, and if only the next line fails, the mapper overload for results is at fault.
    EXPECT_EQ(result.result, recipe);
    EXPECT_EQ(RecipeMapper::toEntity(result), expected);
}

TEST(RecipeMapper, AMinimalRecipeKeepsItsOptionalsAbsentAndItsListsEmpty) {
    // The optional fields are spelled out as absent. Lists, counts and hallOfFame are not
    // mentioned and take the entity's defaults, which must agree with the empty lists, zeros and
    // false in the JSON. A missing title stays absent here and does not become empty text.
    const Entityset::Recipe expected{
        .id = 502,
        .title = std::nullopt,
        .serving = std::nullopt,
        .cookingTime = std::nullopt,
        .image = std::nullopt,
        .imageHorizontalOffset = std::nullopt,
        .imageVerticalOffset = std::nullopt,
        .href = url("https://cook.example/recipes/502"),
        .story = std::nullopt,
        .origin = std::nullopt,
        .createdAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(1),
        .updatedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(2),
        .publishedAt = std::nullopt,
        .editedAt = Foundation::Date::fromTimeIntervalSinceReferenceDate(3),
        .user = author(),
    };
    EXPECT_EQ(RecipeMapper::toEntity(decode<Endpointry::RecipeDTO>(minimalRecipeJSON())), expected);
}

TEST(RecipeMapper, ARecipeWithoutItsWebAddressDoesNotDecode) {
    std::string json = minimalRecipeJSON();
    // The comma belongs to the removed text, so what remains is still well-formed JSON and the
    // decoder can only object to the missing href.
    const std::string href = R"("href": "https://cook.example/recipes/502",)";
    // The text must match the one in minimalRecipeJSON character for character. When find does not
    // succeed, erase throws std::out_of_range and the test fails instead of decoding an unchanged
    // recipe.
    json.erase(json.find(href), href.size());
    EXPECT_THROW(decode<Endpointry::RecipeDTO>(json), Foundation::DecodingError);
    // The failure inside the recipe must also fail the wrapper around it, not leave it with an
    // empty result.
    EXPECT_THROW(decode<Endpointry::RecipeResultDTO>(R"({"result": )" + json + "}"), Foundation::DecodingError);
}

TEST(IngredientMapper, TheFeedFormHasNoCombinedLineAndNoLinks) {
    // quantityAndName is empty even though both parts are known: the mapper does not build "1
    // pinch salt" out of them.
    EXPECT_EQ(IngredientMapper::toEntity(decode<Endpointry::FeedIngredientDTO>(
                  R"({"id": 4, "name": "salt", "quantity": "1 pinch", "is_headline": false})")),
              (Entityset::Ingredient{.id = 4, .name = "salt", .quantity = "1 pinch", .quantityAndName = ""}));
    // A headline may come without name and quantity. Both turn into empty text, as they do in the
    // full form of an ingredient.
    const auto headline =
        IngredientMapper::toEntity(decode<Endpointry::FeedIngredientDTO>(R"({"id": 5, "is_headline": true})"));
    EXPECT_EQ(headline, (Entityset::Ingredient{.id = 5, .name = "", .quantity = "", .isHeadline = true}));
    EXPECT_TRUE(headline.recipeLinks.empty());
}

TEST(StepAttachmentMapper, MapsTheImageAndTheVideoEachOnItsOwn) {
    // Image and video have different ids and addresses, so neither can stand in the other's place
    // unnoticed.
    const Endpointry::ImageDTO image{.id = "i", .url = url("https://img.example/i")};
    const Endpointry::VideoDTO video{
        .id = "v", .url = url("https://video.example/v"), .thumbnailUrl = url("https://video.example/t")};
    const Entityset::Image mappedImage{.id = "i", .url = url("https://img.example/i")};
    const Entityset::Video mappedVideo{
        .id = "v", .url = url("https://video.example/v"), .thumbnailUrl = url("https://video.example/t")};
    // One row pairs the two optional inputs with the attachment they should give; the id is 7
    // throughout.
    struct Case {
        std::optional<Endpointry::ImageDTO> image;
        std::optional<Endpointry::VideoDTO> video;
        Entityset::StepAttachment expected;
    };
    // Covers the four combinations of image and video: both, image only, video only and none. With
    // both present neither displaces the other, and with none the attachment still exists with its
    // id.
    const Case cases[] = {
        {image, video, {.id = 7, .image = mappedImage, .video = mappedVideo}},
        {image, std::nullopt, {.id = 7, .image = mappedImage}},
        {std::nullopt, video, {.id = 7, .video = mappedVideo}},
        {std::nullopt, std::nullopt, {.id = 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepAttachmentMapper::toEntity({.id = 7, .image = c.image, .video = c.video}), c.expected);
}

TEST(TranslatedRecipeMapper, TakesTheCardValuesOfTheRecipeAndBothLanguageCodes) {
    // The recipe is nested whole in the JSON, though the result takes only a part of it. The
    // language codes sit beside the recipe, not in it.
    const auto complete = TranslatedRecipeMapper::toEntity(decode<Endpointry::TranslatedRecipeDTO>(
        R"({"source_language_code": "uk", "target_language_code": "en", "recipe": )" + completeRecipeJSON() + "}"));
    // The same text mapped as an ordinary recipe supplies the expected ingredients and image, so
    // both mappers must agree on those parts.
    const auto recipe = RecipeMapper::toEntity(decode<Endpointry::RecipeDTO>(completeRecipeJSON()));
    // Fields such as story, steps and counts are in the input but not in this expected value,
    // which holds only what the translated entity is given.
    EXPECT_EQ(complete, (Entityset::TranslatedRecipe{.id = 501,
                                                     .title = "Lentil soup",
                                                     .ingredients = recipe.ingredients,
                                                     .user = author(),
                                                     .image = recipe.image,
                                                     .hallOfFame = true,
                                                     .sourceLanguageCode = "uk",
                                                     .targetLanguageCode = "en"}));

    // Source language and recipe title are both missing here, and they are treated differently
    // below.
    const auto minimal = TranslatedRecipeMapper::toEntity(decode<Endpointry::TranslatedRecipeDTO>(
        R"({"target_language_code": "es", "recipe": )" + minimalRecipeJSON() + "}"));
    // The missing title becomes empty text, whereas RecipeMapper keeps it absent for the same
    // recipe. The missing source language stays absent, as does the image. Ingredients are not set
    // in the expected value, so they must equal the default, matching the empty list in the JSON.
    EXPECT_EQ(minimal, (Entityset::TranslatedRecipe{.id = 502,
                                                    .title = "",
                                                    .user = author(),
                                                    .image = std::nullopt,
                                                    .hallOfFame = false,
                                                    .sourceLanguageCode = std::nullopt,
                                                    .targetLanguageCode = "es"}));
}

} // namespace
