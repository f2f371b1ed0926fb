/*
 * Groups cooks under an id and a title; their order counts in equality, so a reordered carousel is
 * a different value.
 */
#pragma once

#include "Outside/Entityset/FeedCook.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed carousel of cooks.
struct FeedCooksCarousel {
    std::int64_t id = 0;
    std::string title{};
    std::vector<FeedCook> cooks{};

    friend bool operator==(const FeedCooksCarousel&, const FeedCooksCarousel&) = default;
};

} // namespace Entityset
