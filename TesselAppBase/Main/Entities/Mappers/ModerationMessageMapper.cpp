/*
 * Maps a moderation message after checking that it has a user, the one part it refuses to do
 * without; body and recipe may be missing.
 */
#include "TesselAppBase/Main/Entities/Mappers/ModerationMessageMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

namespace TesselAppBase {

std::string ModerationMessageMapper::ModerationMessageMapError::debugDescription() const {
    return "ModerationMessageMapError.invalidUser";
}

Entityset::ModerationMessage ModerationMessageMapper::toEntity(const Endpointry::InboxItemModerationMessageDTO &dto) {
    // Checked before anything is mapped, because the user is dereferenced below. A missing recipe,
    // by contrast, simply stays absent.
    if (!dto.user) throw ModerationMessageMapError(ModerationMessageMapError::invalidUser);
    return Entityset::ModerationMessage{
        .id = dto.id,
        .body = dto.body.value_or(std::string()),
        .user = UserMapper::toEntity(*dto.user),
        .createdAt = dto.createdAt,
        .recipe = detail::mapOptional<RecipeMapper>(dto.recipe),
    };
}

} // namespace TesselAppBase
