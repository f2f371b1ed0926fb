#include "TesselAppBase/Main/Entities/Mappers/ChimeCountsMapper.hpp"

#include <array>

namespace TesselAppBase {

namespace {

using Count = std::optional<std::int64_t> Endpointry::ChimeCountsDTO::*;
using Endpointry::ChimeCountsDTO;
using Entityset::ChimeType;

// The record's field for each kind, in the kinds' declaration order; null where the API keeps
// no count of that kind.
constexpr std::array<Count, 35> fieldOfKind{
    &ChimeCountsDTO::comment,              // comment
    &ChimeCountsDTO::commentReply,         // commentReply
    &ChimeCountsDTO::mentionInComment,     // mentionInComment
    &ChimeCountsDTO::newFollower,          // newFollower
    &ChimeCountsDTO::recipeReaction,       // recipeReaction
    nullptr,                               // recipeBookmark
    &ChimeCountsDTO::cooksnap,             // cooksnap
    &ChimeCountsDTO::cooksnapReaction,     // cooksnapReaction
    nullptr,                               // cooksnapReminder
    nullptr,                               // congratulations
    &ChimeCountsDTO::mentionInRecipe,      // mentionInRecipe
    &ChimeCountsDTO::tipReaction,          // tipReaction
    nullptr,                               // tipComment
    &ChimeCountsDTO::tipLinkedToRecipe,    // tipLinkedToRecipe
    &ChimeCountsDTO::recipeTranslated,     // recipeTranslated
    nullptr,                               // recipeFeatured
    &ChimeCountsDTO::moderationMessage,    // moderationMessage
    nullptr,                               // challengeInvitation
    nullptr,                               // challengeResult
    nullptr,                               // challengeReminder
    nullptr,                               // premiumReferral
    &ChimeCountsDTO::premiumPerkAvailable, // premiumPerkAvailable
    &ChimeCountsDTO::premiumOffer,         // premiumOffer
    &ChimeCountsDTO::friendJoined,         // friendJoined
    &ChimeCountsDTO::contactJoined,        // contactJoined
    &ChimeCountsDTO::draftReminder,        // draftReminder
    &ChimeCountsDTO::recipeMilestone,      // recipeMilestone
    &ChimeCountsDTO::cooksnapMilestone,    // cooksnapMilestone
    &ChimeCountsDTO::followerMilestone,    // followerMilestone
    &ChimeCountsDTO::weeklyRecipeStats,    // weeklyRecipeStats
    &ChimeCountsDTO::yearlyRecap,          // yearlyRecap
    &ChimeCountsDTO::announcement,         // announcement
    nullptr,                               // survey
    &ChimeCountsDTO::readResource,         // readResource
    &ChimeCountsDTO::system,               // system
};

static_assert(ChimeType::system == fieldOfKind.size() - 1);

} // namespace

std::unordered_map<ChimeType, std::int64_t> ChimeCountsMapper::toEntity(const ChimeCountsDTO& dto) {
    std::unordered_map<ChimeType, std::int64_t> counts;
    for (const ChimeType kind : ChimeType::allCases()) {
        const Count field = fieldOfKind[static_cast<ChimeType::Case>(kind)];
        if (field == nullptr) continue;
        if (const auto& count = dto.*field) counts.emplace(kind, *count);
    }
    return counts;
}

} // namespace TesselAppBase
