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

constexpr auto targetTypeRawValues = Base::rawValueTable<InboxItemDTO::TargetType::Case, std::string_view>({
    {InboxItemDTO::TargetType::cooksnap, "cooksnap"},
    {InboxItemDTO::TargetType::unmapped1, "unmapped_1"},
    {InboxItemDTO::TargetType::comment, "comment"},
    {InboxItemDTO::TargetType::withoutPayload1, "without_payload_1"},
    {InboxItemDTO::TargetType::unmapped2, "unmapped_2"},
    {InboxItemDTO::TargetType::unmapped3, "unmapped_3"},
    {InboxItemDTO::TargetType::recipeLink, "recipe_link"},
    {InboxItemDTO::TargetType::moderationMessage, "moderation_message"},
    {InboxItemDTO::TargetType::secondModerationMessage, "second_moderation_message"},
    {InboxItemDTO::TargetType::unmapped4, "unmapped_4"},
    {InboxItemDTO::TargetType::unmapped5, "unmapped_5"},
    {InboxItemDTO::TargetType::withoutPayload3, "without_payload_3"},
    {InboxItemDTO::TargetType::unmapped6, "unmapped_6"},
    {InboxItemDTO::TargetType::withoutPayload2, "without_payload_2"},
    {InboxItemDTO::TargetType::withoutPayload4, "without_payload_4"},
    {InboxItemDTO::TargetType::recipeWithCooksnaps, "recipe_with_cooksnaps"},
    {InboxItemDTO::TargetType::tip, "tip"},
});
static_assert(targetTypeRawValues.size() == 17);
static_assert(targetTypeRawValues.isOneToOne());

} // namespace

InboxItemDTO::Action::Action(Case value) : rawValue_(actionRawValues.rawValue(value)) {}

std::optional<InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCase() const {
    return actionRawValues.fromRawValue(rawValue_);
}

std::span<const InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCases() {
    return actionRawValues.allCases();
}

InboxItemDTO::TargetType::TargetType(Case value) : rawValue_(targetTypeRawValues.rawValue(value)) {}

std::optional<InboxItemDTO::TargetType::Case> InboxItemDTO::TargetType::knownCase() const {
    return targetTypeRawValues.fromRawValue(rawValue_);
}

std::span<const InboxItemDTO::TargetType::Case> InboxItemDTO::TargetType::knownCases() {
    return targetTypeRawValues.allCases();
}

} // namespace Endpointry
