/*
 * Declares the mapping from a single-perk result to the PerkResponse entity.
 */
#pragma once

#include "Outside/Endpointry/DTOs/PerkResultDTO.hpp"
#include "Outside/Entityset/PerkResponse.hpp"

namespace TesselAppBase {

struct PerkResponseMapper {
    static Entityset::PerkResponse toEntity(const Endpointry::PerkResultDTO &dto);
};

} // namespace TesselAppBase
