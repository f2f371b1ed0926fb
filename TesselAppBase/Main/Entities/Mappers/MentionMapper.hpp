/*
 * Copies a mention's two identifiers into its entity unchanged; nothing is looked up, defaulted or
 * checked.
 */
#pragma once

#include "Outside/Endpointry/DTOs/MentionDTO.hpp"
#include "Outside/Entityset/Mention.hpp"

namespace TesselAppBase {

struct MentionMapper {
    MentionMapper() = delete;

    static Entityset::Mention toEntity(const Endpointry::MentionDTO& dto) {
        return Entityset::Mention{.id = dto.id, .kitovaId = dto.kitovaId};
    }
};

} // namespace TesselAppBase
