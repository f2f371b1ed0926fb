#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// An ingredient line of a recipe side-loaded with a feed page: no combined line, no links.
struct FeedIngredientDTO {
    std::int64_t id = 0;
    std::optional<std::string> name{};
    std::optional<std::string> quantity{};
    bool isHeadline = false;

    friend bool operator==(const FeedIngredientDTO&, const FeedIngredientDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &FeedIngredientDTO::id), Foundation::key("name", &FeedIngredientDTO::name),
        Foundation::key("quantity", &FeedIngredientDTO::quantity),
        Foundation::key("is_headline", &FeedIngredientDTO::isHeadline));
};

} // namespace Endpointry
