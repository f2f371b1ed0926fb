#pragma once

#include "Outside/Endpointry/DTOs/ReactionCountDTO.hpp"
#include "Outside/Entityset/ReactionCount.hpp"

namespace TesselAppBase {

// Reaction counts. A count without an emoji, or on a kind of item the app does not know, is
// refused with DTOMapperError::invalidReactionCountMessage.
struct ReactionCountMapper {
    ReactionCountMapper() = delete;

    static Entityset::ReactionCount toEntity(const Endpointry::ReactionCountDTO &dto);
};

} // namespace TesselAppBase
