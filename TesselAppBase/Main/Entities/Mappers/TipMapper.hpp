#pragma once

#include "Outside/Endpointry/DTOs/InboxItemTipDTO.hpp"
#include "Outside/Endpointry/DTOs/TipDTO.hpp"
#include "Outside/Endpointry/DTOs/TipSectionDTO.hpp"
#include "Outside/Entityset/Tip.hpp"

namespace TesselAppBase {

// Cooking tips. A missing title or section text becomes the empty text; sections keep their
// order, and a section's media type, image and video are mapped independently.
struct TipMapper {
    TipMapper() = delete;

    static Entityset::Tip toEntity(const Endpointry::TipDTO& dto);
    // The same tip as carried by an inbox item.
    static Entityset::Tip toEntity(const Endpointry::InboxItemTipDTO& dto);

private:
    static Entityset::Tip::Section section(const Endpointry::TipSectionDTO& dto);
    // Through the raw text only: every text is kept.
    static Entityset::Tip::Section::MediaType mediaType(const Endpointry::TipSectionDTO::MediaType& dto);

    template <class DTO>
    static Entityset::Tip tip(const DTO& dto);
};

} // namespace TesselAppBase
