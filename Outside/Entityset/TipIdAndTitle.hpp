/*
 * Carries a tip's identifier, title and optional cover picture as one comparable value, with the
 * keys the coders use; the picture is coded under cover_image and may be absent.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// The cooking tip a link points to.
struct TipIdAndTitle {
    std::int64_t id = 0;
    std::string title{};
    std::optional<Image> coverImage{};

    friend bool operator==(const TipIdAndTitle&, const TipIdAndTitle&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &TipIdAndTitle::id), Foundation::key("title", &TipIdAndTitle::title),
        Foundation::key("cover_image", &TipIdAndTitle::coverImage));
};

} // namespace Entityset
