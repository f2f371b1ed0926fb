/*
 * Decodes a tip by hand, key by key, so that some members can fall back to an empty value.
 */
#include "Outside/Endpointry/DTOs/TipDTO.hpp"

namespace Endpointry {

TipDTO TipDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Only "id" is required: {"id": 7} gives a tip without title, cover or date, with no sections
    // and a default user.
    return TipDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .coverImage = container.decodeIfPresent<ImageDTO>("cover_image"),
        .publishedAt = container.decodeIfPresent<Foundation::Date>("published_at"),
        .sections =
            container.decodeIfPresent<std::vector<TipSectionDTO>>("sections").value_or(std::vector<TipSectionDTO>()),
        .user = container.decodeIfPresent<UserDTO>("user").value_or(UserDTO()),
    };
}

} // namespace Endpointry
