/*
 * Copies a keyword's id and name unchanged, with no check on either; the deleted constructor
 * leaves the static toEntity as the only use.
 */
#pragma once

#include "Outside/Endpointry/DTOs/SearchCategoryKeywordDTO.hpp"
#include "Outside/Entityset/SearchCategoryKeyword.hpp"

namespace TesselAppBase {

struct SearchCategoryKeywordMapper {
    SearchCategoryKeywordMapper() = delete;

    static Entityset::SearchCategoryKeyword toEntity(const Endpointry::SearchCategoryKeywordDTO& dto) {
        return Entityset::SearchCategoryKeyword{.id = dto.id, .name = dto.name};
    }
};

} // namespace TesselAppBase
