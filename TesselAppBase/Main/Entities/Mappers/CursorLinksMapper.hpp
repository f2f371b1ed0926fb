#pragma once

#include "Outside/Endpointry/DTOs/FeedLinkDTO.hpp"
#include "Outside/Endpointry/DTOs/LinkDTO.hpp"
#include "Outside/Entityset/CursorLinks.hpp"

namespace TesselAppBase {

// Only the next page is kept; a present next entry gives a present link even without an address.
struct CursorLinksMapper {
    CursorLinksMapper() = delete;

    static Entityset::CursorLinks toEntity(const Endpointry::FeedLinkDTO& dto) {
        if (!dto.next) return Entityset::CursorLinks{.next = std::nullopt};
        return Entityset::CursorLinks{.next = Entityset::CursorLink{.href = dto.next->href}};
    }

    static Entityset::CursorLinks toEntity(const Endpointry::LinkDTO& dto) {
        if (!dto.next) return Entityset::CursorLinks{.next = std::nullopt};
        return Entityset::CursorLinks{.next = Entityset::CursorLink{.href = dto.next->href}};
    }
};

} // namespace TesselAppBase
