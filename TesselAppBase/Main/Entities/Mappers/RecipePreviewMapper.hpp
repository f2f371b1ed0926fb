#pragma once

#include "Outside/Endpointry/DTOs/RecipePreviewDTO.hpp"
#include "Outside/Entityset/RecipePreview.hpp"

namespace TesselAppBase {

// The bare preview: title and offsets pass through, absent ones stay absent.
struct RecipePreviewMapper {
    RecipePreviewMapper() = delete;

    static Entityset::RecipePreview toEntity(const Endpointry::RecipePreviewDTO& dto);
};

} // namespace TesselAppBase
