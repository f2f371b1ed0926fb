#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The reaction an inbox item is about. The app reads only its identity so far.
struct InboxItemReactionDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemReactionDTO&, const InboxItemReactionDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemReactionDTO::type), Foundation::key("id", &InboxItemReactionDTO::id));
};

} // namespace Endpointry
