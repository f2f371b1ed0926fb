#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/Recipe.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Entityset {

// A recipe the user saved. `cooksnapComments` is absent when the source did not carry them and
// empty when it carried none.
struct Bookmark {
    std::optional<std::int64_t> id{};
    std::optional<Recipe> recipe{};
    std::optional<Foundation::Date> visitedAt{};
    std::optional<std::vector<Comment>> cooksnapComments{};

    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

} // namespace Entityset
