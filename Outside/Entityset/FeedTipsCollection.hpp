/*
 * Groups full FeedTip values, each with its own author, under one title; the collection owns its
 * copies.
 */
#pragma once

#include "Outside/Entityset/FeedTip.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed collection of tips.
struct FeedTipsCollection {
    std::int64_t id = 0;
    std::string title{};
    std::vector<FeedTip> tips{};

    friend bool operator==(const FeedTipsCollection&, const FeedTipsCollection&) = default;
};

} // namespace Entityset
