#pragma once

#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"
#include "Outside/Entityset/FeedRecipe.hpp"

namespace TesselAppBase {

// A side-loaded recipe with its already resolved author. A missing title becomes the empty
// text, a missing view count 0; the lists are always present. Passes on the reaction-count
// mapper's throw.
struct FeedRecipeMapper {
    FeedRecipeMapper() = delete;

    static Entityset::FeedRecipe toEntity(const Endpointry::FeedRecipeDTO& dto, const Entityset::FeedUser& user);
};

} // namespace TesselAppBase
