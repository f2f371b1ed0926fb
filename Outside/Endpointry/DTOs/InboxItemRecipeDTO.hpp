#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The recipe an inbox item is about. The app reads only its identity so far.
struct InboxItemRecipeDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemRecipeDTO&, const InboxItemRecipeDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemRecipeDTO::type), Foundation::key("id", &InboxItemRecipeDTO::id));
};

} // namespace Endpointry
