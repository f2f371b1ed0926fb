/*
 * Holds an ingredient's identifier, name and optional picture as one comparable value, together
 * with the keys the coders use. The picture may be absent, while a name that was not set is empty
 * text.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Entityset {

// An ingredient in season, with its picture.
struct SeasonalIngredientPreview {
    std::int64_t id = 0;
    std::string name{};
    std::optional<Image> image{};

    friend bool operator==(const SeasonalIngredientPreview&, const SeasonalIngredientPreview&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &SeasonalIngredientPreview::id),
                               Foundation::key("name", &SeasonalIngredientPreview::name),
                               Foundation::key("image", &SeasonalIngredientPreview::image));
};

} // namespace Entityset
