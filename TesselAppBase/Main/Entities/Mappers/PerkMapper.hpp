/*
 * Declares the mapping from a perk DTO to the full Perk.
 */
#pragma once

#include "Outside/Endpointry/DTOs/PerkDTO.hpp"
#include "Outside/Entityset/Perk.hpp"

namespace TesselAppBase {

struct PerkMapper {
    static Entityset::Perk toEntity(const Endpointry::PerkDTO &dto);
};

} // namespace TesselAppBase
