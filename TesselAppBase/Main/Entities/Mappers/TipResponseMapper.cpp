/*
 * Wraps the mapped tip in a response and leaves all field rules to TipMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/TipResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

namespace TesselAppBase {

Entityset::TipResponse TipResponseMapper::toEntity(const Endpointry::TipResultDTO& dto) {
    return Entityset::TipResponse{TipMapper::toEntity(dto.result)};
}

} // namespace TesselAppBase
