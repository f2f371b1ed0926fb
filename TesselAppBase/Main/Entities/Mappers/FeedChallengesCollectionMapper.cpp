/*
 * Maps a collection of challenges, each through ContestMapper, under the collection's own title.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedChallengesCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ContestMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedChallengesCollection FeedChallengesCollectionMapper::toEntity(const Endpointry::FeedChallengesCollectionDTO& dto) {
    auto elements = detail::mapList<ContestMapper>(dto.challenges);
    // The identifier is read from the nested reference, while the title sits on the transfer
    // object itself.
    return Entityset::FeedChallengesCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .challenges = std::move(elements),
    };
}

} // namespace TesselAppBase
