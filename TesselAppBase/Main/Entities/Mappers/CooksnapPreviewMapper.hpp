#pragma once

#include "Outside/Endpointry/DTOs/CooksnapPreviewDTO.hpp"
#include "Outside/Entityset/CooksnapPreview.hpp"

namespace TesselAppBase {

// The cooksnaps a recipe carries. Unlike a full cooksnap's, the author is a feed user.
struct CooksnapPreviewMapper {
    CooksnapPreviewMapper() = delete;

    static Entityset::CooksnapPreview toEntity(const Endpointry::CooksnapPreviewDTO& dto);
};

} // namespace TesselAppBase
