/*
 * Translates between the feed item cases and their wire texts through one compile-time table. An
 * object stores only the text, so a case is turned into text on construction and looked up again
 * at each knownCase call. A text outside the table stays intact in rawValue_ and merely has no
 * case.
 */
#include "Outside/Endpointry/DTOs/FeedItemTypeDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<FeedItemTypeDTO::Case, std::string_view>({
    {FeedItemTypeDTO::inspiration, "inspiration"},
    {FeedItemTypeDTO::recipe, "recipe"},
    {FeedItemTypeDTO::cooksnap, "cooksnap"},
    {FeedItemTypeDTO::tip, "tip"},
    {FeedItemTypeDTO::comment, "comment"},
    {FeedItemTypeDTO::reaction, "reaction"},
    {FeedItemTypeDTO::seasonalRecipesCarousel, "seasonal_recipes_carousel"},
    {FeedItemTypeDTO::seasonalIngredient, "seasonal_ingredient"},
    {FeedItemTypeDTO::recommendedCollection, "recommended_collection"},
    {FeedItemTypeDTO::tipsCollection, "tips_collection"},
    {FeedItemTypeDTO::cooksnapCollection, "cooksnap_collection"},
    {FeedItemTypeDTO::topCooksnappedRecipes, "top_cooksnapped_recipes"},
    {FeedItemTypeDTO::cooksCarousel, "cooks_carousel"},
    {FeedItemTypeDTO::challengesCollection, "challenges_collection"},
    {FeedItemTypeDTO::contest, "contest"},
    {FeedItemTypeDTO::followRecommendation, "follow_recommendation"},
    {FeedItemTypeDTO::premiumPromotion, "premium_promotion"},
    {FeedItemTypeDTO::inspirationRecipe, "inspiration_recipe"},
});
// Both lookup directions rely on the table pairing each case with a distinct text, so a duplicated
// entry stops the build here.
static_assert(rawValues.isOneToOne());

} // namespace

FeedItemTypeDTO::FeedItemTypeDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

// A stored "tips_collection" gives tipsCollection, while a stored "other_kind" gives an absent
// value and rawValue() still returns "other_kind".
std::optional<FeedItemTypeDTO::Case> FeedItemTypeDTO::knownCase() const {
    return rawValues.fromRawValue(rawValue_);
}

std::span<const FeedItemTypeDTO::Case> FeedItemTypeDTO::knownCases() {
    return rawValues.allCases();
}

std::string_view FeedItemTypeDTO::rawValue(Case value) {
    return rawValues.rawValue(value);
}

} // namespace Endpointry
