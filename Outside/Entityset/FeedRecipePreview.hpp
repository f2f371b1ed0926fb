#pragma once

#include "Outside/Entityset/FeedUser.hpp"
#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/Ingredient.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// The short form of a recipe in a cooks carousel; its author only when the page carries them.
struct FeedRecipePreview {
    std::int64_t id = 0;
    std::optional<Image> image{};
    std::optional<FeedUser> user{};
    std::string title{};
    std::optional<std::string> story{};
    std::vector<Ingredient> ingredients{};

    friend bool operator==(const FeedRecipePreview&, const FeedRecipePreview&) = default;
};

} // namespace Entityset
