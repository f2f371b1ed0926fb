#pragma once

#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"

namespace TesselAppBase {

// Small users. A missing display name becomes the empty text.
struct UserThumbnailMapper {
    UserThumbnailMapper() = delete;

    static Entityset::UserThumbnail toEntity(const Endpointry::UserThumbnailDTO& dto);
    // From the base record the user carries; its profile image becomes the thumbnail's image.
    static Entityset::UserThumbnail toEntity(const Endpointry::UserDTO& dto);
};

} // namespace TesselAppBase
