#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A milestone an inbox item celebrates: its text, the count reached and whether it is the first.
struct InboxItemMilestoneDTO {
    std::string text{};
    std::int64_t count = 0;
    bool first = false;

    friend bool operator==(const InboxItemMilestoneDTO&, const InboxItemMilestoneDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("text", &InboxItemMilestoneDTO::text),
                               Foundation::key("count", &InboxItemMilestoneDTO::count),
                               Foundation::key("first", &InboxItemMilestoneDTO::first));
};

} // namespace Endpointry
