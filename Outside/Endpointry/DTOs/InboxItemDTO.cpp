#include "Outside/Endpointry/DTOs/InboxItemDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

#include <utility>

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

// The payload as the item keeps it: absent when its kind is unknown.
struct KnownPayload {
    std::optional<InboxItemPolymorphicDTO> payload;

    static KnownPayload decode(Foundation::Decoder& decoder) {
        return KnownPayload{InboxItemPolymorphicDTO::decodeIfKnown(decoder)};
    }
};

std::optional<InboxItemPolymorphicDTO> knownPayload(const Foundation::KeyedDecodingContainer& container) {
    auto target = container.decodeIfPresent<KnownPayload>("target");
    if (!target) return std::nullopt;
    return std::move(target->payload);
}

} // namespace

InboxItemDTO InboxItemDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    return InboxItemDTO{
        .id = container.decode<std::int64_t>("id"),
        .title = container.decodeIfPresent<std::string>("title"),
        .action = container.decode<Action>("action"),
        .targetType = container.decode<TargetType>("target_type"),
        .createdAt = container.decode<Foundation::Date>("created_at"),
        .readAt = container.decodeIfPresent<Foundation::Date>("read_at"),
        .senderRemainderCount = container.decode<std::int64_t>("sender_remainder_count"),
        .checkedAt = container.decodeIfPresent<Foundation::Date>("checked_at"),
        .target = knownPayload(container),
        .senders = container.decode<std::vector<UserThumbnailDTO>>("senders"),
        .recipe = container.decodeIfPresent<RecipeDTO>("recipe"),
        .icons = container.decode<std::vector<EmojiIconDTO>>("icons"),
        .sender = container.decodeIfPresent<UserDTO>("sender"),
        .message = container.decodeIfPresent<std::string>("message"),
    };
}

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
