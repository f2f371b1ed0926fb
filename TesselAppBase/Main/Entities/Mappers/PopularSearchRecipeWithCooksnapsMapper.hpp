#pragma once

#include "Outside/Endpointry/DTOs/PopularSearchRecipeWithCooksnapsDTO.hpp"
#include "Outside/Entityset/PopularSearchRecipeWithCooksnaps.hpp"

namespace TesselAppBase {

// The popular cooksnap previews of one recipe of a search page: every preview, in the API's
// order. Never fails.
struct PopularSearchRecipeWithCooksnapsMapper {
    PopularSearchRecipeWithCooksnapsMapper() = delete;

    static Entityset::PopularSearchRecipeWithCooksnaps
    toEntity(const Endpointry::PopularSearchRecipeWithCooksnapsDTO& dto);
};

} // namespace TesselAppBase
