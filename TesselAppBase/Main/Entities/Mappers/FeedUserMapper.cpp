/*
 * Brings several user DTOs to one FeedUser shape and resolves references to users. The direct
 * overloads copy fields and fill in what a form lacks; the reference overloads ask
 * FeedItemDataMapper for the designated user and fall back to an unresolved one built from the
 * identifier.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

namespace {

std::optional<Entityset::Image> image(const std::optional<Endpointry::ImageDTO>& dto) {
    return detail::mapOptional<ImageMapper>(dto);
}

} // namespace

Entityset::FeedUser FeedUserMapper::toEntity(const Endpointry::FeedUserDTO& dto) {
    return Entityset::FeedUser{
        .id = dto.id,
        .kitovaId = dto.kitovaId,
        .name = dto.name.value_or(std::string()),
        .image = image(dto.image),
        .publishedRecipesCount = dto.publishedRecipesCount,
        .publishedCooksnapsCount = dto.publishedCooksnapsCount,
        .url = dto.href,
    };
}

// The thumbnail's recipeCount fills publishedRecipesCount. The cooksnap count is left absent
// rather than zero, so that unknown is not mistaken for none.
Entityset::FeedUser FeedUserMapper::toEntity(const Endpointry::UserThumbnailDTO& dto) {
    return Entityset::FeedUser{
        .id = dto.id,
        .kitovaId = dto.kitovaId,
        .name = dto.name.value_or(std::string()),
        .image = image(dto.image),
        .publishedRecipesCount = dto.recipeCount,
        .publishedCooksnapsCount = std::nullopt,
        .url = std::nullopt,
    };
}

Entityset::FeedUser FeedUserMapper::toEntity(const Endpointry::BaseUserDTO& dto) {
    return Entityset::FeedUser{
        .id = dto.id,
        .kitovaId = dto.kitovaId,
        .name = dto.name.value_or(std::string()),
        .image = image(dto.image),
        .publishedRecipesCount = dto.recipeCount,
        .publishedCooksnapsCount = dto.publishedCooksnapsCount,
        .url = dto.href,
    };
}

// Sorts a fresh index for this single call and starts with an empty resolving chain. When several
// references of a page are mapped, or one is met while another object is resolving, the overload
// below shares the index, the chain and the followed marks.
std::optional<Entityset::FeedUser> FeedUserMapper::toEntity(const Endpointry::FeedItemExtraDTO& reference,
                                                            const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(reference, index);
}

std::optional<Entityset::FeedUser> FeedUserMapper::toEntity(const Endpointry::FeedItemExtraDTO& reference,
                                                            FeedSideLoadedData& data) {
    // An empty answer leads to the unresolved user; an exception from the mapping passes through
    // instead.
    if (auto user = FeedItemDataMapper::designatedUser(reference, data)) return user;
    return Entityset::FeedUser::unresolvedUser(reference.id);
}

} // namespace TesselAppBase
