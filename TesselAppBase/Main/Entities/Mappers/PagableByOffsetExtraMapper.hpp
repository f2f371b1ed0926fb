#pragma once

#include "Outside/Endpointry/DTOs/OffsetPaginationExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationWithTranslatedRecipesExtraDTO.hpp"
#include "Outside/Entityset/PagableByOffsetExtra.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinksMapper.hpp"

namespace TesselAppBase {

// The extra of every offset page. The links are always present, even with no neighbour at all.
struct PagableByOffsetExtraMapper {
    PagableByOffsetExtraMapper() = delete;

    static Entityset::PagableByOffsetExtra toEntity(const Endpointry::OffsetPaginationExtraDTO& dto) {
        return Entityset::PagableByOffsetExtra{.totalCount = dto.totalCount,
                                               .links = OffsetLinksMapper::toEntity(dto.links)};
    }

    // The translations are not part of the paging and are dropped.
    static Entityset::PagableByOffsetExtra
    toEntity(const Endpointry::OffsetPaginationWithTranslatedRecipesExtraDTO& dto) {
        return toEntity(dto.pagination);
    }
};

} // namespace TesselAppBase
