/*
 * Copies a reaction's identifier and emoji into its entity; it looks nothing up and needs no
 * index.
 */
#pragma once

#include "Outside/Endpointry/DTOs/FeedReactionDTO.hpp"
#include "Outside/Entityset/FeedReaction.hpp"

namespace TesselAppBase {

struct FeedReactionMapper {
    FeedReactionMapper() = delete;

    static Entityset::FeedReaction toEntity(const Endpointry::FeedReactionDTO& dto) {
        return Entityset::FeedReaction{.id = dto.id, .emoji = dto.emoji};
    }
};

} // namespace TesselAppBase
