/*
 * Turns one side-loaded JSON object into the matching kind of FeedItemPolymorphicDTO. The type
 * text is read first, then the same object is decoded as a whole by the chosen DTO, and the result
 * goes through the factory that puts it in its slot of the variant.
 */
#include "Outside/Endpointry/DTOs/FeedItemPolymorphicDTO.hpp"

namespace Endpointry {

FeedItemPolymorphicDTO FeedItemPolymorphicDTO::decode(Foundation::Decoder& decoder) {
    auto type = decoder.container().decode<std::string>("type");
    // Covers the whole object, "type" included, which collection DTOs such as FeedCooksCarouselDTO
    // read again for their reference.
    auto body = decoder.singleValueContainer();
    if (type == "comment") return comment(body.decode<FeedCommentDTO>());
    if (type == "comment_attachment") return commentAttachment(body.decode<FeedCommentAttachmentDTO>());
    if (type == "feeds/cooksnap_collection") return cooksnapCollection(body.decode<FeedCooksnapCollectionDTO>());
    if (type == "feeds/seasonal_recipes_carousel") return seasonalRecipesCarousel(body.decode<FeedSeasonalRecipesCarouselDTO>());
    if (type == "reaction") return reaction(body.decode<FeedReactionDTO>());
    if (type == "recipe") return recipe(body.decode<FeedRecipeDTO>());
    if (type == "seasonal_ingredient") return seasonalIngredient(body.decode<FeedSeasonalIngredientDTO>());
    if (type == "tip") return tip(body.decode<FeedTipDTO>());
    if (type == "feeds/tips_collection") return tipsCollection(body.decode<FeedTipsCollectionDTO>());
    if (type == "feeds/contest") return contest(body.decode<FeedContestDTO>());
    if (type == "feeds/top_cooksnapped_recipes") return topCooksnappedRecipesCollection(body.decode<FeedTopCooksnappedRecipesCollectionDTO>());
    if (type == "user") return user(body.decode<FeedUserDTO>());
    if (type == "feeds/cooks_carousel") return cooksCarousel(body.decode<FeedCooksCarouselDTO>());
    if (type == "feeds/challenges_collection") return challengesCollection(body.decode<FeedChallengesCollectionDTO>());
    // Must follow the exact "feeds/" texts: placed earlier, it would also take "feeds/contest". An
    // unlisted one such as "feeds/new" lands here.
    if (type.starts_with("feeds/")) return recommendedCollection(body.decode<FeedRecommendedCollectionDTO>());
    // Just the text is kept; the rest of the object is not decoded.
    return other(std::move(type));
}

} // namespace Endpointry
