#pragma once

#include "Outside/Entityset/FeedCommentAttachment.hpp"
#include "Outside/Entityset/FeedRecipePreview.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Entityset {

// A cook's cooksnap with the recipe it was made from.
struct FeedCooksnapPreview {
    std::int64_t id = 0;
    std::string body{};
    std::optional<std::vector<FeedCommentAttachment>> attachments{};
    FeedRecipePreview recipe{};

    friend bool operator==(const FeedCooksnapPreview&, const FeedCooksnapPreview&) = default;
};

} // namespace Entityset
