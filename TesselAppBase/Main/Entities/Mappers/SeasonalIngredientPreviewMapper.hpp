#pragma once

#include "Outside/Endpointry/DTOs/SeasonalIngredientPreviewDTO.hpp"
#include "Outside/Entityset/SeasonalIngredientPreview.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

// The ingredient always comes with its picture, so the model's image is always set.
struct SeasonalIngredientPreviewMapper {
    SeasonalIngredientPreviewMapper() = delete;

    static Entityset::SeasonalIngredientPreview toEntity(const Endpointry::SeasonalIngredientPreviewDTO& dto) {
        return Entityset::SeasonalIngredientPreview{
            .id = dto.id, .name = dto.name, .image = ImageMapper::toEntity(dto.image)};
    }
};

} // namespace TesselAppBase
