#pragma once

#include "Outside/Endpointry/DTOs/EligibleRecipesResultDTO.hpp"
#include "Outside/Entityset/PagedRecipePreview.hpp"

namespace TesselAppBase {

// The page of recipes eligible for a challenge, in the API's order; the extra is always set.
struct PagedRecipePreviewMapper {
    PagedRecipePreviewMapper() = delete;

    static Entityset::PagedRecipePreview toEntity(const Endpointry::EligibleRecipesResultDTO& dto);
};

} // namespace TesselAppBase
