/*
 * Decodes a collection of recipes with their cooksnaps, with no fallback for any key.
 */
#include "Outside/Endpointry/DTOs/FeedTopCooksnappedRecipesCollectionDTO.hpp"

namespace Endpointry {

FeedTopCooksnappedRecipesCollectionDTO FeedTopCooksnappedRecipesCollectionDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The subtitle is read after the recipes because designated initializers must follow the
    // declaration order of the struct.
    return FeedTopCooksnappedRecipesCollectionDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .recipes = container.decode<std::vector<FeedRecipeWithCooksnapsDTO>>("recipes"),
        .subtitle = container.decode<std::string>("subtitle"),
    };
}

} // namespace Endpointry
