/*
 * Maps both DTO forms of pagination links to one entity, sending each present link through
 * OffsetLinkMapper.
 */
#pragma once

#include "Outside/Endpointry/DTOs/LinkDTO.hpp"
#include "Outside/Endpointry/DTOs/OffsetPaginationLinksDTO.hpp"
#include "Outside/Entityset/OffsetLinks.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinkMapper.hpp"

#include <optional>

namespace TesselAppBase {

// The previous and next links; the API never sends the first and last ones, so they stay absent.
struct OffsetLinksMapper {
    OffsetLinksMapper() = delete;

    // Prev and next are independent: a page with only a next link gives an absent prev and a
    // mapped next.
    static Entityset::OffsetLinks toEntity(const Endpointry::OffsetPaginationLinksDTO& dto) {
        return Entityset::OffsetLinks{
            .first = std::nullopt, .prev = link(dto.prev), .next = link(dto.next), .last = std::nullopt};
    }

    static Entityset::OffsetLinks toEntity(const Endpointry::LinkDTO& dto) {
        return Entityset::OffsetLinks{
            .first = std::nullopt, .prev = link(dto.prev), .next = link(dto.next), .last = std::nullopt};
    }

private:
    // A template because the two forms hold different link DTOs; the entry's type picks the
    // OffsetLinkMapper overload. An absent entry stays absent and never becomes a link with an
    // empty address.
    template <class Entry>
    static std::optional<Entityset::OffsetLink> link(const std::optional<Entry>& entry) {
        if (!entry) return std::nullopt;
        return OffsetLinkMapper::toEntity(*entry);
    }
};

} // namespace TesselAppBase
