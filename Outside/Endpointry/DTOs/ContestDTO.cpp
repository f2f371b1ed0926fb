/*
 * Reads a contest from one keyed object, mixing mandatory keys with optional ones such as the
 * picture, topic, rules and hashtag. Both dates and the three lists must be sent, though a list
 * may be empty.
 */
#include "Outside/Endpointry/DTOs/ContestDTO.hpp"

namespace Endpointry {

ContestDTO ContestDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The state is kept as text, so "coming_soon" equals State::comingSoon() and an unfamiliar
    // word is held rather than turned away. The entry status is open text too, and stays empty
    // when its key is missing.
    return ContestDTO{
        .id = container.decode<std::int64_t>("id"),
        .image = container.decodeIfPresent<ImageDTO>("image"),
        .name = container.decode<std::string>("name"),
        .topic = container.decodeIfPresent<std::string>("topic"),
        .description = container.decodeIfPresent<std::string>("description"),
        .rules = container.decodeIfPresent<std::string>("rules"),
        .state = container.decode<State>("state"),
        .openedAt = container.decode<Foundation::Date>("opened_at"),
        .closedAt = container.decode<Foundation::Date>("closed_at"),
        .hashtag = container.decodeIfPresent<std::string>("hashtag"),
        .awards = container.decode<std::vector<AwardDTO>>("awards"),
        .banners = container.decode<std::vector<ContestBannerDTO>>("banners"),
        .webViewUrl = container.decode<Foundation::URL>("web_view_url"),
        .entriesCount = container.decode<std::int64_t>("entries_count"),
        .userEntryStatus = container.decodeIfPresent<UserEntryStatus>("user_entry_status"),
        .latestRecipes = container.decode<std::vector<RecipeAndAuthorPreviewDTO>>("latest_recipes"),
    };
}

} // namespace Endpointry
