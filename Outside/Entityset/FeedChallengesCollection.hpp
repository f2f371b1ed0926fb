/*
 * Groups full Contest values under an id and a title; having no challenges is an empty list, never
 * an absent one.
 */
#pragma once

#include "Outside/Entityset/Contest.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed collection of challenges.
struct FeedChallengesCollection {
    std::int64_t id = 0;
    std::string title{};
    std::vector<Contest> challenges{};

    friend bool operator==(const FeedChallengesCollection&, const FeedChallengesCollection&) = default;
};

} // namespace Entityset
