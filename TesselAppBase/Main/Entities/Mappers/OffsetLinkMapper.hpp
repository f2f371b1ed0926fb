#pragma once

#include "Outside/Endpointry/DTOs/LinkPageDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationLinkDTO.hpp"
#include "Outside/Entityset/OffsetLink.hpp"

namespace TesselAppBase {

// Address and page number copied as they are; the number is never read from the address.
struct OffsetLinkMapper {
    OffsetLinkMapper() = delete;

    static Entityset::OffsetLink toEntity(const Endpointry::OffsetPaginationLinkDTO& dto) {
        return Entityset::OffsetLink{.href = dto.href, .pageLink = dto.page};
    }

    static Entityset::OffsetLink toEntity(const Endpointry::LinkPageDTO& dto) {
        return Entityset::OffsetLink{.href = dto.href, .pageLink = dto.page};
    }
};

} // namespace TesselAppBase
