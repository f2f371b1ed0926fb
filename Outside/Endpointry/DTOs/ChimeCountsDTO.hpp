/*
 * Holds a flat set of optional counts that is filled from JSON by name and read on by position.
 * The key table ties each snake-case key to a member pointer, so a count reaches its field by key,
 * while the declaration order matters to the mapper that pairs the fields with activity kinds. A
 * new kind therefore needs a field, a key at the same place in the table and a matching place in
 * the mapper's order.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// The user's unchecked activity counts, one optional count per kind the API counts. The order of
// the fields is fixed: the counts mapper pairs them with the app's activity kinds by position.
struct ChimeCountsDTO {
    // First position. All the fields share one type, so swapping two of them still compiles and
    // would silently credit one kind's count to another. An empty value means that no count is
    // held, which is not the same as a count of zero.
    std::optional<std::int64_t> achievement{};
    std::optional<std::int64_t> announcement{};
    std::optional<std::int64_t> mentionInRecipe{};
    std::optional<std::int64_t> bookmarkReminder{};
    std::optional<std::int64_t> cooksnapMilestone{};
    std::optional<std::int64_t> followerMilestone{};
    std::optional<std::int64_t> recipeMilestone{};
    std::optional<std::int64_t> cooksnapShare{};
    std::optional<std::int64_t> tipLinkedToRecipe{};
    // Tenth position, read from "cooksnap" alone; the milestone, share and reaction kinds have
    // keys and fields of their own.
    std::optional<std::int64_t> cooksnap{};
    // Eleventh position: a field inserted anywhere above would make this the twelfth, and pairing
    // by position would then give the comment count to the wrong kind.
    std::optional<std::int64_t> comment{};
    std::optional<std::int64_t> mentionInComment{};
    std::optional<std::int64_t> recipeTranslated{};
    std::optional<std::int64_t> readResource{};
    std::optional<std::int64_t> recipeShare{};
    std::optional<std::int64_t> premiumTrial{};
    std::optional<std::int64_t> moderationMessage{};
    std::optional<std::int64_t> system{};
    std::optional<std::int64_t> commentReply{};
    std::optional<std::int64_t> newsletter{};
    std::optional<std::int64_t> newFollower{};
    std::optional<std::int64_t> recipeReaction{};
    std::optional<std::int64_t> premiumRenewal{};
    std::optional<std::int64_t> premiumPerkAvailable{};
    std::optional<std::int64_t> premiumOffer{};
    std::optional<std::int64_t> cooksnapReaction{};
    std::optional<std::int64_t> friendJoined{};
    std::optional<std::int64_t> contactJoined{};
    std::optional<std::int64_t> tipShare{};
    std::optional<std::int64_t> tipMilestone{};
    std::optional<std::int64_t> draftReminder{};
    std::optional<std::int64_t> appUpdate{};
    std::optional<std::int64_t> tipReaction{};
    std::optional<std::int64_t> weeklyRecipeStats{};
    // Last of the 35 positions. Adding a kind after this one leaves the earlier pairings as they
    // are, while adding it higher up shifts every field below it.
    std::optional<std::int64_t> yearlyRecap{};

    // Compares field by field, so a record with a comment count of 0 differs from one whose
    // comment count is empty.
    friend bool operator==(const ChimeCountsDTO&, const ChimeCountsDTO&) = default;

    // In field order.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("achievement", &ChimeCountsDTO::achievement),
        Foundation::key("announcement", &ChimeCountsDTO::announcement),
        Foundation::key("mention_in_recipe", &ChimeCountsDTO::mentionInRecipe),
        Foundation::key("bookmark_reminder", &ChimeCountsDTO::bookmarkReminder),
        Foundation::key("cooksnap_milestone", &ChimeCountsDTO::cooksnapMilestone),
        Foundation::key("follower_milestone", &ChimeCountsDTO::followerMilestone),
        Foundation::key("recipe_milestone", &ChimeCountsDTO::recipeMilestone),
        Foundation::key("cooksnap_share", &ChimeCountsDTO::cooksnapShare),
        Foundation::key("tip_linked_to_recipe", &ChimeCountsDTO::tipLinkedToRecipe),
        Foundation::key("cooksnap", &ChimeCountsDTO::cooksnap),
        Foundation::key("comment", &ChimeCountsDTO::comment),
        Foundation::key("mention_in_comment", &ChimeCountsDTO::mentionInComment),
        Foundation::key("recipe_translated", &ChimeCountsDTO::recipeTranslated),
        Foundation::key("read_resource", &ChimeCountsDTO::readResource),
        Foundation::key("recipe_share", &ChimeCountsDTO::recipeShare),
        Foundation::key("premium_trial", &ChimeCountsDTO::premiumTrial),
        Foundation::key("moderation_message", &ChimeCountsDTO::moderationMessage),
        Foundation::key("system", &ChimeCountsDTO::system),
        Foundation::key("comment_reply", &ChimeCountsDTO::commentReply),
        Foundation::key("newsletter", &ChimeCountsDTO::newsletter),
        Foundation::key("new_follower", &ChimeCountsDTO::newFollower),
        Foundation::key("recipe_reaction", &ChimeCountsDTO::recipeReaction),
        Foundation::key("premium_renewal", &ChimeCountsDTO::premiumRenewal),
        Foundation::key("premium_perk_available", &ChimeCountsDTO::premiumPerkAvailable),
        Foundation::key("premium_offer", &ChimeCountsDTO::premiumOffer),
        Foundation::key("cooksnap_reaction", &ChimeCountsDTO::cooksnapReaction),
        Foundation::key("friend_joined", &ChimeCountsDTO::friendJoined),
        Foundation::key("contact_joined", &ChimeCountsDTO::contactJoined),
        Foundation::key("tip_share", &ChimeCountsDTO::tipShare),
        Foundation::key("tip_milestone", &ChimeCountsDTO::tipMilestone),
        Foundation::key("draft_reminder", &ChimeCountsDTO::draftReminder),
        Foundation::key("app_update", &ChimeCountsDTO::appUpdate),
        Foundation::key("tip_reaction", &ChimeCountsDTO::tipReaction),
        Foundation::key("weekly_recipe_stats", &ChimeCountsDTO::weeklyRecipeStats),
        Foundation::key("yearly_recap", &ChimeCountsDTO::yearlyRecap));
};

} // namespace Endpointry
