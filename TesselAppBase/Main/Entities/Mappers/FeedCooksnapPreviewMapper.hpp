#pragma once

#include "Outside/Endpointry/DTOs/FeedCommentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedCooksnapPreview.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// A cook's cooksnap with the page's first side-loaded recipe, whichever it is: the API sends
// the recipe of a cook's cooksnaps that way. No value when the page holds no recipe.
struct FeedCooksnapPreviewMapper {
    FeedCooksnapPreviewMapper() = delete;

    static std::optional<Entityset::FeedCooksnapPreview> toEntity(const Endpointry::FeedCommentDTO& dto,
                                 const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static std::optional<Entityset::FeedCooksnapPreview> toEntity(const Endpointry::FeedCommentDTO& dto, FeedSideLoadedData& data);
};

} // namespace TesselAppBase
