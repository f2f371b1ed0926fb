#include "TesselAppBase/Main/Entities/Mappers/FeedTipCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"

namespace TesselAppBase {

Entityset::FeedTipsCollection FeedTipsCollectionMapper::toEntity(const Endpointry::FeedTipsCollectionDTO& dto) {
    std::vector<Entityset::FeedTip> elements;
    elements.reserve(dto.tips.size());
    for (const auto& element : dto.tips) elements.push_back(FeedTipMapper::toEntity(element));
    return Entityset::FeedTipsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .tips = std::move(elements),
    };
}

} // namespace TesselAppBase
