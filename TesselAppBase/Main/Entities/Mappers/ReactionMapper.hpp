#pragma once

#include "Outside/Endpointry/DTOs/ReactionDTO.hpp"
#include "Outside/Entityset/Reaction.hpp"

namespace TesselAppBase {

// Reactions. One on a kind of item the app does not know is refused with
// DTOMapperError::invalidReactionMessage before anything else is mapped.
struct ReactionMapper {
    ReactionMapper() = delete;

    static Entityset::Reaction toEntity(const Endpointry::ReactionDTO &dto);
};

} // namespace TesselAppBase
