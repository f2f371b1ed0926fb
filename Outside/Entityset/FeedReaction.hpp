#pragma once

#include <cstdint>
#include <string>

namespace Entityset {

// A reaction the home feed shows: which emoji.
struct FeedReaction {
    std::int64_t id = 0;
    std::string emoji{};

    friend bool operator==(const FeedReaction&, const FeedReaction&) = default;
};

} // namespace Entityset
