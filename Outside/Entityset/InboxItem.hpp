#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Entityset/Cooksnap.hpp"
#include "Outside/Entityset/ModerationMessage.hpp"
#include "Outside/Entityset/Recipe.hpp"
#include "Outside/Entityset/RecipeLink.hpp"
#include "Outside/Entityset/RecipeWithCooksnaps.hpp"
#include "Outside/Entityset/Tip.hpp"
#include "Outside/Entityset/User.hpp"
#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Entityset {

// One entry of the user's inbox: who did what, about which thing, and when it was read and seen.
struct InboxItem {
    // What happened. Closed: `unknown`, the last case, stands for every text the app does not know.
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
            unknown,
        };
        static constexpr bool codesAsRawValue = true;

        constexpr Action(Case value) : value_(value) {}
        constexpr operator Case() const { return value_; }

        std::string_view rawValue() const;
        // None for a text that is no case's raw value.
        static std::optional<Action> fromRawValue(std::string_view raw);
        // The 19 cases in declaration order.
        static std::span<const Action> allCases();

    private:
        Case value_;
    };

    // What the item points at; the cases with a payload carry the converted model. The two
    // moderation-message cases carry the same type and are distinct.
    class Target {
    public:
        enum Case : std::uint8_t {
            moderationMessage,
            secondModerationMessage,
            tip,
            comment,
            recipeLink,
            recipeWithCooksnaps,
            cooksnap,
            withoutPayload1,
            unsupported,
            withoutPayload2,
            withoutPayload3,
            withoutPayload4,
        };

        // A case without payload; a case with one asks for its payload (a precondition).
        Target(Case value);
        template <Case C, class Payload>
        static Target with(Payload&& payload) {
            return Target(std::in_place_index<C>, std::forward<Payload>(payload));
        }

        Case kind() const { return static_cast<Case>(value_.index()); }
        // The payload of case C, or none when the target is of another case.
        template <Case C>
        const auto* payload() const {
            return std::get_if<C>(&value_);
        }

        friend bool operator==(const Target&, const Target&) = default;

    private:
        using Storage = std::variant<ModerationMessage, ModerationMessage, Tip, Comment, RecipeLink,
                                     RecipeWithCooksnaps, Cooksnap, std::monostate, std::monostate, std::monostate,
                                     std::monostate, std::monostate>;
        template <std::size_t I, class Payload>
        Target(std::in_place_index_t<I> index, Payload&& payload) : value_(index, std::forward<Payload>(payload)) {}

        Storage value_;
    };

    // One icon of the item.
    struct Icon {
        enum class Kind : std::uint8_t { image, emoji };

        Kind type = Kind::emoji;
        std::string value{};

        friend bool operator==(const Icon&, const Icon&) = default;
    };

    std::optional<std::int64_t> id{};
    std::optional<User> receiver{};
    std::optional<User> sender{};
    std::optional<Recipe> recipe{};
    std::string message{};
    Target target{Target::unsupported};
    Action action{Action::unknown};
    std::optional<Foundation::Date> readAt{};
    std::optional<Foundation::Date> checkedAt{};
    std::optional<Foundation::Date> createdAt{};
    std::optional<std::int64_t> senderRemainderCount{};
    std::vector<UserThumbnail> senders{};
    std::string title{};
    std::vector<Icon> icons{};

    friend bool operator==(const InboxItem&, const InboxItem&) = default;
};

} // namespace Entityset

template <>
struct std::hash<Entityset::InboxItem::Action> {
    std::size_t operator()(Entityset::InboxItem::Action action) const noexcept {
        return std::hash<std::uint8_t>{}(
            static_cast<std::uint8_t>(static_cast<Entityset::InboxItem::Action::Case>(action)));
    }
};
