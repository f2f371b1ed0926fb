#pragma once

namespace Entityset {

// Whether a recipe is saved, as a bookmark lookup by recipe answers it. What it holds belongs to the
// model framework; the service doubles pass values through without building or reading them.
struct BookmarkStatus {
    friend bool operator==(const BookmarkStatus&, const BookmarkStatus&) = default;
};

} // namespace Entityset
