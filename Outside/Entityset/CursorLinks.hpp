#pragma once

#include "Outside/Entityset/CursorLink.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>

namespace Entityset {

// The links of a cursor-paged list: only the way forward.
struct CursorLinks {
    std::optional<CursorLink> next{};

    friend bool operator==(const CursorLinks&, const CursorLinks&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("next", &CursorLinks::next));
};

} // namespace Entityset
