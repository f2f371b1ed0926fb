/*
 * Holds exactly one of fourteen kinds of feed object in a variant. Values are made through the
 * named factories, since the constructor from the storage is private and there is no default one.
 * Each factory moves its argument into a fixed position of the variant, and readers then ask for
 * the kind by type with is and as, or by number with index. The factories' numbers and the order
 * of the Storage list therefore have to change together.
 */
#pragma once

#include "Outside/Entityset/FeedChallengesCollection.hpp"
#include "Outside/Entityset/FeedComment.hpp"
#include "Outside/Entityset/FeedCommentAttachment.hpp"
#include "Outside/Entityset/FeedCooksCarousel.hpp"
#include "Outside/Entityset/FeedCooksnapsCollection.hpp"
#include "Outside/Entityset/FeedReaction.hpp"
#include "Outside/Entityset/FeedRecipe.hpp"
#include "Outside/Entityset/FeedSeasonalIngredient.hpp"
#include "Outside/Entityset/FeedSeasonalRecipesCollection.hpp"
#include "Outside/Entityset/FeedTagsCollection.hpp"
#include "Outside/Entityset/FeedTip.hpp"
#include "Outside/Entityset/FeedTipsCollection.hpp"
#include "Outside/Entityset/FeedTopCooksnappedRecipesCollection.hpp"
#include "Outside/Entityset/FeedUser.hpp"

#include <cstddef>
#include <utility>
#include <variant>

namespace Entityset {

// A side-loaded object of a feed page, resolved. The cases keep a fixed order: callers pick
// kinds by position.
class FeedItemData {
public:
    // The number in each factory is the position of its type in Storage, counted from 0. Inserting
    // a type in the middle of that list shifts all later numbers, both here and for callers that
    // use index().
    static FeedItemData user(FeedUser value) { return FeedItemData(Storage(std::in_place_index<0>, std::move(value))); }
    static FeedItemData recipe(FeedRecipe value) { return FeedItemData(Storage(std::in_place_index<1>, std::move(value))); }
    static FeedItemData reaction(FeedReaction value) { return FeedItemData(Storage(std::in_place_index<2>, std::move(value))); }
    static FeedItemData comment(FeedComment value) { return FeedItemData(Storage(std::in_place_index<3>, std::move(value))); }
    static FeedItemData commentAttachment(FeedCommentAttachment value) { return FeedItemData(Storage(std::in_place_index<4>, std::move(value))); }
    static FeedItemData cooksnapsCollection(FeedCooksnapsCollection value) { return FeedItemData(Storage(std::in_place_index<5>, std::move(value))); }
    static FeedItemData seasonalRecipesCollection(FeedSeasonalRecipesCollection value) { return FeedItemData(Storage(std::in_place_index<6>, std::move(value))); }
    static FeedItemData tipsCollection(FeedTipsCollection value) { return FeedItemData(Storage(std::in_place_index<7>, std::move(value))); }
    // For example, a tip goes to position 8, so index() returns 8, as<FeedTip>() returns a pointer
    // to it and as<FeedTipsCollection>() returns null. These positions are not the values of
    // FeedItemDataType, where tips is 3.
    static FeedItemData tip(FeedTip value) { return FeedItemData(Storage(std::in_place_index<8>, std::move(value))); }
    static FeedItemData tagsCollection(FeedTagsCollection value) { return FeedItemData(Storage(std::in_place_index<9>, std::move(value))); }
    static FeedItemData seasonalIngredient(FeedSeasonalIngredient value) { return FeedItemData(Storage(std::in_place_index<10>, std::move(value))); }
    static FeedItemData topCooksnappedRecipesCollection(FeedTopCooksnappedRecipesCollection value) { return FeedItemData(Storage(std::in_place_index<11>, std::move(value))); }
    static FeedItemData cooksCarousel(FeedCooksCarousel value) { return FeedItemData(Storage(std::in_place_index<12>, std::move(value))); }
    static FeedItemData challengesCollection(FeedChallengesCollection value) { return FeedItemData(Storage(std::in_place_index<13>, std::move(value))); }

    // Selecting by type works because each type occurs once in Storage; std::holds_alternative
    // does not compile for a type that is missing or listed twice.
    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    // Returns null when another kind is held. The pointer refers into this object, so it must not
    // be used after the object is destroyed or assigned a new value.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    // The position of the case in the declared order.
    std::size_t index() const { return value_.index(); }

    // Objects of different kinds are unequal, whatever their contents; for the same kind, the held
    // values are compared.
    friend bool operator==(const FeedItemData&, const FeedItemData&) = default;

private:
    using Storage = std::variant<FeedUser,
                               FeedRecipe,
                               FeedReaction,
                               FeedComment,
                               FeedCommentAttachment,
                               FeedCooksnapsCollection,
                               FeedSeasonalRecipesCollection,
                               FeedTipsCollection,
                               FeedTip,
                               FeedTagsCollection,
                               FeedSeasonalIngredient,
                               FeedTopCooksnappedRecipesCollection,
                               FeedCooksCarousel,
                               FeedChallengesCollection>;
    // Private and explicit, so outside code cannot pass in a bare variant and has to name the kind
    // through a factory.
    explicit FeedItemData(Storage value) : value_(std::move(value)) {}

    // The single piece of state: the kind is the variant's own index, so no separate tag can
    // disagree with the payload.
    Storage value_;
};

} // namespace Entityset
