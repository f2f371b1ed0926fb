#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A reference from a feed activity to a side-loaded object: its identifier and its kind's text.
struct FeedItemExtraDTO {
    std::int64_t id = 0;
    std::string type{};

    friend bool operator==(const FeedItemExtraDTO&, const FeedItemExtraDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &FeedItemExtraDTO::id),
                                                              Foundation::key("type", &FeedItemExtraDTO::type));
};

} // namespace Endpointry
