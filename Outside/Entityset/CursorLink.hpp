#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>

namespace Entityset {

// A link of a cursor-paged list; the address may be missing even when the link is there.
struct CursorLink {
    std::optional<Foundation::URL> href{};

    friend bool operator==(const CursorLink&, const CursorLink&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("href", &CursorLink::href));
};

} // namespace Entityset
