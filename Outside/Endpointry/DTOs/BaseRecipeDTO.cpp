/*
 * Builds a recipe record from a keyed container in one step, reading each member under its
 * snake_case key. Keys read with decode must be there, while those read with decodeIfPresent may
 * be missing and leave the member absent.
 */
#include "Outside/Endpointry/DTOs/BaseRecipeDTO.hpp"

namespace Endpointry {

// The lists are required even when they have no entries, so an empty array is accepted but a
// missing key is not. The edit date is required too, while the publication date may be absent.
BaseRecipeDTO BaseRecipeDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The whole value is made in one expression because href has no default to start from.
    // Designated initializers must follow the order of the members in the struct, and they are
    // evaluated in that order, so if both "id" and "href" are missing, the error is about "id".
    return BaseRecipeDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .story = container.decodeIfPresent<std::string>("story"),
        .serving = container.decodeIfPresent<std::string>("serving"),
        .cookingTime = container.decodeIfPresent<std::string>("cooking_time"),
        .createdAt = container.decode<Foundation::Date>("created_at"),
        .updatedAt = container.decode<Foundation::Date>("updated_at"),
        .editedAt = container.decode<Foundation::Date>("edited_at"),
        .publishedAt = container.decodeIfPresent<Foundation::Date>("published_at"),
        .href = container.decode<Foundation::URL>("href"),
        .imageVerticalOffset = container.decodeIfPresent<double>("image_vertical_offset"),
        .imageHorizontalOffset = container.decodeIfPresent<double>("image_horizontal_offset"),
        .image = container.decodeIfPresent<ImageDTO>("image"),
        .geolocation = container.decodeIfPresent<GeolocationDTO>("geolocation"),
        .ingredients = container.decode<std::vector<IngredientDTO>>("ingredients"),
        .steps = container.decode<std::vector<StepDTO>>("steps"),
        .user = container.decode<UserDTO>("user"),
        .mentions = container.decode<std::vector<MentionDTO>>("mentions"),
        .cooksnapsCount = container.decode<std::int64_t>("cooksnaps_count"),
        .commentsCount = container.decode<std::int64_t>("comments_count"),
        .hallOfFame = container.decode<bool>("hall_of_fame"),
        .searchCategoryKeywords = container.decode<std::vector<SearchCategoryKeywordDTO>>("search_category_keywords"),
        .recipeCategories = container.decode<std::vector<RecipeCategoryDTO>>("recipe_categories"),
    };
}

} // namespace Endpointry
