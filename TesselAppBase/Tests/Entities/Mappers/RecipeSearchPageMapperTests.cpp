/*
 * Builds search result pages as JSON text, decodes them and checks what PagedRecipesMapper makes
 * of the recipes and the metadata beside them. Two string builders supply the payload: one writes
 * a recipe with a chosen id, the other wraps two such recipes in a page and splices in extra
 * metadata. One test sends the metadata filled in; the other leaves it out, then sends an unknown
 * query type and an empty list.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagedRecipesMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace TesselAppBase;

template <class T>
T decode(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// Only the id varies; the href stays the same for every recipe, so tell recipes apart by id.
std::string recipeJSON(int id) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "created_at": 1, "updated_at": 2, "edited_at": 3, "href": "https://cook.example/recipes/1",
        "ingredients": [], "steps": [], "user": {"id": 8, "href": "https://cook.example/users/8", "kitova_id": "dee",
        "draft_recipes_count": 0, "published_cooksnaps_count": 0, "published_tips_count": 0, "staff": false},
        "mentions": [], "cooksnaps_count": 0, "comments_count": 0, "hall_of_fame": false,
        "search_category_keywords": [], "recipe_categories": []})";
}

// The metadata lands inside "extra", directly after "links", so it must be empty or begin with a
// comma. The closing "}}" ends "extra" and then the page.
std::string page(std::string_view metadata) {
    return R"({"result": [)" + recipeJSON(1) + "," + recipeJSON(2) +
           R"(], "extra": {"total_count": 40, "links": {"next": {"href": "https://api.example/s?page=2", "page": 2}})" +
           std::string(metadata) + "}}";
}

TEST(PagedRecipesMapper, MapsAPageWithAllItsMetadata) {
    // The query type text is taken from the entity's own constant, so payload and expectation
    // cannot drift apart.
    const auto dto = decode<Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO>(
        page(R"(, "spelling_suggestions": ["soup", "soap", "soup"], "query_type": ")" +
             std::string(Entityset::PagedRecipes::QueryType(Entityset::PagedRecipes::QueryType::ingredient).rawValue()) +
             R"(", "bookmarked_recipe_ids": [9, 3], "popular_cooksnap_previews": [{"id": 5, "cooksnaps": []}],
               "popular_recipe": )" + recipeJSON(7) + R"(, "popular_recipe_subtitle": "Loved this week")"));
    const auto mapped = PagedRecipesMapper::toEntity(dto);
    // Asserted, not just expected, because the next line indexes into the list.
    ASSERT_EQ(mapped.recipes.size(), 2u);
    // The expectation comes from RecipeMapper itself, so this checks that the page delegates to it
    // and keeps the order, not how single recipe fields are mapped.
    EXPECT_EQ(mapped.recipes[1], RecipeMapper::toEntity(dto.result[1]));
    EXPECT_EQ(mapped.totalCount, 40);
    ASSERT_TRUE(mapped.links && mapped.links->next);
    EXPECT_FALSE(mapped.links->first);
    EXPECT_FALSE(mapped.links->last);
    EXPECT_EQ(mapped.queryType, Entityset::PagedRecipes::QueryType::ingredient);
    // The repeated "soup" must survive: suggestions are neither deduplicated nor sorted. The ids 9
    // and 3 below likewise keep their descending order.
    EXPECT_EQ(mapped.spellingSuggestions, (std::vector<std::string>{"soup", "soap", "soup"}));
    EXPECT_EQ(mapped.bookmarkedRecipeIds, (std::vector<std::int64_t>{9, 3}));
    ASSERT_TRUE(mapped.popularCooksnapPreviews);
    ASSERT_EQ(mapped.popularCooksnapPreviews->size(), 1u);
    EXPECT_EQ((*mapped.popularCooksnapPreviews)[0].id, 5);
    ASSERT_TRUE(mapped.popularRecipe);
    EXPECT_EQ(mapped.popularRecipe->id, 7);
    EXPECT_EQ(mapped.popularRecipeSubtitle, "Loved this week");
}

TEST(PagedRecipesMapper, AbsentMetadataStaysAbsentAndAnUnknownQueryTypeIsDropped) {
    const auto bare = PagedRecipesMapper::toEntity(
        decode<Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO>(page("")));
    // Each optional must be empty, so "not sent" remains distinct from an empty list or empty
    // text.
    EXPECT_FALSE(bare.queryType);
    EXPECT_FALSE(bare.spellingSuggestions);
    EXPECT_FALSE(bare.bookmarkedRecipeIds);
    EXPECT_FALSE(bare.popularCooksnapPreviews);
    EXPECT_FALSE(bare.popularRecipe);
    EXPECT_FALSE(bare.popularRecipeSubtitle);

    const auto unknown = PagedRecipesMapper::toEntity(decode<Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO>(
        page(R"(, "query_type": "telepathy", "spelling_suggestions": [])")));
    // "telepathy" decodes without an error and only the query type is lost; the two recipes still
    // arrive.
    EXPECT_FALSE(unknown.queryType);
    EXPECT_EQ(unknown.recipes.size(), 2u);
    EXPECT_EQ(unknown.spellingSuggestions, std::vector<std::string>{}) << "an empty list stays present";
}

} // namespace
