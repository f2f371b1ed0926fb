/*
 * Groups a recipe and its author with previews of cooksnaps, as an entry of the top cooksnapped
 * recipes collection.
 */
#pragma once

#include "Outside/Entityset/CooksnapPreview.hpp"
#include "Outside/Entityset/FeedUser.hpp"
#include "Outside/Entityset/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A recipe with cooksnaps made from it.
struct FeedRecipeWithCooksnaps {
    std::int64_t id = 0;
    std::string title{};
    std::optional<Image> image{};
    FeedUser user{};
    // Stored on its own and not derived from the list below, so the two may differ.
    std::int64_t cooksnapsCount = 0;
    std::vector<CooksnapPreview> cooksnaps{};

    friend bool operator==(const FeedRecipeWithCooksnaps&, const FeedRecipeWithCooksnaps&) = default;
};

} // namespace Entityset
