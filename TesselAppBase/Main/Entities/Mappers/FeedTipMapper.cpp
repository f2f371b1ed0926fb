/*
 * Maps both forms of a feed tip through one template, so the two overloads differ only in where
 * the author comes from: embedded in the DTO or handed in by the caller.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

namespace {

// Works for a DTO with these member names, so a field read here must exist in both tip forms. The
// user is taken by value and moved into the result.
template <class TipDTO>
Entityset::FeedTip tip(const TipDTO& dto, Entityset::FeedUser user) {
    auto images = detail::mapList<ImageMapper>(dto.images);
    return Entityset::FeedTip{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .mainDescription = dto.mainDescription.value_or(std::string()),
        .descriptions = dto.descriptions,
        .coverImage = detail::mapOptional<ImageMapper>(dto.coverImage),
        .images = std::move(images),
        .user = std::move(user),
        .publishedAt = dto.publishedAt,
    };
}

} // namespace

Entityset::FeedTip FeedTipMapper::toEntity(const Endpointry::FeedEnrichedTipDTO& dto) {
    return tip(dto, FeedUserMapper::toEntity(dto.user));
}

// The user is copied, so the caller may reuse one author for several tips.
Entityset::FeedTip FeedTipMapper::toEntity(const Endpointry::FeedTipDTO& dto, const Entityset::FeedUser& user) {
    return tip(dto, user);
}

} // namespace TesselAppBase
