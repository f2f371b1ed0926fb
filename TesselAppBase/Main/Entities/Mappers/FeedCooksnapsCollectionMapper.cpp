/*
 * Turns a collection of cooksnaps into its entity, each cooksnap becoming a comment without
 * replies. It needs neither index nor actor, as all it maps is inside the collection's own object.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapsCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCommentWithoutRepliesMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedCooksnapsCollection FeedCooksnapsCollectionMapper::toEntity(const Endpointry::FeedCooksnapCollectionDTO& dto) {
    auto elements = detail::mapList<CommentWithoutRepliesMapper>(dto.cooksnaps);
    return Entityset::FeedCooksnapsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .cooksnapComments = std::move(elements),
    };
}

} // namespace TesselAppBase
