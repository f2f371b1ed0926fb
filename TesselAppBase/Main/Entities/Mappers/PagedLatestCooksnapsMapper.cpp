/*
 * Turns a cooksnaps result into a cursor page: CooksnapMapper maps the list, then extra() maps the
 * paging data.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedLatestCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/CursorPageExtraMapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedLatestCooksnaps PagedLatestCooksnapsMapper::toEntity(const Endpointry::CooksnapsResultDTO& dto) {
    auto values = detail::mapList<CooksnapMapper>(dto.result);
    return Entityset::PagedLatestCooksnaps{.values = std::move(values), .extra = extra(dto.extra)};
}

// Only names the target type; the field mapping is in the cursorPageExtra template shared with the
// comment pages, so a change there affects both.
Entityset::PagedLatestCooksnaps::Extra
PagedLatestCooksnapsMapper::extra(const Endpointry::CooksnapsResultDTO::Extra& dto) {
    return detail::cursorPageExtra<Entityset::PagedLatestCooksnaps::Extra>(dto);
}

} // namespace TesselAppBase
