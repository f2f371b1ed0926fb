#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The small record of a user shown beside what they made.
struct UserThumbnailDTO {
    std::int64_t id = 0;
    std::optional<std::string> name{};
    std::string kitovaId{};
    std::optional<ImageDTO> image{};
    // The profile page. The API always sends it; optional only because a URL has no empty value.
    std::optional<Foundation::URL> href{};
    std::int64_t recipeCount = 0;

    friend bool operator==(const UserThumbnailDTO&, const UserThumbnailDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &UserThumbnailDTO::id), Foundation::key("name", &UserThumbnailDTO::name),
        Foundation::key("kitova_id", &UserThumbnailDTO::kitovaId), Foundation::key("image", &UserThumbnailDTO::image),
        Foundation::key("href", &UserThumbnailDTO::href),
        Foundation::key("recipe_count", &UserThumbnailDTO::recipeCount));
};

} // namespace Endpointry
