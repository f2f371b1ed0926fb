#pragma once

#include "Outside/Endpointry/DTOs/TipResultDTO.hpp"
#include "Outside/Entityset/TipResponse.hpp"

namespace TesselAppBase {

// The answer for one tip: its tip through TipMapper. Never fails.
struct TipResponseMapper {
    TipResponseMapper() = delete;

    static Entityset::TipResponse toEntity(const Endpointry::TipResultDTO& dto);
};

} // namespace TesselAppBase
