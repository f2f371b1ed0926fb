/*
 * Ties the feed item kinds and the activity verbs to their raw texts, in both directions. One
 * compile-time table per enumeration holds the pairs, and the member functions below just forward
 * to the table of their own class. Because reading, writing and listing all go through the same
 * rows, a text is changed in one place. The tables live in an unnamed namespace, so other code
 * reaches them through the class members.
 */
#include "Outside/Entityset/FeedItem.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

using Type = FeedItem::FeedItemType;

constexpr auto feedItemTypes = Base::rawValueTable<Type, std::string_view>({
    {Type::inspiration, "inspiration"},
    {Type::recipe, "recipe"},
    {Type::cooksnap, "cooksnap"},
    {Type::tip, "tip"},
    {Type::comment, "comment"},
    {Type::reaction, "reaction"},
    {Type::seasonalRecipesCarousel, "seasonal_recipes_carousel"},
    {Type::seasonalIngredient, "seasonal_ingredient"},
    {Type::recommendedCollection, "recommended_collection"},
    {Type::tipsCollection, "tips_collection"},
    {Type::cooksnapCollection, "cooksnap_collection"},
    {Type::topCooksnappedRecipes, "top_cooksnapped_recipes"},
    {Type::cooksCarousel, "cooks_carousel"},
    {Type::challengesCollection, "challenges_collection"},
    {Type::contest, "contest"},
    {Type::followRecommendation, "follow_recommendation"},
    {Type::premiumPromotion, "premium_promotion"},
    {Type::inspirationRecipe, "inspiration_recipe"},
});
// The count is a literal: a new kind needs its enumerator, its row and this number changed
// together.
static_assert(feedItemTypes.size() == 18);
// A text given to two kinds would leave fromRawValue with no single answer.
static_assert(feedItemTypes.isOneToOne());

constexpr auto verbs = Base::rawValueTable<FeedItem::Verb, std::string_view>({
    {FeedItem::Verb::published, "published"},
    {FeedItem::Verb::cooksnapped, "cooksnapped"},
    {FeedItem::Verb::commented, "commented"},
    {FeedItem::Verb::reacted, "reacted"},
    {FeedItem::Verb::bookmarked, "bookmarked"},
    {FeedItem::Verb::recommended, "recommended"},
});
// Six rows for the six enumerators of Verb; adding a verb means updating this number too.
static_assert(verbs.size() == 6);
static_assert(verbs.isOneToOne());

} // namespace

std::string_view FeedItem::Verb::rawValue() const {
    return verbs.rawValue(*this);
}

// The result is optional because incoming text need not match any row, so callers have to handle
// the empty result before using the verb.
std::optional<FeedItem::Verb> FeedItem::Verb::fromRawValue(std::string_view raw) {
    return verbs.fromRawValue(raw);
}

std::span<const FeedItem::Verb> FeedItem::Verb::allCases() {
    return verbs.allCases();
}

std::string_view FeedItem::FeedItemType::rawValue() const {
    return feedItemTypes.rawValue(*this);
}

std::optional<FeedItem::FeedItemType> FeedItem::FeedItemType::fromRawValue(std::string_view raw) {
    return feedItemTypes.fromRawValue(raw);
}

std::span<const FeedItem::FeedItemType> FeedItem::FeedItemType::allCases() {
    return feedItemTypes.allCases();
}

} // namespace Entityset
