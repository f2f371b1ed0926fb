#pragma once

#include "Outside/Endpointry/DTOs/FeedItemDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedItem.hpp"

#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// One feed item with its activities resolved against the page's side-loaded objects. An
// unknown item type throws DTOMapperError::invalidFeedItemTypeMessage; an unknown verb gives an
// activity without verb. Every activity is kept.
struct FeedItemMapper {
    FeedItemMapper() = delete;

    static Entityset::FeedItem toEntity(const Endpointry::FeedItemDTO& dto,
                                        const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static Entityset::FeedItem toEntity(const Endpointry::FeedItemDTO& dto, FeedSideLoadedData& data);
};

} // namespace TesselAppBase
