/*
 * Translates between the kinds of feed reference and their type texts through one compile-time
 * table, to which the three member functions forward. The texts do not follow a single pattern:
 * nine start with "feeds/" and seven are bare, so they are matched whole instead of being built
 * from the case names.
 */
#include "Outside/Entityset/FeedItemDataType.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

using Type = FeedItemDataType;

// The type texts of the API's references; side-loaded objects carry the same texts.
constexpr auto dataTypes = Base::rawValueTable<Type, std::string_view>({
    {Type::users, "user"},
    {Type::recipes, "recipe"},
    {Type::reactions, "reaction"},
    {Type::tips, "tip"},
    {Type::comments, "comment"},
    {Type::commentAttachments, "comment_attachment"},
    {Type::contests, "feeds/contest"},
    {Type::premiumPromotions, "feeds/premium_promotion"},
    {Type::cooksnapCollections, "feeds/cooksnap_collection"},
    {Type::seasonalRecipesCollections, "feeds/seasonal_recipes_carousel"},
    {Type::tipsCollections, "feeds/tips_collection"},
    {Type::tagsCollections, "feeds/tags_collection"},
    {Type::seasonalIngredients, "seasonal_ingredient"},
    {Type::topCooksnappedRecipesCollections, "feeds/top_cooksnapped_recipes"},
    {Type::cooksCarousels, "feeds/cooks_carousel"},
    {Type::challengesCollections, "feeds/challenges_collection"},
});
// Sixteen rows for the sixteen enumerators; both this number and the table have to follow when a
// kind is added.
static_assert(dataTypes.size() == 16);
static_assert(dataTypes.isOneToOne());

} // namespace

std::string_view FeedItemDataType::rawValue() const {
    return dataTypes.rawValue(*this);
}

// The prefix is part of the text: "feeds/tips_collection" is the row of tipsCollections, while
// "tips_collection", which FeedItemType uses, is in no row here.
std::optional<FeedItemDataType> FeedItemDataType::fromRawValue(std::string_view raw) {
    return dataTypes.fromRawValue(raw);
}

std::span<const FeedItemDataType> FeedItemDataType::allCases() {
    return dataTypes.allCases();
}

} // namespace Entityset
