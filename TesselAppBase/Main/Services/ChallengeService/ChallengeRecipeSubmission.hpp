#pragma once

#include "Outside/Entityset/Recipe.hpp"

#include <cstdint>

namespace TesselAppBase {

// A recipe that entered a challenge, as fetched while entering it.
struct ChallengeRecipeSubmission {
    std::int64_t challengeId;
    Entityset::Recipe recipe;

    friend bool operator==(const ChallengeRecipeSubmission&, const ChallengeRecipeSubmission&) = default;
};

} // namespace TesselAppBase
