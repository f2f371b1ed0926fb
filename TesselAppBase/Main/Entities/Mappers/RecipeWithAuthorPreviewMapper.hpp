#pragma once

#include "Outside/Endpointry/DTOs/RecipeAndAuthorPreviewDTO.hpp"
#include "Outside/Entityset/RecipeWithAuthorPreview.hpp"

namespace TesselAppBase {

// A preview with its author; a missing title becomes the empty text, the offsets are dropped.
struct RecipeWithAuthorPreviewMapper {
    RecipeWithAuthorPreviewMapper() = delete;

    static Entityset::RecipeWithAuthorPreview toEntity(const Endpointry::RecipeAndAuthorPreviewDTO& dto);
};

} // namespace TesselAppBase
