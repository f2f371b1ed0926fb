/*
 * Maps tips from two unrelated-looking sources through one shared template, so that both give the
 * same entity. Each public overload only picks the template's type; the template maps the
 * sections, the author and the cover image.
 */
#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/VideoMapper.hpp"

#include <vector>

namespace TesselAppBase {

// Both transfer objects carry the same six values under the same names.
template <class DTO>
Entityset::Tip TipMapper::tip(const DTO& dto) {
    // The section function is passed as an argument because it is a private helper here, not a
    // mapper type with its own toEntity.
    auto sections = detail::mapList(dto.sections, section);
    return Entityset::Tip{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .sections = std::move(sections),
        .user = UserMapper::toEntity(dto.user),
        .publishedAt = dto.publishedAt,
        .coverImage = detail::mapOptional<ImageMapper>(dto.coverImage),
    };
}

// The template's body lives in this source file, so overloads that use it must be defined here as
// well; an inline one in the header would not link elsewhere.
Entityset::Tip TipMapper::toEntity(const Endpointry::TipDTO& dto) { return tip(dto); }

Entityset::Tip TipMapper::toEntity(const Endpointry::InboxItemTipDTO& dto) { return tip(dto); }

Entityset::Tip::Section TipMapper::section(const Endpointry::TipSectionDTO& dto) {
    return Entityset::Tip::Section{
        .id = dto.id,
        .description = dto.description.value_or(std::string()),
        .media = detail::mapOptional(dto.mediaType, mediaType),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .video = detail::mapOptional<VideoMapper>(dto.video),
    };
}

Entityset::Tip::Section::MediaType TipMapper::mediaType(const Endpointry::TipSectionDTO::MediaType& dto) {
    return Entityset::Tip::Section::MediaType(dto.rawValue());
}

} // namespace TesselAppBase
