/*
 * Follows a feed reference to one side-loaded object of the page and maps that object by its kind.
 * A reference is first narrowed by identifier through the index, then by type, to a position; the
 * position is marked as being resolved while the object is mapped. Mapping a recipe, tip, comment
 * or cooks carousel hands the same index on, so references met on the way are held to the same
 * chain and depth bound. Author references take a second entrance that yields only users and
 * remembers in the index which other objects it has already followed.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedItemDataMapper.hpp"

#include "Outside/Entityset/FeedItemDataType.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedChallengesCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentAttachmentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCommentMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksCarouselMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksnapsCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedReactionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalIngredientMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSeasonalRecipesCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTagsCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTipCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedTopCooksnappedRecipesCollectionMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"

#include <cstdint>
#include <string_view>

namespace TesselAppBase {

namespace {

using Endpointry::FeedItemPolymorphicDTO;
using Type = Entityset::FeedItemDataType;

// Recommended collections are accepted only under this type text; isMatched and map both test it
// and have to agree.
constexpr std::string_view tagsCollectionType = "feeds/tags_collection";

// The data type that designates an object of this kind; none for a contest or an unknown kind.
std::optional<Type> dataType(const FeedItemPolymorphicDTO& object) {
    using namespace Endpointry;
    // A new kind needs a branch here and one in map. With only this one, its objects are
    // designated but give no value; with only the other, no reference ever reaches them.
    if (object.is<FeedUserDTO>()) return Type::users;
    if (object.is<FeedRecipeDTO>()) return Type::recipes;
    if (object.is<FeedReactionDTO>()) return Type::reactions;
    if (object.is<FeedTipDTO>()) return Type::tips;
    if (object.is<FeedCommentDTO>()) return Type::comments;
    if (object.is<FeedCommentAttachmentDTO>()) return Type::commentAttachments;
    if (object.is<FeedCooksnapCollectionDTO>()) return Type::cooksnapCollections;
    if (object.is<FeedSeasonalRecipesCarouselDTO>()) return Type::seasonalRecipesCollections;
    if (object.is<FeedTipsCollectionDTO>()) return Type::tipsCollections;
    if (object.is<FeedRecommendedCollectionDTO>()) return Type::tagsCollections;
    if (object.is<FeedSeasonalIngredientDTO>()) return Type::seasonalIngredients;
    if (object.is<FeedTopCooksnappedRecipesCollectionDTO>()) return Type::topCooksnappedRecipesCollections;
    if (object.is<FeedCooksCarouselDTO>()) return Type::cooksCarousels;
    if (object.is<FeedChallengesCollectionDTO>()) return Type::challengesCollections;
    return std::nullopt;
}

// Whether the reference, whose type text made `type`, designates this object. The identifier
// has already been compared through the index.
bool isMatched(Type type, const FeedItemPolymorphicDTO& object) {
    // A recommended collection's kind alone is not enough: its own reference must carry the tags
    // type text too. Otherwise the search goes on to the next object with the same identifier.
    if (auto* collection = object.as<Endpointry::FeedRecommendedCollectionDTO>()) {
        if (collection->reference.type != tagsCollectionType) return false;
    }
    // A contest or unknown kind has no data type, so it matches no reference.
    auto designated = dataType(object);
    return designated && *designated == type;
}

// The position of the first object the reference designates, when it may be resolved now: not
// when it is already on the chain, nor when the chain is as deep as the bound allows.
std::optional<std::uint32_t> designated(const std::optional<Endpointry::FeedItemExtraDTO>& reference,
                                        const FeedSideLoadedData& data) {
    if (!reference) return std::nullopt;
    // A type text that Type does not know ends here, before the index is searched.
    auto type = Type::fromRawValue(reference->type);
    if (!type) return std::nullopt;
    // Objects of different kinds may share an identifier. With a recipe at position 0 and a user
    // at position 3, both under "7", a users reference to "7" skips 0 and settles on 3. If 3 is
    // already being resolved the answer is none, even when another user "7" follows at 5.
    for (auto position : data.positions(reference->id)) {
        if (!isMatched(*type, data.objects()[position])) continue;
        // The first designated object decides.
        if (data.isResolving(position) || !data.mayResolveDeeper()) return std::nullopt;
        return position;
    }
    return std::nullopt;
}

// Maps an object already chosen by designated; the caller must hold its position as resolving
// meanwhile. No value means that the object lacks what its model needs, such as an author
// reference, or is of a kind without model.
std::optional<Entityset::FeedItemData> map(const FeedItemPolymorphicDTO& object,
                                           const std::optional<Endpointry::FeedItemExtraDTO>& actorReference,
                                           FeedSideLoadedData& data) {
    using namespace Endpointry;
    using Data = Entityset::FeedItemData;
    // The result is dereferenced unchecked, so this relies on FeedUserMapper giving a user
    // whenever it is handed a reference. Optional references are tested before they get here.
    auto author = [&](const FeedItemExtraDTO& reference) { return *FeedUserMapper::toEntity(reference, data); };

    if (auto* user = object.as<FeedUserDTO>()) return Data::user(FeedUserMapper::toEntity(*user));
    if (auto* recipe = object.as<FeedRecipeDTO>()) {
        // Without an author reference the recipe is given up as a whole, unlike a recipe preview,
        // which is kept without its user.
        if (!recipe->user) return std::nullopt;
        return Data::recipe(FeedRecipeMapper::toEntity(*recipe, author(*recipe->user)));
    }
    if (auto* reaction = object.as<FeedReactionDTO>()) return Data::reaction(FeedReactionMapper::toEntity(*reaction));
    if (auto* tip = object.as<FeedTipDTO>()) return Data::tip(FeedTipMapper::toEntity(*tip, author(tip->user)));
    if (auto* comment = object.as<FeedCommentDTO>()) {
        // The comment's author is whoever acted, so without an actor there is nothing to build. A
        // comment reached through designatedUser always stops here, as that passes no actor.
        if (!actorReference) return std::nullopt;
        return Data::comment(FeedCommentMapper::toEntity(*comment, author(*actorReference)));
    }
    if (auto* attachment = object.as<FeedCommentAttachmentDTO>())
        return Data::commentAttachment(FeedCommentAttachmentMapper::toEntity(*attachment));
    if (auto* collection = object.as<FeedCooksnapCollectionDTO>())
        return Data::cooksnapsCollection(FeedCooksnapsCollectionMapper::toEntity(*collection));
    if (auto* carousel = object.as<FeedSeasonalRecipesCarouselDTO>())
        return Data::seasonalRecipesCollection(FeedSeasonalRecipesCollectionMapper::toEntity(*carousel));
    if (auto* collection = object.as<FeedTipsCollectionDTO>())
        return Data::tipsCollection(FeedTipsCollectionMapper::toEntity(*collection));
    if (auto* collection = object.as<FeedRecommendedCollectionDTO>()) {
        // The same rule as in isMatched, repeated so that map does not depend on its callers for
        // it.
        if (collection->reference.type != tagsCollectionType) return std::nullopt;
        return Data::tagsCollection(FeedTagsCollectionMapper::toEntity(*collection));
    }
    if (auto* ingredient = object.as<FeedSeasonalIngredientDTO>())
        return Data::seasonalIngredient(FeedSeasonalIngredientMapper::toEntity(*ingredient));
    if (auto* collection = object.as<FeedTopCooksnappedRecipesCollectionDTO>())
        return Data::topCooksnappedRecipesCollection(FeedTopCooksnappedRecipesCollectionMapper::toEntity(*collection));
    // Takes the index itself because cooks are mapped against the page. A recipe preview resolves
    // its author through designatedUser, which can lead back into map; the chain kept in the index
    // is what ends such a circle.
    if (auto* carousel = object.as<FeedCooksCarouselDTO>())
        return Data::cooksCarousel(FeedCooksCarouselMapper::toEntity(*carousel, data));
    if (auto* collection = object.as<FeedChallengesCollectionDTO>())
        return Data::challengesCollection(FeedChallengesCollectionMapper::toEntity(*collection));
    return std::nullopt;
}

} // namespace

std::optional<Entityset::FeedItemData> FeedItemDataMapper::toEntity(
    const std::optional<Endpointry::FeedItemExtraDTO>& dataReference,
    const std::optional<Endpointry::FeedItemExtraDTO>& actorReference,
    const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    // Tested before the index is built, so a missing reference does not cost a pass over the page.
    if (!dataReference) return std::nullopt;
    FeedSideLoadedData index(data);
    return toEntity(dataReference, actorReference, index);
}

std::optional<Entityset::FeedItemData> FeedItemDataMapper::toEntity(
    const std::optional<Endpointry::FeedItemExtraDTO>& dataReference,
    const std::optional<Endpointry::FeedItemExtraDTO>& actorReference, FeedSideLoadedData& data) {
    const auto position = designated(dataReference, data);
    if (!position) return std::nullopt;
    // Has to stay alive until map returns. If the carousel at position 2 holds a recipe whose
    // author reference names that carousel, designated finds 2 on the chain and gives none instead
    // of recursing without end.
    FeedSideLoadedData::Resolving resolving(data, *position);
    return map(data.objects()[*position], actorReference, data);
}

std::optional<Entityset::FeedUser> FeedItemDataMapper::designatedUser(
    const std::optional<Endpointry::FeedItemExtraDTO>& reference, FeedSideLoadedData& data) {
    const auto position = designated(reference, data);
    if (!position) return std::nullopt;
    const auto& object = data.objects()[*position];
    // A user is mapped from its own object without the index, so it needs no mark on the chain.
    // The depth bound still applies to it, through designated.
    if (const auto* user = object.as<Endpointry::FeedUserDTO>()) return FeedUserMapper::toEntity(*user);
    // Its model would be dropped; only a throw of its mapping matters, and that one does not
    // change from one author reference to the next.
    if (data.wasFollowedForAuthor(*position)) return std::nullopt;
    {
        // The inner block takes the object off the chain as soon as the mapping is done, before it
        // is recorded as followed.
        FeedSideLoadedData::Resolving resolving(data, *position);
        (void)map(object, std::nullopt, data);
    }
    // Reached only when the mapping did not throw. An object that throws stays unrecorded, so the
    // next author reference to it maps it again and fails the same way rather than quietly giving
    // none.
    data.markFollowedForAuthor(*position);
    return std::nullopt;
}

} // namespace TesselAppBase
