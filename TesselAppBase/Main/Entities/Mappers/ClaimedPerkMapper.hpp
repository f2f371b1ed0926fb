#pragma once

#include "Outside/Endpointry/DTOs/ClaimedPerkDTO.hpp"
#include "Outside/Entityset/ClaimedPerk.hpp"

namespace TesselAppBase {

// Every field copied; the partner image and the scarcity label through their own mappers.
struct ClaimedPerkMapper {
    static Entityset::ClaimedPerk toEntity(const Endpointry::ClaimedPerkDTO& dto);
};

} // namespace TesselAppBase
