#pragma once

#include "Outside/Endpointry/DTOs/BaseUserDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemExtraDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedUserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Outside/Entityset/FeedUser.hpp"

#include <optional>
#include <vector>

namespace TesselAppBase {

class FeedSideLoadedData;

// People of the home feed. A missing name becomes the empty text; nothing here fails.
struct FeedUserMapper {
    FeedUserMapper() = delete;

    // Both counts and the profile page always present.
    static Entityset::FeedUser toEntity(const Endpointry::FeedUserDTO& dto);
    // The recipe count as published recipes; no cooksnap count and no URL, though the thumbnail
    // has a link.
    static Entityset::FeedUser toEntity(const Endpointry::UserThumbnailDTO& dto);
    // The published-recipes count only when the record has it.
    static Entityset::FeedUser toEntity(const Endpointry::BaseUserDTO& dto);
    static Entityset::FeedUser toEntity(const Endpointry::UserDTO& dto) {
        return toEntity(static_cast<const Endpointry::BaseUserDTO&>(dto));
    }

    // An author or actor reference: the first side-loaded user it designates, otherwise
    // FeedUser::unresolvedUser for its identifier; never absent. Throws only what mapping the
    // designated object throws.
    static std::optional<Entityset::FeedUser> toEntity(const Endpointry::FeedItemExtraDTO& reference,
                                                       const std::vector<Endpointry::FeedItemPolymorphicDTO>& data);
    static std::optional<Entityset::FeedUser> toEntity(const Endpointry::FeedItemExtraDTO& reference,
                                                       FeedSideLoadedData& data);
};

} // namespace TesselAppBase
