/*
 * Supplies the parts of InboxItem that are not defined inline: the text table behind Action and
 * the constructor for targets without payload. Action's three functions forward to the table.
 * Target relies on its enumerators having the same order as the alternatives of its variant, since
 * kind() casts the variant index straight back to a Case.
 */
#include "Outside/Entityset/InboxItem.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Entityset {

namespace {

// The API's texts; the API framework's inbox actions use the same ones.
constexpr auto actionRawValues = Base::rawValueTable<InboxItem::Action, std::string_view>({
    {InboxItem::Action::comment, "comment"},
    {InboxItem::Action::commentReply, "comment_reply"},
    {InboxItem::Action::mentionInComment, "mention_in_comment"},
    {InboxItem::Action::mentionInRecipe, "mention_in_recipe"},
    {InboxItem::Action::cooksnap, "cooksnap"},
    {InboxItem::Action::cooksnappedRecipeBookmarked, "cooksnapped_recipe_bookmarked"},
    {InboxItem::Action::cooksnappedRecipeNewCooksnap, "cooksnapped_recipe_new_cooksnap"},
    {InboxItem::Action::cooksnappedRecipeNoticed, "cooksnapped_recipe_noticed"},
    {InboxItem::Action::cooksnapReminder, "cooksnap_reminder"},
    {InboxItem::Action::recipeReaction, "recipe_reaction"},
    {InboxItem::Action::tipReaction, "tip_reaction"},
    {InboxItem::Action::cooksnapReaction, "cooksnap_reaction"},
    {InboxItem::Action::commentReaction, "comment_reaction"},
    {InboxItem::Action::follow, "follow"},
    {InboxItem::Action::moderationMessage, "moderation_message"},
    {InboxItem::Action::linkedTipToRecipe, "linked_tip_to_recipe"},
    {InboxItem::Action::premiumReferralClaimed, "premium_referral_claimed"},
    {InboxItem::Action::congratulations, "congratulations"},
    {InboxItem::Action::unknown, "unknown"},
});
// Nineteen rows, with unknown counted as an ordinary one.
static_assert(actionRawValues.size() == 19);
static_assert(actionRawValues.isOneToOne());

} // namespace

std::string_view InboxItem::Action::rawValue() const {
    return actionRawValues.rawValue(*this);
}

// The text "unknown" is itself a row and gives Action::unknown. An unlisted text is not turned
// into that case here; the caller gets an empty result and chooses the fallback.
std::optional<InboxItem::Action> InboxItem::Action::fromRawValue(std::string_view raw) {
    return actionRawValues.fromRawValue(raw);
}

std::span<const InboxItem::Action> InboxItem::Action::allCases() {
    return actionRawValues.allCases();
}

// Starts at unsupported, an empty alternative, so that no ModerationMessage, the variant's first
// alternative, is built just to be replaced.
InboxItem::Target::Target(Case value) : value_(std::in_place_index<unsupported>) {
    switch (value) {
    // The alternative is chosen by index because std::monostate occurs five times and its type
    // alone would be ambiguous. For example, withoutPayload2 is 9, so emplace<9> runs and kind()
    // returns withoutPayload2.
    case withoutPayload1: value_.emplace<withoutPayload1>(); return;
    case unsupported: return;
    case withoutPayload2: value_.emplace<withoutPayload2>(); return;
    case withoutPayload3: value_.emplace<withoutPayload3>(); return;
    case withoutPayload4: value_.emplace<withoutPayload4>(); return;
    // Cases with a payload are listed by name instead of under a default, so a compiler that warns
    // about unhandled enumerators can point out a new one. They are built through Target::with.
    case moderationMessage:
    case secondModerationMessage:
    case tip:
    case comment:
    case recipeLink:
    case recipeWithCooksnaps:
    case cooksnap: break;
    }
    // Reached for the seven payload cases and for a value outside the enumeration; the five cases
    // without payload have returned by now.
    Base::fatalError("InboxItem.Target: this case carries a payload");
}

} // namespace Entityset
