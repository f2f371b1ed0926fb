#pragma once

#include "Outside/Endpointry/DTOs/CooksnapsResultDTO.hpp"
#include "Outside/Entityset/PagedLatestCooksnaps.hpp"

namespace TesselAppBase {

// Cursor pages of cooksnaps, with the same extra and failure rule as the comment pages.
struct PagedLatestCooksnapsMapper {
    PagedLatestCooksnapsMapper() = delete;

    static Entityset::PagedLatestCooksnaps toEntity(const Endpointry::CooksnapsResultDTO& dto);

private:
    static Entityset::PagedLatestCooksnaps::Extra extra(const Endpointry::CooksnapsResultDTO::Extra& dto);
};

} // namespace TesselAppBase
