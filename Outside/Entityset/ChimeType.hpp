#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace Entityset {

// The kinds of user activity the app counts and notifies. Positions are fixed: the counts mapper
// pairs cases with fields of the API's counts record by position. The raw texts are the count
// keys of chime pushes and the API's subscription names.
class ChimeType {
public:
    enum Case : std::uint8_t {
        comment,
        commentReply,
        mentionInComment,
        newFollower,
        recipeReaction,
        recipeBookmark,
        cooksnap,
        cooksnapReaction,
        cooksnapReminder,
        congratulations,
        mentionInRecipe,
        tipReaction,
        tipComment,
        tipLinkedToRecipe,
        recipeTranslated,
        recipeFeatured,
        moderationMessage,
        challengeInvitation,
        challengeResult,
        challengeReminder,
        premiumReferral,
        premiumPerkAvailable,
        premiumOffer,
        friendJoined,
        contactJoined,
        draftReminder,
        recipeMilestone,
        cooksnapMilestone,
        followerMilestone,
        weeklyRecipeStats,
        yearlyRecap,
        announcement,
        survey,
        readResource,
        system,
    };
    static constexpr bool codesAsRawValue = true;

    constexpr ChimeType(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::string_view rawValue() const;
    static std::optional<ChimeType> fromRawValue(std::string_view raw);
    // The 35 cases in declaration order.
    static std::span<const ChimeType> allCases();

private:
    Case value_;
};

} // namespace Entityset

template <>
struct std::hash<Entityset::ChimeType> {
    std::size_t operator()(Entityset::ChimeType type) const noexcept {
        return std::hash<std::uint8_t>{}(static_cast<std::uint8_t>(static_cast<Entityset::ChimeType::Case>(type)));
    }
};
