#pragma once

#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedRecipePreview.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// Recipe previews of a cooks carousel. The author only when the page carries them as a user: no
// placeholder here. A missing title or story becomes the empty text.
struct FeedRecipePreviewMapper {
    FeedRecipePreviewMapper() = delete;

    static Entityset::FeedRecipePreview toEntity(const Endpointry::FeedRecipeDTO& dto,
                                 const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static Entityset::FeedRecipePreview toEntity(const Endpointry::FeedRecipeDTO& dto, FeedSideLoadedData& data);
};

} // namespace TesselAppBase
