#include "TesselAppBase/Main/Entities/Mappers/PagedTipsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedTips PagedTipsMapper::toEntity(const Endpointry::TipsResultDTO& dto) {
    std::vector<Entityset::Tip> tips;
    tips.reserve(dto.result.size());
    for (const auto& tip : dto.result) tips.push_back(TipMapper::toEntity(tip));
    return Entityset::PagedTips{.values = std::move(tips), .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
