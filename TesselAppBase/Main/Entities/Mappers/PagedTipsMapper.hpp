#pragma once

#include "Outside/Endpointry/DTOs/TipsResultDTO.hpp"
#include "Outside/Entityset/PagedTips.hpp"

namespace TesselAppBase {

// The page of cooking tips, in the API's order; the extra is always set. Never fails.
struct PagedTipsMapper {
    PagedTipsMapper() = delete;

    static Entityset::PagedTips toEntity(const Endpointry::TipsResultDTO& dto);
};

} // namespace TesselAppBase
