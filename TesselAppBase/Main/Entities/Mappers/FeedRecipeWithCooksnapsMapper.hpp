#pragma once

#include "Outside/Endpointry/DTOs/FeedRecipeWithCooksnapsDTO.hpp"
#include "Outside/Entityset/FeedRecipeWithCooksnaps.hpp"

namespace TesselAppBase {

// A recipe with its cooksnaps. The count is the API's, whatever the length of the list.
struct FeedRecipeWithCooksnapsMapper {
    FeedRecipeWithCooksnapsMapper() = delete;

    static Entityset::FeedRecipeWithCooksnaps toEntity(const Endpointry::FeedRecipeWithCooksnapsDTO& dto);
};

} // namespace TesselAppBase
