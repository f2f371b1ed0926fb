#pragma once

#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Entityset/FeedItemData.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// Resolves a feed reference against the page's side-loaded objects: the first object it
// designates, mapped by its kind. A reference that designates nothing, an object already being
// resolved further up the chain, or one that would start resolving deeper than the side-loaded
// data's depth bound gives nothing. Passes on the throws of the mappers it calls.
struct FeedItemDataMapper {
    FeedItemDataMapper() = delete;

    // A comment takes its author from actorReference.
    static std::optional<Entityset::FeedItemData> toEntity(
        const std::optional<Endpointry::FeedItemExtraDTO>& dataReference,
        const std::optional<Endpointry::FeedItemExtraDTO>& actorReference,
        const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    // The same against an index built once for the page.
    static std::optional<Entityset::FeedItemData> toEntity(
        const std::optional<Endpointry::FeedItemExtraDTO>& dataReference,
        const std::optional<Endpointry::FeedItemExtraDTO>& actorReference, FeedSideLoadedData& data);

    // What an author or actor reference yields, resolved as above without actor: the user it
    // designates, or none. A designated object of another kind is mapped only for its throws,
    // once per page, so that authors naming one another cost in the order of the page.
    static std::optional<Entityset::FeedUser> designatedUser(
        const std::optional<Endpointry::FeedItemExtraDTO>& reference, FeedSideLoadedData& data);
};

} // namespace TesselAppBase
