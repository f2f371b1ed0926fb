#pragma once

#include "Outside/Endpointry/DTOs/AwardDTO.hpp"
#include "Outside/Entityset/Award.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

struct AwardMapper {
    AwardMapper() = delete;

    static Entityset::Award toEntity(const Endpointry::AwardDTO& dto) {
        return Entityset::Award{
            .name = dto.name,
            .description = dto.description,
            .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        };
    }
};

} // namespace TesselAppBase
