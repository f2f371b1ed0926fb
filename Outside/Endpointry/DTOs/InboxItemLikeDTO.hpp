#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The like an inbox item is about. The app reads only its identity so far.
struct InboxItemLikeDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemLikeDTO&, const InboxItemLikeDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemLikeDTO::type), Foundation::key("id", &InboxItemLikeDTO::id));
};

} // namespace Endpointry
