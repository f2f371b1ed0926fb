#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/AwardMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ContestBannerMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithAuthorPreviewMapper.hpp"

#include <vector>

namespace TesselAppBase {

namespace {

template <class Mapper, class DTO>
auto mapAll(const std::vector<DTO>& dtos) {
    std::vector<decltype(Mapper::toEntity(dtos.front()))> models;
    models.reserve(dtos.size());
    for (const auto& dto : dtos) models.push_back(Mapper::toEntity(dto));
    return models;
}

} // namespace

Entityset::Contest ContestMapper::toEntity(const Endpointry::ContestDTO& dto) {
    return Entityset::Contest{
        .id = dto.id,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .name = dto.name,
        .topic = dto.topic,
        .description = dto.description,
        .rules = dto.rules,
        .state = Entityset::ContestState(dto.state.rawValue()),
        .openedAt = dto.openedAt,
        .closedAt = dto.closedAt,
        .hashtag = dto.hashtag,
        .awards = mapAll<AwardMapper>(dto.awards),
        .banners = mapAll<ContestBannerMapper>(dto.banners),
        .webViewUrl = dto.webViewUrl,
        .entriesCount = dto.entriesCount,
        .userEntryStatus = dto.userEntryStatus
                               ? std::optional(Entityset::Contest::UserEntryStatus(dto.userEntryStatus->rawValue()))
                               : std::nullopt,
        .latestRecipes = mapAll<RecipeWithAuthorPreviewMapper>(dto.latestRecipes),
    };
}

} // namespace TesselAppBase
