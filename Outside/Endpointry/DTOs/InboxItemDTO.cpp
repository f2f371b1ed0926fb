#include "Outside/Endpointry/DTOs/InboxItemDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

// The same texts as the model's inbox actions.
constexpr auto actionRawValues = Base::rawValueTable<InboxItemDTO::Action::Case, std::string_view>({
    {InboxItemDTO::Action::comment, "comment"},
    {InboxItemDTO::Action::commentReply, "comment_reply"},
    {InboxItemDTO::Action::mentionInComment, "mention_in_comment"},
    {InboxItemDTO::Action::mentionInRecipe, "mention_in_recipe"},
    {InboxItemDTO::Action::cooksnap, "cooksnap"},
    {InboxItemDTO::Action::cooksnappedRecipeBookmarked, "cooksnapped_recipe_bookmarked"},
    {InboxItemDTO::Action::cooksnappedRecipeNewCooksnap, "cooksnapped_recipe_new_cooksnap"},
    {InboxItemDTO::Action::cooksnappedRecipeNoticed, "cooksnapped_recipe_noticed"},
    {InboxItemDTO::Action::cooksnapReminder, "cooksnap_reminder"},
    {InboxItemDTO::Action::recipeReaction, "recipe_reaction"},
    {InboxItemDTO::Action::tipReaction, "tip_reaction"},
    {InboxItemDTO::Action::cooksnapReaction, "cooksnap_reaction"},
    {InboxItemDTO::Action::commentReaction, "comment_reaction"},
    {InboxItemDTO::Action::follow, "follow"},
    {InboxItemDTO::Action::moderationMessage, "moderation_message"},
    {InboxItemDTO::Action::linkedTipToRecipe, "linked_tip_to_recipe"},
    {InboxItemDTO::Action::premiumReferralClaimed, "premium_referral_claimed"},
    {InboxItemDTO::Action::congratulations, "congratulations"},
});
static_assert(actionRawValues.isOneToOne());

} // namespace

InboxItemDTO::Action::Action(Case value) : rawValue_(actionRawValues.rawValue(value)) {}

std::optional<InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCase() const {
    return actionRawValues.fromRawValue(rawValue_);
}

std::span<const InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCases() {
    return actionRawValues.allCases();
}

} // namespace Endpointry
