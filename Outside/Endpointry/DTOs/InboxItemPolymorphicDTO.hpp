#pragma once

#include "Outside/Endpointry/DTOs/InboxItemCommentDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemCooksnapDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemFollowDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemLikeDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemMilestoneDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemModerationMessageDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemPremiumReferralDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemReactionDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemRecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemRecipeLinkDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemRecipeWithCooksnapsDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemTipDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemUserDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Endpointry {

// The thing an inbox item points at, exactly one of thirteen kinds, told apart by its "type" text
// ("recipe", "user", "reaction", "moderation_message", "tip", "comment", "follow", "recipe_link",
// "milestone", "like", "cooksnap", "recipe_with_cooksnaps", "premium_referral"). The order of the
// kinds is fixed; code that needs a kind asks for it by type.
class InboxItemPolymorphicDTO {
public:
    using Storage = std::variant<InboxItemRecipeDTO, InboxItemUserDTO, InboxItemReactionDTO,
                                 InboxItemModerationMessageDTO, InboxItemTipDTO, InboxItemCommentDTO,
                                 InboxItemFollowDTO, InboxItemRecipeLinkDTO, InboxItemMilestoneDTO, InboxItemLikeDTO,
                                 InboxItemCooksnapDTO, InboxItemRecipeWithCooksnapsDTO, InboxItemPremiumReferralDTO>;

    // From any one of the payload types.
    template <class Payload>
        requires(!std::is_same_v<std::remove_cvref_t<Payload>, InboxItemPolymorphicDTO>) &&
                std::is_constructible_v<Storage, std::in_place_type_t<std::remove_cvref_t<Payload>>, Payload&&>
    InboxItemPolymorphicDTO(Payload&& payload)
        : value_(std::in_place_type<std::remove_cvref_t<Payload>>, std::forward<Payload>(payload)) {}

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    // The kind's position, from 0.
    std::size_t index() const { return value_.index(); }

    // Throws DecodingError.dataCorrupted for a type text of no kind.
    static InboxItemPolymorphicDTO decode(Foundation::Decoder& decoder);
    // The same, but absent for a type text of no kind: the server adds kinds before the app knows
    // them. A known kind with a malformed body still throws.
    static std::optional<InboxItemPolymorphicDTO> decodeIfKnown(Foundation::Decoder& decoder);

    friend bool operator==(const InboxItemPolymorphicDTO&, const InboxItemPolymorphicDTO&) = default;

private:
    Storage value_;
};

} // namespace Endpointry
