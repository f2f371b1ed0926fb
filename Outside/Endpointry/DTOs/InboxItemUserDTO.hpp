#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The user an inbox item is about. The app reads only its identity so far.
struct InboxItemUserDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemUserDTO&, const InboxItemUserDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemUserDTO::type), Foundation::key("id", &InboxItemUserDTO::id));
};

} // namespace Endpointry
