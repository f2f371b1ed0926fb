/*
 * Ties each activity kind to its raw text through one compile-time table that all three methods
 * read, so writing, parsing and listing share the same pairs. A new kind needs a case in the
 * header, a row here and a new size in the assertion under the table.
 */
#include "Outside/Entityset/ChimeType.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

// Rows stand in the order of the enum's declaration, the order the header promises for allCases().
// A new row belongs at the position of its case.
constexpr auto rawValues = Base::rawValueTable<ChimeType, std::string_view>({
    {ChimeType::comment, "comment"},
    {ChimeType::commentReply, "comment_reply"},
    {ChimeType::mentionInComment, "mention_in_comment"},
    {ChimeType::newFollower, "new_follower"},
    {ChimeType::recipeReaction, "recipe_reaction"},
    {ChimeType::recipeBookmark, "recipe_bookmark"},
    {ChimeType::cooksnap, "cooksnap"},
    {ChimeType::cooksnapReaction, "cooksnap_reaction"},
    {ChimeType::cooksnapReminder, "cooksnap_reminder"},
    {ChimeType::congratulations, "congratulations"},
    {ChimeType::mentionInRecipe, "mention_in_recipe"},
    {ChimeType::tipReaction, "tip_reaction"},
    {ChimeType::tipComment, "tip_comment"},
    {ChimeType::tipLinkedToRecipe, "tip_linked_to_recipe"},
    {ChimeType::recipeTranslated, "recipe_translated"},
    {ChimeType::recipeFeatured, "recipe_featured"},
    {ChimeType::moderationMessage, "moderation_message"},
    {ChimeType::challengeInvitation, "challenge_invitation"},
    {ChimeType::challengeResult, "challenge_result"},
    {ChimeType::challengeReminder, "challenge_reminder"},
    {ChimeType::premiumReferral, "premium_referral"},
    {ChimeType::premiumPerkAvailable, "premium_perk_available"},
    {ChimeType::premiumOffer, "premium_offer"},
    {ChimeType::friendJoined, "friend_joined"},
    {ChimeType::contactJoined, "contact_joined"},
    {ChimeType::draftReminder, "draft_reminder"},
    {ChimeType::recipeMilestone, "recipe_milestone"},
    {ChimeType::cooksnapMilestone, "cooksnap_milestone"},
    {ChimeType::followerMilestone, "follower_milestone"},
    {ChimeType::weeklyRecipeStats, "weekly_recipe_stats"},
    {ChimeType::yearlyRecap, "yearly_recap"},
    {ChimeType::announcement, "announcement"},
    {ChimeType::survey, "survey"},
    {ChimeType::readResource, "read_resource"},
    {ChimeType::system, "system"},
});

// Equals the number of cases in the header; adding or dropping a row stops the build until this
// number is changed as well.
static_assert(rawValues.size() == 35);
// Two kinds with the same text could not be told apart when parsing, and their counts would fall
// together in a map keyed by kind.
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view ChimeType::rawValue() const {
    return rawValues.rawValue(*this);
}

// "comment_reply" gives commentReply, while a text without a row gives no value; Chime::decode
// relies on that to skip keys it does not know.
std::optional<ChimeType> ChimeType::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::span<const ChimeType> ChimeType::allCases() {
    return rawValues.allCases();
}

} // namespace Entityset
