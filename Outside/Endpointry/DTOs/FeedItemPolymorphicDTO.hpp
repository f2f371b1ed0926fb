#pragma once

#include "Outside/Endpointry/DTOs/FeedChallengesCollectionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCommentAttachmentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCommentDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedContestDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCooksCarouselDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedCooksnapCollectionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedReactionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedRecommendedCollectionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedSeasonalIngredientDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedSeasonalRecipesCarouselDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedTipDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedTipsCollectionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedTopCooksnappedRecipesCollectionDTO.hpp"
#include "Outside/Endpointry/DTOs/FeedUserDTO.hpp"
#include "Outside/Endpointry/Detail/Boxed.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Endpointry {

// One side-loaded object of a feed page, told apart by its "type" text: {"type": "recipe", ...}.
// The fifteen kinds keep a fixed order; kinds the app does not know are kept as `Other` with
// their type text, so a page with them still decodes.
class FeedItemPolymorphicDTO {
public:
    struct Other {
        std::string type{};
        friend bool operator==(const Other&, const Other&) = default;
    };

    static FeedItemPolymorphicDTO comment(FeedCommentDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<0>, std::move(value))); }
    static FeedItemPolymorphicDTO commentAttachment(FeedCommentAttachmentDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<1>, std::move(value))); }
    static FeedItemPolymorphicDTO cooksnapCollection(FeedCooksnapCollectionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<2>, std::move(value))); }
    static FeedItemPolymorphicDTO seasonalRecipesCarousel(FeedSeasonalRecipesCarouselDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<3>, std::move(value))); }
    static FeedItemPolymorphicDTO reaction(FeedReactionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<4>, std::move(value))); }
    static FeedItemPolymorphicDTO recipe(FeedRecipeDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<5>, std::move(value))); }
    static FeedItemPolymorphicDTO seasonalIngredient(FeedSeasonalIngredientDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<6>, std::move(value))); }
    static FeedItemPolymorphicDTO recommendedCollection(FeedRecommendedCollectionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<7>, std::move(value))); }
    static FeedItemPolymorphicDTO tip(FeedTipDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<8>, std::move(value))); }
    static FeedItemPolymorphicDTO tipsCollection(FeedTipsCollectionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<9>, std::move(value))); }
    static FeedItemPolymorphicDTO contest(FeedContestDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<10>, std::move(value))); }
    static FeedItemPolymorphicDTO topCooksnappedRecipesCollection(FeedTopCooksnappedRecipesCollectionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<11>, std::move(value))); }
    static FeedItemPolymorphicDTO user(FeedUserDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<12>, std::move(value))); }
    static FeedItemPolymorphicDTO cooksCarousel(FeedCooksCarouselDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<13>, std::move(value))); }
    static FeedItemPolymorphicDTO challengesCollection(FeedChallengesCollectionDTO value) { return FeedItemPolymorphicDTO(Storage(std::in_place_index<14>, std::move(value))); }
    static FeedItemPolymorphicDTO other(std::string type) {
        return FeedItemPolymorphicDTO(Storage(std::in_place_index<15>, Other{std::move(type)}));
    }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Stored<Case>>(value_);
    }
    template <class Case>
    const Case* as() const {
        const auto* stored = std::get_if<Stored<Case>>(&value_);
        if constexpr (isBoxed<Case>) {
            return stored ? stored->get() : nullptr;
        } else {
            return stored;
        }
    }
    // The position of the kind in the declared order; `Other` comes last.
    std::size_t index() const { return value_.index(); }

    // A recommended collection is any type text that starts with "feeds/" and names no other
    // collection kind, so that the tags collection's exact text can be told apart later.
    static FeedItemPolymorphicDTO decode(Foundation::Decoder& decoder);

    friend bool operator==(const FeedItemPolymorphicDTO&, const FeedItemPolymorphicDTO&) = default;

private:
    // The large kinds live on the heap, so that a page's list of side-loaded objects, mostly
    // users and tips beside recipes, does not give every object the size of a recipe.
    template <class Case>
    static constexpr bool isBoxed = sizeof(Case) > 64;
    template <class Case>
    using Stored = std::conditional_t<isBoxed<Case>, detail::Boxed<Case>, Case>;

    using Storage = std::variant<Stored<FeedCommentDTO>, Stored<FeedCommentAttachmentDTO>, Stored<FeedCooksnapCollectionDTO>,
                                 Stored<FeedSeasonalRecipesCarouselDTO>, Stored<FeedReactionDTO>, Stored<FeedRecipeDTO>,
                                 Stored<FeedSeasonalIngredientDTO>, Stored<FeedRecommendedCollectionDTO>, Stored<FeedTipDTO>,
                                 Stored<FeedTipsCollectionDTO>, Stored<FeedContestDTO>,
                                 Stored<FeedTopCooksnappedRecipesCollectionDTO>, Stored<FeedUserDTO>,
                                 Stored<FeedCooksCarouselDTO>, Stored<FeedChallengesCollectionDTO>, Other>;
    explicit FeedItemPolymorphicDTO(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

} // namespace Endpointry
