#pragma once

#include "Outside/Entityset/FeedRecommendedCollectionItem.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A feed collection of tags to search for.
struct FeedTagsCollection {
    std::int64_t id = 0;
    std::string title{};
    std::vector<FeedRecommendedCollectionItem> items{};

    friend bool operator==(const FeedTagsCollection&, const FeedTagsCollection&) = default;
};

} // namespace Entityset
