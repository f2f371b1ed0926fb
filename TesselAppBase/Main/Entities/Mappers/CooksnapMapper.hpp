#pragma once

#include "Outside/Endpointry/DTOs/CooksnapDTO.hpp"
#include "Outside/Endpointry/DTOs/CooksnapResultDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemCooksnapDTO.hpp"
#include "Outside/Entityset/Cooksnap.hpp"

namespace TesselAppBase {

// Full cooksnaps; the author is a user thumbnail. A missing body becomes the empty text.
struct CooksnapMapper {
    CooksnapMapper() = delete;

    static Entityset::Cooksnap toEntity(const Endpointry::CooksnapDTO& dto);
    // Exactly as the cooksnap it carries would map.
    static Entityset::Cooksnap toEntity(const Endpointry::InboxItemCooksnapDTO& dto) {
        return toEntity(static_cast<const Endpointry::CooksnapDTO&>(dto));
    }
    static Entityset::Cooksnap toEntity(const Endpointry::CooksnapResultDTO& dto) { return toEntity(dto.result); }
};

} // namespace TesselAppBase
