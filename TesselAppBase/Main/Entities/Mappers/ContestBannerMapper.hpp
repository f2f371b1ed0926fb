#pragma once

#include "Outside/Endpointry/DTOs/ContestBannerDTO.hpp"
#include "Outside/Entityset/ContestBanner.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

// Viewport and state pass through as their raw texts; a banner always has its picture.
struct ContestBannerMapper {
    ContestBannerMapper() = delete;

    static Entityset::ContestBanner toEntity(const Endpointry::ContestBannerDTO& dto) {
        return Entityset::ContestBanner{
            .viewport = dto.viewport.rawValue(),
            .state = Entityset::ContestState(dto.state.rawValue()),
            .image = ImageMapper::toEntity(dto.image),
        };
    }
};

} // namespace TesselAppBase
