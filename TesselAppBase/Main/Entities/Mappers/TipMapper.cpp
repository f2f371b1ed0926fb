#include "TesselAppBase/Main/Entities/Mappers/TipMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/VideoMapper.hpp"

#include <vector>

namespace TesselAppBase {

// Both transfer objects carry the same six values under the same names.
template <class DTO>
Entityset::Tip TipMapper::tip(const DTO& dto) {
    std::vector<Entityset::Tip::Section> sections;
    sections.reserve(dto.sections.size());
    for (const auto& item : dto.sections)
        sections.push_back(section(item));
    return Entityset::Tip{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .sections = std::move(sections),
        .user = UserMapper::toEntity(dto.user),
        .publishedAt = dto.publishedAt,
        .coverImage = dto.coverImage ? std::optional(ImageMapper::toEntity(*dto.coverImage)) : std::nullopt,
    };
}

Entityset::Tip TipMapper::toEntity(const Endpointry::TipDTO& dto) { return tip(dto); }

Entityset::Tip TipMapper::toEntity(const Endpointry::InboxItemTipDTO& dto) { return tip(dto); }

Entityset::Tip::Section TipMapper::section(const Endpointry::TipSectionDTO& dto) {
    return Entityset::Tip::Section{
        .id = dto.id,
        .description = dto.description.value_or(std::string()),
        .media = dto.mediaType ? std::optional(mediaType(*dto.mediaType)) : std::nullopt,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .video = dto.video ? std::optional(VideoMapper::toEntity(*dto.video)) : std::nullopt,
    };
}

Entityset::Tip::Section::MediaType TipMapper::mediaType(const Endpointry::TipSectionDTO::MediaType& dto) {
    return Entityset::Tip::Section::MediaType(dto.rawValue());
}

} // namespace TesselAppBase
