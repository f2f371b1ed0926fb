/*
 * Checks the mappers for feed collections: seasonal recipes, recommended tags, top cooksnapped
 * recipes and the seasonal ingredient. The first test follows values from JSON through to the
 * entity, looking at order, repeats and missing fields. The second spoils one nested reaction
 * count and expects the error to travel out through the enclosing mapper. Both rest on the same
 * small recipe payload, which has to keep at least one reaction count with an emoji.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalIngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipesCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTagsCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTopCooksnappedRecipesCollectionMapper.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Has no title, so the mapped recipe is expected to show empty text. The first test pastes it
// twice into a list as text, and the second decodes it and then damages the reaction count.
constexpr std::string_view seasonalRecipe = R"({"id": 3, "user": {"id": 1, "kitova_id": "a", "recipe_count": 1},
    "reaction_counts": [{"emoji": "😋", "count": 1, "reactable_id": 3, "reactable_type": "recipe"}]})";

TEST(FeedCollectionMappers, KeepTheOwnReferencesIdentifierTheOrderAndTheFurtherText) {
    // The type is an arbitrary string, and the mapping is expected to work regardless of it. The
    // same recipe is sent twice, and a size of 2 shows that repeats are not merged.
    auto carousel = FeedSeasonalRecipesCollectionMapper::toEntity(decode<Endpointry::FeedSeasonalRecipesCarouselDTO>(
        std::string(R"({"id": 4, "type": "any/type", "title": "Spring", "search_query": "asparagus", "recipes": [)") +
        std::string(seasonalRecipe) + "," + std::string(seasonalRecipe) + "]}"));
    EXPECT_EQ(carousel.id, 4);
    EXPECT_EQ(carousel.title, "Spring");
    EXPECT_EQ(carousel.searchQuery, "asparagus");
    ASSERT_EQ(carousel.recipes.size(), 2u);
    EXPECT_EQ(carousel.recipes[0], carousel.recipes[1]);
    EXPECT_EQ(carousel.recipes[0].title, "");
    EXPECT_EQ(carousel.recipes[0].user.kitovaId, "a");

    // Ids arrive as 2 then 1, and just the second item has a search_keyword. Finding k at index 1
    // therefore confirms the order along with the field.
    auto tags = FeedTagsCollectionMapper::toEntity(decode<Endpointry::FeedRecommendedCollectionDTO>(
        R"({"id": 5, "type": "feeds/other", "title": "Tags", "items": [{"id": 2, "name": "b"}, {"id": 1, "name": "a", "search_keyword": "k"}]})"));
    EXPECT_EQ(tags.id, 5);
    ASSERT_EQ(tags.items.size(), 2u);
    EXPECT_EQ(tags.items[0].image, std::nullopt);
    EXPECT_EQ(tags.items[1].searchKeyword, "k");

    auto top = FeedTopCooksnappedRecipesCollectionMapper::toEntity(decode<Endpointry::FeedTopCooksnappedRecipesCollectionDTO>(
        R"({"id": 6, "type": "t", "title": "Top", "subtitle": "This week", "recipes": [{"id": 1, "cooksnaps": [],
            "cooksnaps_count": 12, "user": {"id": 1, "href": "https://c.example/u/1", "kitova_id": "a",
            "published_cooksnaps_count": 0, "published_recipes_count": 0}}]})"));
    EXPECT_EQ(top.subtitle, "This week");
    ASSERT_EQ(top.recipes.size(), 1u);
    // The count is 12 while the cooksnaps list is empty, so it must come from the payload and not
    // from the length of the list.
    EXPECT_EQ(top.recipes[0].cooksnapsCount, 12);
    EXPECT_TRUE(top.recipes[0].cooksnaps.empty());
}

TEST(FeedCollectionMappers, ARejectedReactionCountFailsTheSeasonalRecipeItsIngredientAndCarousel) {
    auto bad = decode<Endpointry::FeedSeasonalRecipeDTO>(seasonalRecipe);
    // Removing the emoji after decoding gives a reaction count that the mapper rejects, while the
    // rest of the recipe stays valid.
    bad.reactionCounts[0].emoji.reset();
    Endpointry::FeedSeasonalIngredientDTO ingredient{.id = 1, .recipes = {bad}};
    // Assigned rather than designated: GCC 12 at -O3 misreads the nested defaults as uninitialized.
    Endpointry::FeedSeasonalRecipesCarouselDTO carousel;
    carousel.recipes = {bad};
    // Wrapping the two calls lets one loop check that both mappers fail with the same error. An
    // exception of another type is not caught here and fails the test.
    for (auto&& call : std::vector<std::function<void()>>{
             [&] { FeedSeasonalIngredientMapper::toEntity(ingredient); },
             [&] { FeedSeasonalRecipesCollectionMapper::toEntity(carousel); }}) {
        try {
            call();
            // Records the failure without leaving the loop, so the other mapper is still
            // exercised.
            ADD_FAILURE() << "no throw";
        } catch (const DTOMapperError& error) {
            EXPECT_EQ(error.errorDescription(), std::string(DTOMapperError::invalidReactionCountMessage));
        }
    }
    // With the recipe list emptied, the same ingredient maps normally, which confirms that the bad
    // recipe caused the throw. The image is present in the entity although the transfer object
    // left it at its default.
    ingredient.recipes.clear();
    EXPECT_TRUE(FeedSeasonalIngredientMapper::toEntity(ingredient).image.has_value());
}

} // namespace
