#pragma once

#include "Outside/Entityset/CooksnapPreview.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A recipe shown with its latest cooksnaps and how many it has in all.
struct RecipeWithCooksnaps {
    std::int64_t id = 0;
    std::optional<std::string> title{};
    std::vector<CooksnapPreview> cooksnaps{};
    std::int64_t cooksnapsCount = 0;
    UserThumbnail user{};
    std::optional<Image> image{};

    friend bool operator==(const RecipeWithCooksnaps&, const RecipeWithCooksnaps&) = default;
};

} // namespace Entityset
