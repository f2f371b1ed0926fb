#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <optional>

namespace Entityset {

// A link of an offset-paged list: the address and the number of the page it leads to.
struct OffsetLink {
    std::optional<Foundation::URL> href{};
    std::optional<std::int64_t> pageLink{};

    friend bool operator==(const OffsetLink&, const OffsetLink&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("href", &OffsetLink::href),
                                                              Foundation::key("page_link", &OffsetLink::pageLink));
};

} // namespace Entityset
