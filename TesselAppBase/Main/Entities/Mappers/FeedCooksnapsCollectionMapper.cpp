#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapsCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCommentWithoutRepliesMapper.hpp"

namespace TesselAppBase {

Entityset::FeedCooksnapsCollection FeedCooksnapsCollectionMapper::toEntity(const Endpointry::FeedCooksnapCollectionDTO& dto) {
    std::vector<Entityset::CommentWithoutReplies> elements;
    elements.reserve(dto.cooksnaps.size());
    for (const auto& element : dto.cooksnaps) elements.push_back(CommentWithoutRepliesMapper::toEntity(element));
    return Entityset::FeedCooksnapsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .cooksnapComments = std::move(elements),
    };
}

} // namespace TesselAppBase
