/*
 * Chooses the payload struct for an inbox target from its "type" text, then decodes the same
 * object as that struct. The list of known texts lives in decodeIfKnown alone; decode calls it and
 * turns an empty result into an error.
 */
#include "Outside/Endpointry/DTOs/InboxItemPolymorphicDTO.hpp"

#include "Platform/Foundation/Coding/DecodingError.hpp"

#include <optional>
#include <string>
#include <utility>

namespace Endpointry {

namespace {

// The return converts the decoded struct through the class's templated constructor, so Payload
// must be one of the alternatives in Storage.
template <class Payload>
InboxItemPolymorphicDTO payload(Foundation::Decoder& decoder) {
    return decoder.singleValueContainer().decode<Payload>();
}

} // namespace

// Texts are compared exactly: "tip" gives an InboxItemTipDTO, while "Tip" gives nothing. A new
// kind needs a line here as well as its struct in Storage.
std::optional<InboxItemPolymorphicDTO> InboxItemPolymorphicDTO::decodeIfKnown(Foundation::Decoder& decoder) {
    const auto type = decoder.container().decode<std::string>("type");
    if (type == "recipe") return payload<InboxItemRecipeDTO>(decoder);
    if (type == "user") return payload<InboxItemUserDTO>(decoder);
    if (type == "reaction") return payload<InboxItemReactionDTO>(decoder);
    if (type == "moderation_message") return payload<InboxItemModerationMessageDTO>(decoder);
    if (type == "tip") return payload<InboxItemTipDTO>(decoder);
    if (type == "comment") return payload<InboxItemCommentDTO>(decoder);
    if (type == "follow") return payload<InboxItemFollowDTO>(decoder);
    if (type == "recipe_link") return payload<InboxItemRecipeLinkDTO>(decoder);
    if (type == "milestone") return payload<InboxItemMilestoneDTO>(decoder);
    if (type == "like") return payload<InboxItemLikeDTO>(decoder);
    if (type == "cooksnap") return payload<InboxItemCooksnapDTO>(decoder);
    if (type == "recipe_with_cooksnaps") return payload<InboxItemRecipeWithCooksnapsDTO>(decoder);
    if (type == "premium_referral") return payload<InboxItemPremiumReferralDTO>(decoder);
    return std::nullopt;
}

InboxItemPolymorphicDTO InboxItemPolymorphicDTO::decode(Foundation::Decoder& decoder) {
    if (auto known = decodeIfKnown(decoder)) return std::move(*known);
    // Reached only when no kind matched; the type is read again just to name it in the error.
    const auto type = decoder.container().decode<std::string>("type");
    throw Foundation::DecodingError::dataCorrupted(decoder.codingPath(), "unknown inbox payload type \"" + type + "\"");
}

} // namespace Endpointry
