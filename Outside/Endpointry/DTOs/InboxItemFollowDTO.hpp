#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The follow an inbox item is about. The app reads only its identity so far.
struct InboxItemFollowDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemFollowDTO&, const InboxItemFollowDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemFollowDTO::type), Foundation::key("id", &InboxItemFollowDTO::id));
};

} // namespace Endpointry
