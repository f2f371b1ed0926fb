/*
 * Turns a tips result into an entity page, with TipMapper for the list and
 * PagableByOffsetExtraMapper for the total count and the links.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedTipsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedTips PagedTipsMapper::toEntity(const Endpointry::TipsResultDTO& dto) {
    // A local, so that it can be moved into the page.
    auto tips = detail::mapList<TipMapper>(dto.result);
    return Entityset::PagedTips{.values = std::move(tips), .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
