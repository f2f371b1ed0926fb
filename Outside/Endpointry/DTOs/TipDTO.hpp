#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/TipSectionDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A cooking tip.
struct TipDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<ImageDTO> coverImage{};
    std::optional<Foundation::Date> publishedAt{};
    std::vector<TipSectionDTO> sections{};
    UserDTO user{};

    friend bool operator==(const TipDTO&, const TipDTO&) = default;

    // Keys "id", "title", "cover_image", "published_at", "sections", "user". A tip embedded as
    // the target of a recipe link may come without its sections and author, of which only the
    // identifier, title and cover are read there: a missing "sections" decodes as no sections and
    // a missing "user" as an empty user record. Present values are decoded strictly.
    static TipDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
