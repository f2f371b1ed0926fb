/*
 * Describes a side-loaded tip through a table of coding keys, with its author given only as a
 * reference that has to be resolved elsewhere.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// A tip side-loaded with a feed page; its author is a reference into the same page.
struct FeedTipDTO {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::optional<Foundation::Date> publishedAt{};
    // Not optional, unlike FeedRecipeDTO::user, so a default-built tip already holds a reference
    // object that names no real author.
    FeedItemExtraDTO user{};
    // The main description is separate from the list below, and nothing here keeps the two in
    // step; the same holds for coverImage and images.
    std::optional<std::string> mainDescription{};
    std::vector<std::string> descriptions{};
    std::optional<ImageDTO> coverImage{};
    std::vector<ImageDTO> images{};

    friend bool operator==(const FeedTipDTO&, const FeedTipDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedTipDTO::id), Foundation::key("title", &FeedTipDTO::title),
        Foundation::key("published_at", &FeedTipDTO::publishedAt), Foundation::key("user", &FeedTipDTO::user),
        Foundation::key("main_description", &FeedTipDTO::mainDescription),
        Foundation::key("descriptions", &FeedTipDTO::descriptions),
        Foundation::key("cover_image", &FeedTipDTO::coverImage), Foundation::key("images", &FeedTipDTO::images));
};

} // namespace Endpointry
