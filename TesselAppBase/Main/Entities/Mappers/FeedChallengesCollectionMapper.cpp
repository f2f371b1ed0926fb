#include "TesselAppBase/Main/Entities/Mappers/FeedChallengesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"

namespace TesselAppBase {

Entityset::FeedChallengesCollection FeedChallengesCollectionMapper::toEntity(const Endpointry::FeedChallengesCollectionDTO& dto) {
    std::vector<Entityset::Contest> elements;
    elements.reserve(dto.challenges.size());
    for (const auto& element : dto.challenges) elements.push_back(ContestMapper::toEntity(element));
    return Entityset::FeedChallengesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .challenges = std::move(elements),
    };
}

} // namespace TesselAppBase
