/*
 * Decodes a carousel whose reference is assembled from the "id" and "type" beside its title. The
 * recipes and the search text are read without a fallback, so an empty list has to be sent as one.
 */
#include "Outside/Endpointry/DTOs/FeedSeasonalRecipesCarouselDTO.hpp"

namespace Endpointry {

FeedSeasonalRecipesCarouselDTO FeedSeasonalRecipesCarouselDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return FeedSeasonalRecipesCarouselDTO{
        .reference = FeedItemExtraDTO{container.decode<std::int64_t>("id"), container.decode<std::string>("type")},
        .title = container.decode<std::string>("title"),
        .recipes = container.decode<std::vector<FeedSeasonalRecipeDTO>>("recipes"),
        .searchQuery = container.decode<std::string>("search_query"),
    };
}

} // namespace Endpointry
