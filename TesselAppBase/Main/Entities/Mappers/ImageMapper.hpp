#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Entityset/Image.hpp"

namespace TesselAppBase {

// The one mapping of API images, used by every mapper that meets an ImageDTO.
struct ImageMapper {
    ImageMapper() = delete;

    // Identifier and URL unchanged; a mapped image never has a query.
    static Entityset::Image toEntity(const Endpointry::ImageDTO& dto) {
        return Entityset::Image{.id = dto.id, .url = dto.url, .urlQuery = std::nullopt};
    }
};

} // namespace TesselAppBase
