#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// A cooking tip.
struct TipDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<ImageDTO> coverImage{};

    friend bool operator==(const TipDTO&, const TipDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &TipDTO::id), Foundation::key("title", &TipDTO::title),
                               Foundation::key("cover_image", &TipDTO::coverImage));
};

} // namespace Endpointry
