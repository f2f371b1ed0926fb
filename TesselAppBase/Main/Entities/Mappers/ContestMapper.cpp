/*
 * Assembles a contest in one expression, with its awards, banners and latest recipes mapped
 * element by element through their own mappers and its plain fields copied.
 */
#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/AwardMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestBannerMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithAuthorPreviewMapper.hpp"

#include <vector>

namespace TesselAppBase {

Entityset::Contest ContestMapper::toEntity(const Endpointry::ContestDTO& dto) {
    // The state is constructed directly from its raw text, not looked up with fromRawValue, so
    // there is no unknown case to give a default for; ContestBannerMapper builds a banner's state
    // the same way. The entry status is wrapped likewise, but only when present, so an absent
    // status stays absent.
    return Entityset::Contest{
        .id = dto.id,
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .name = dto.name,
        .topic = dto.topic,
        .description = dto.description,
        .rules = dto.rules,
        .state = Entityset::ContestState(dto.state.rawValue()),
        .openedAt = dto.openedAt,
        .closedAt = dto.closedAt,
        .hashtag = dto.hashtag,
        .awards = detail::mapList<AwardMapper>(dto.awards),
        .banners = detail::mapList<ContestBannerMapper>(dto.banners),
        .webViewUrl = dto.webViewUrl,
        .entriesCount = dto.entriesCount,
        .userEntryStatus = detail::mapOptional(
            dto.userEntryStatus, [](const auto& status) { return Entityset::Contest::UserEntryStatus(status.rawValue()); }),
        .latestRecipes = detail::mapList<RecipeWithAuthorPreviewMapper>(dto.latestRecipes),
    };
}

} // namespace TesselAppBase
