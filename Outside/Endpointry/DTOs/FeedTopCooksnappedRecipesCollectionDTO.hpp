#pragma once

#include "Outside/Endpointry/DTOs/FeedRecipeWithCooksnapsDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <string>
#include <vector>

namespace Endpointry {

// A feed collection of the most cooksnapped recipes.
// Its own reference is the object's own "id" and "type".
struct FeedTopCooksnappedRecipesCollectionDTO {
    FeedItemExtraDTO reference{};
    std::string title{};
    std::vector<FeedRecipeWithCooksnapsDTO> recipes{};
    std::string subtitle{};

    friend bool operator==(const FeedTopCooksnappedRecipesCollectionDTO&, const FeedTopCooksnappedRecipesCollectionDTO&) = default;

    // Keys "id", "type", "title", "recipes", "subtitle".
    static FeedTopCooksnappedRecipesCollectionDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
