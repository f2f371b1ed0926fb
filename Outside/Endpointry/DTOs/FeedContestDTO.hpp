#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>

namespace Endpointry {

// A contest side-loaded with a feed page. The feed never resolves a reference to one, so only
// its identifier is read.
struct FeedContestDTO {
    std::int64_t id = 0;

    friend bool operator==(const FeedContestDTO&, const FeedContestDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedContestDTO::id));
};

} // namespace Endpointry
