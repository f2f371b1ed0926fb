#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// The small form of a user shown beside what they made: names, picture and profile page.
struct UserThumbnail {
    std::int64_t id = 0;
    std::string name{};
    std::string kitovaId{};
    std::optional<Image> image{};
    std::optional<Foundation::URL> href{};

    friend bool operator==(const UserThumbnail&, const UserThumbnail&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &UserThumbnail::id), Foundation::key("name", &UserThumbnail::name),
        Foundation::key("kitova_id", &UserThumbnail::kitovaId), Foundation::key("image", &UserThumbnail::image),
        Foundation::key("href", &UserThumbnail::href));
};

} // namespace Entityset
