/*
 * Decodes a tip whose author arrives as an embedded object rather than as a reference to look up.
 */
#include "Outside/Endpointry/DTOs/FeedEnrichedTipDTO.hpp"

namespace Endpointry {

FeedEnrichedTipDTO FeedEnrichedTipDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Title, date, main description and cover image may be absent and then stay empty; the other
    // keys are read as required, so a tip without images still needs an "images" list.
    return FeedEnrichedTipDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .publishedAt = container.decodeIfPresent<Foundation::Date>("published_at"),
        .user = container.decode<FeedUserDTO>("user"),
        .mainDescription = container.decodeIfPresent<std::string>("main_description"),
        .descriptions = container.decode<std::vector<std::string>>("descriptions"),
        .coverImage = container.decodeIfPresent<ImageDTO>("cover_image"),
        .images = container.decode<std::vector<ImageDTO>>("images"),
    };
}

} // namespace Endpointry
