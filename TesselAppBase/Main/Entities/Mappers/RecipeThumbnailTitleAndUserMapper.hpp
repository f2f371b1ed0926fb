#pragma once

#include "Outside/Endpointry/DTOs/RecipeAndAuthorPreviewDTO.hpp"
#include "Outside/Entityset/RecipeThumbnailTitleAndUser.hpp"

namespace TesselAppBase {

// A preview with its author and picture crop; a missing title becomes the empty text.
struct RecipeThumbnailTitleAndUserMapper {
    RecipeThumbnailTitleAndUserMapper() = delete;

    static Entityset::RecipeThumbnailTitleAndUser toEntity(const Endpointry::RecipeAndAuthorPreviewDTO& dto);
};

} // namespace TesselAppBase
