#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>

namespace Endpointry {

// The answer to a recipe entered in a challenge: the entry's identifier when the server gives one.
struct ContestEntry {
    std::optional<std::int64_t> id{};

    friend bool operator==(const ContestEntry&, const ContestEntry&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("id", &ContestEntry::id));
};

} // namespace Endpointry
