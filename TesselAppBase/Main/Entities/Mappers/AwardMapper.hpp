/*
 * Builds an award from the server's record, copying the texts and handing the optional image to
 * ImageMapper.
 */
#pragma once

#include "Outside/Endpointry/DTOs/AwardDTO.hpp"
#include "Outside/Entityset/Award.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

struct AwardMapper {
    // The mapper has no state and is used through its static function alone, so no instance can be
    // made.
    AwardMapper() = delete;

    static Entityset::Award toEntity(const Endpointry::AwardDTO& dto) {
        return Entityset::Award{
            .name = dto.name,
            .description = dto.description,
            .image = detail::mapOptional<ImageMapper>(dto.image),
        };
    }
};

} // namespace TesselAppBase
