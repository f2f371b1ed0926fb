/*
 * Declares the mapping from a perk preview DTO to the PerkPreview entity.
 */
#pragma once

#include "Outside/Endpointry/DTOs/PerkPreviewDTO.hpp"
#include "Outside/Entityset/PerkPreview.hpp"

namespace TesselAppBase {

struct PerkPreviewMapper {
    static Entityset::PerkPreview toEntity(const Endpointry::PerkPreviewDTO &dto);
};

} // namespace TesselAppBase
