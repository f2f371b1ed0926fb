#include "TesselAppBase/Main/Entities/Mappers/PagedLatestCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CursorPageExtraMapping.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedLatestCooksnaps PagedLatestCooksnapsMapper::toEntity(const Endpointry::CooksnapsResultDTO& dto) {
    std::vector<Entityset::Cooksnap> values;
    values.reserve(dto.result.size());
    for (const auto& item : dto.result) values.push_back(CooksnapMapper::toEntity(item));
    return Entityset::PagedLatestCooksnaps{.values = std::move(values), .extra = extra(dto.extra)};
}

Entityset::PagedLatestCooksnaps::Extra
PagedLatestCooksnapsMapper::extra(const Endpointry::CooksnapsResultDTO::Extra& dto) {
    return mapperDetail::cursorPageExtra<Entityset::PagedLatestCooksnaps::Extra>(dto);
}

} // namespace TesselAppBase
