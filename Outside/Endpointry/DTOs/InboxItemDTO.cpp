/*
 * Builds an inbox entry from keyed data and ties the texts of its two open enums to their known
 * cases. Decoding names each key by hand and sends "target" through a small wrapper, so that an
 * unknown payload kind becomes an absent payload. Action has no texts of its own here and goes
 * through the model's Action in both directions, while TargetType looks its texts up in a table of
 * its own.
 */
#include "Outside/Endpointry/DTOs/InboxItemDTO.hpp"

#include "Outside/Entityset/InboxItem.hpp"
#include "Platform/Base/RawEnum.hpp"

#include <utility>

namespace Endpointry {

namespace {

using ModelAction = Entityset::InboxItem::Action;

// The model action each known action stands for; the texts are the model's, as the two are
// bridged by raw text.
constexpr auto actionModelCases = Base::rawValueTable<InboxItemDTO::Action::Case, ModelAction::Case>({
    {InboxItemDTO::Action::comment, ModelAction::comment},
    {InboxItemDTO::Action::commentReply, ModelAction::commentReply},
    {InboxItemDTO::Action::mentionInComment, ModelAction::mentionInComment},
    {InboxItemDTO::Action::mentionInRecipe, ModelAction::mentionInRecipe},
    {InboxItemDTO::Action::cooksnap, ModelAction::cooksnap},
    {InboxItemDTO::Action::cooksnappedRecipeBookmarked, ModelAction::cooksnappedRecipeBookmarked},
    {InboxItemDTO::Action::cooksnappedRecipeNewCooksnap, ModelAction::cooksnappedRecipeNewCooksnap},
    {InboxItemDTO::Action::cooksnappedRecipeNoticed, ModelAction::cooksnappedRecipeNoticed},
    {InboxItemDTO::Action::cooksnapReminder, ModelAction::cooksnapReminder},
    {InboxItemDTO::Action::recipeReaction, ModelAction::recipeReaction},
    {InboxItemDTO::Action::tipReaction, ModelAction::tipReaction},
    {InboxItemDTO::Action::cooksnapReaction, ModelAction::cooksnapReaction},
    {InboxItemDTO::Action::commentReaction, ModelAction::commentReaction},
    {InboxItemDTO::Action::follow, ModelAction::follow},
    {InboxItemDTO::Action::moderationMessage, ModelAction::moderationMessage},
    {InboxItemDTO::Action::linkedTipToRecipe, ModelAction::linkedTipToRecipe},
    {InboxItemDTO::Action::premiumReferralClaimed, ModelAction::premiumReferralClaimed},
    {InboxItemDTO::Action::congratulations, ModelAction::congratulations},
});
// The table is read both ways, from case to model in the constructor and from model to case in
// knownCase, so two rows sharing a model action would make the way back ambiguous.
static_assert(actionModelCases.isOneToOne());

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
// Adding or dropping a row stops the build until this count is changed with it.
static_assert(targetTypeRawValues.size() == 17);
static_assert(targetTypeRawValues.isOneToOne());

// The payload as the item keeps it: absent when its kind is unknown.
struct KnownPayload {
    std::optional<InboxItemPolymorphicDTO> payload;

    // Goes through decodeIfKnown because InboxItemPolymorphicDTO::decode throws on an unknown
    // kind, which would fail the whole item.
    static KnownPayload decode(Foundation::Decoder& decoder) {
        return KnownPayload{InboxItemPolymorphicDTO::decodeIfKnown(decoder)};
    }
};

// Folds two kinds of absence into one: no "target" at all, and a target whose wrapper came back
// empty because its type is unknown. The caller can't tell them apart, though the item's
// targetType still holds its text. Errors from a malformed payload of a known kind are not caught
// here.
std::optional<InboxItemPolymorphicDTO> knownPayload(const Foundation::KeyedDecodingContainer& container) {
    auto target = container.decodeIfPresent<KnownPayload>("target");
    if (!target) return std::nullopt;
    return std::move(target->payload);
}

} // namespace

// The keys repeat those in the header's codingKeys, which serve for writing, so a renamed or added
// key has to be changed in both places. The initializers must follow the order in which the
// members are declared.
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

// Takes two steps, from case to model case through the table and from there to the model's text,
// so a text changed in the model changes here too.
InboxItemDTO::Action::Action(Case value) : rawValue_(ModelAction(actionModelCases.rawValue(value)).rawValue()) {}

// Runs the constructor's steps backwards. The result is empty when the model does not know the
// text or when the table has no row for the model's action; rawValue() still returns the original
// text either way.
std::optional<InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCase() const {
    const auto model = ModelAction::fromRawValue(rawValue_);
    if (!model) return std::nullopt;
    return actionModelCases.fromRawValue(*model);
}

std::span<const InboxItemDTO::Action::Case> InboxItemDTO::Action::knownCases() {
    return actionModelCases.allCases();
}

InboxItemDTO::TargetType::TargetType(Case value) : rawValue_(targetTypeRawValues.rawValue(value)) {}

// Needs one lookup only: "recipe_link" gives recipeLink, and a text without a row gives nothing
// while staying readable through rawValue().
std::optional<InboxItemDTO::TargetType::Case> InboxItemDTO::TargetType::knownCase() const {
    return targetTypeRawValues.fromRawValue(rawValue_);
}

std::span<const InboxItemDTO::TargetType::Case> InboxItemDTO::TargetType::knownCases() {
    return targetTypeRawValues.allCases();
}

} // namespace Endpointry
