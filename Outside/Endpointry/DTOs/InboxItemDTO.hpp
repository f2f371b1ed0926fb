#pragma once

#include "Outside/Endpointry/DTOs/EmojiIconDTO.hpp"
#include "Outside/Endpointry/DTOs/InboxItemPolymorphicDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserThumbnailDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Endpointry {

// One entry of the user's inbox: who did what, about which thing, and when it was seen.
struct InboxItemDTO {
    // What happened. Open: any text is held; the known ones have a case.
    class Action {
    public:
        enum Case : std::uint8_t {
            comment,
            commentReply,
            mentionInComment,
            mentionInRecipe,
            cooksnap,
            cooksnappedRecipeBookmarked,
            cooksnappedRecipeNewCooksnap,
            cooksnappedRecipeNoticed,
            cooksnapReminder,
            recipeReaction,
            tipReaction,
            cooksnapReaction,
            commentReaction,
            follow,
            moderationMessage,
            linkedTipToRecipe,
            premiumReferralClaimed,
            congratulations,
        };
        static constexpr bool codesAsRawValue = true;

        Action(Case value);
        explicit Action(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        static std::optional<Action> fromRawValue(std::string_view raw) { return Action(std::string(raw)); }
        static std::span<const Case> knownCases();

        friend bool operator==(const Action&, const Action&) = default;

    private:
        std::string rawValue_;
    };

    // What kind of thing the item points at; the payload, if any, carries it. Open: any text is
    // held; the seventeen known ones have a case, in a fixed order.
    class TargetType {
    public:
        enum Case : std::uint8_t {
            cooksnap,
            unmapped1,
            comment,
            withoutPayload1,
            unmapped2,
            unmapped3,
            recipeLink,
            moderationMessage,
            secondModerationMessage,
            unmapped4,
            unmapped5,
            withoutPayload3,
            unmapped6,
            withoutPayload2,
            withoutPayload4,
            recipeWithCooksnaps,
            tip,
        };
        static constexpr bool codesAsRawValue = true;

        TargetType(Case value);
        explicit TargetType(std::string rawValue) : rawValue_(std::move(rawValue)) {}

        const std::string& rawValue() const { return rawValue_; }
        std::optional<Case> knownCase() const;
        static std::optional<TargetType> fromRawValue(std::string_view raw) { return TargetType(std::string(raw)); }
        static std::span<const Case> knownCases();

        friend bool operator==(const TargetType&, const TargetType&) = default;

    private:
        std::string rawValue_;
    };

    std::int64_t id = 0;
    std::optional<std::string> title{};
    Action action{Action::comment};
    TargetType targetType{TargetType::unmapped1};
    Foundation::Date createdAt{};
    std::optional<Foundation::Date> readAt{};
    std::int64_t senderRemainderCount = 0;
    std::optional<Foundation::Date> checkedAt{};
    std::optional<InboxItemPolymorphicDTO> target{};
    std::vector<UserThumbnailDTO> senders{};
    std::optional<RecipeDTO> recipe{};
    std::vector<EmojiIconDTO> icons{};
    std::optional<UserDTO> sender{};
    std::optional<std::string> message{};

    friend bool operator==(const InboxItemDTO&, const InboxItemDTO&) = default;

    // Read by hand so that a payload of a kind the app does not know yet leaves the item without
    // payload instead of failing the whole page; written by the coding keys below.
    static InboxItemDTO decode(Foundation::Decoder& decoder);

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &InboxItemDTO::id), Foundation::key("title", &InboxItemDTO::title),
        Foundation::key("action", &InboxItemDTO::action), Foundation::key("target_type", &InboxItemDTO::targetType),
        Foundation::key("created_at", &InboxItemDTO::createdAt), Foundation::key("read_at", &InboxItemDTO::readAt),
        Foundation::key("sender_remainder_count", &InboxItemDTO::senderRemainderCount),
        Foundation::key("checked_at", &InboxItemDTO::checkedAt), Foundation::key("target", &InboxItemDTO::target),
        Foundation::key("senders", &InboxItemDTO::senders), Foundation::key("recipe", &InboxItemDTO::recipe),
        Foundation::key("icons", &InboxItemDTO::icons), Foundation::key("sender", &InboxItemDTO::sender),
        Foundation::key("message", &InboxItemDTO::message));
};

} // namespace Endpointry
