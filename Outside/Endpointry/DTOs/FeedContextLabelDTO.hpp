#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// A label of a feed item's context. The app shows one fixed label for each, so nothing of it
// is read.
struct FeedContextLabelDTO {
    std::optional<std::string> text{};

    friend bool operator==(const FeedContextLabelDTO&, const FeedContextLabelDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("text", &FeedContextLabelDTO::text));
};

} // namespace Endpointry
