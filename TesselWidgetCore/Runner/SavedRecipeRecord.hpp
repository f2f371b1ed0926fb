#pragma once

#include "Outside/Entityset/Bookmark.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace WidgetRunner {

// One saved recipe as the runner's store folder lists it in "recently-saved-recipes.json":
// {"id": 1, "href": "https://...", "image_url": "https://..."}. A URL that starts with "/" is on
// the API host given to the runner.
struct SavedRecipeRecord {
    std::int64_t id = 0;
    std::string href{};
    std::optional<std::string> imageUrl{};

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &SavedRecipeRecord::id), Foundation::key("href", &SavedRecipeRecord::href),
                               Foundation::key("image_url", &SavedRecipeRecord::imageUrl));

    // The bookmark of the record; throws std::runtime_error for a link that is not a URL.
    Entityset::Bookmark bookmark(std::string_view apiBaseURL) const;
};

} // namespace WidgetRunner
