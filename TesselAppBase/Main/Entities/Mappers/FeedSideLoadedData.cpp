/*
 * Builds a page's index once, in the constructor: each object with an identifier is paired with
 * its position, the pairs are sorted, then split into the two parallel arrays that positions()
 * searches. The page's vector is kept by reference and firstRecipe_ points into it, so the vector
 * must outlive this object and stay unchanged meanwhile.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"

#include <algorithm>
#include <utility>

namespace TesselAppBase {

namespace {

// The identifier of any side-loaded object; collections carry it in their own reference.
std::optional<std::int64_t> identifier(const Endpointry::FeedItemPolymorphicDTO& object) {
    using namespace Endpointry;
    // The kinds are tried in turn and the first match answers. An object of a kind not listed has
    // no identifier, so it stays out of the index and positions() can't find it.
    if (auto* value = object.as<FeedCommentDTO>()) return value->id;
    if (auto* value = object.as<FeedCommentAttachmentDTO>()) return value->id;
    if (auto* value = object.as<FeedCooksnapCollectionDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedSeasonalRecipesCarouselDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedReactionDTO>()) return value->id;
    if (auto* value = object.as<FeedRecipeDTO>()) return value->id;
    if (auto* value = object.as<FeedSeasonalIngredientDTO>()) return value->id;
    if (auto* value = object.as<FeedRecommendedCollectionDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedTipDTO>()) return value->id;
    if (auto* value = object.as<FeedTipsCollectionDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedContestDTO>()) return value->id;
    if (auto* value = object.as<FeedTopCooksnappedRecipesCollectionDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedUserDTO>()) return value->id;
    if (auto* value = object.as<FeedCooksCarouselDTO>()) return value->reference.id;
    if (auto* value = object.as<FeedChallengesCollectionDTO>()) return value->reference.id;
    return std::nullopt;
}

} // namespace

// The flag vectors get one entry per object, even for those without an identifier, so a position
// can index them directly.
FeedSideLoadedData::FeedSideLoadedData(const std::vector<Endpointry::FeedItemPolymorphicDTO>& objects)
    : objects_(objects), resolving_(objects.size(), 0), followed_(objects.size(), 0) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> index;
    index.reserve(objects.size());
    for (std::uint32_t position = 0; position < objects.size(); ++position) {
        const auto& object = objects[position];
        if (!firstRecipe_) firstRecipe_ = object.as<Endpointry::FeedRecipeDTO>();
        if (auto id = identifier(object)) index.emplace_back(*id, position);
    }
    // Sorting the pairs keeps equal identifiers in array order.
    std::sort(index.begin(), index.end());
    ids_.reserve(index.size());
    sortedPositions_.reserve(index.size());
    // For identifiers 7, 3, 7 the sorted pairs are (3,1), (7,0), (7,2), giving ids_ 3, 7, 7 and
    // sortedPositions_ 1, 0, 2.
    for (const auto& [id, position] : index) {
        ids_.push_back(id);
        sortedPositions_.push_back(position);
    }
}

// With those values, 7 matches offsets 1 to 3 and yields positions 0 and 2; an unknown identifier
// yields an empty span. The span views this object's own storage and must not outlive it.
std::span<const std::uint32_t> FeedSideLoadedData::positions(std::int64_t id) const {
    auto [first, last] = std::equal_range(ids_.begin(), ids_.end(), id);
    auto offset = static_cast<std::size_t>(first - ids_.begin());
    return std::span<const std::uint32_t>(sortedPositions_).subspan(offset, static_cast<std::size_t>(last - first));
}

} // namespace TesselAppBase
