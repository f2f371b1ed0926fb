#pragma once

#include "Outside/Endpointry/DTOs/ScarcityLabelDTO.hpp"
#include "Outside/Entityset/ScarcityLabel.hpp"

namespace TesselAppBase {

// Every transfer label maps, to the label with the same text.
struct ScarcityLabelMapper {
    static Entityset::ScarcityLabel toEntity(const Endpointry::ScarcityLabelDTO &dto) {
        return Entityset::ScarcityLabel(dto.rawValue());
    }
};

} // namespace TesselAppBase
