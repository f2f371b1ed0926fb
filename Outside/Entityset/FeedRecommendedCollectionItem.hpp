#pragma once

#include "Outside/Entityset/Image.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// An entry of a tags collection: a tag to search for.
struct FeedRecommendedCollectionItem {
    std::int64_t id = 0;
    std::string name{};
    std::optional<Image> image{};
    std::optional<std::string> searchKeyword{};

    friend bool operator==(const FeedRecommendedCollectionItem&, const FeedRecommendedCollectionItem&) = default;
};

} // namespace Entityset
