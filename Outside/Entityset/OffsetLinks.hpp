/*
 * Groups the four page links of an offset-paged list and ties each to its coding key.
 */
#pragma once

#include "Outside/Entityset/OffsetLink.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>

namespace Entityset {

// The links of an offset page.
struct OffsetLinks {
    // An absent link compares unequal to a present OffsetLink whose href and pageLink are both
    // empty.
    std::optional<OffsetLink> first{};
    std::optional<OffsetLink> prev{};
    std::optional<OffsetLink> next{};
    std::optional<OffsetLink> last{};

    friend bool operator==(const OffsetLinks&, const OffsetLinks&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("first", &OffsetLinks::first), Foundation::key("prev", &OffsetLinks::prev),
        Foundation::key("next", &OffsetLinks::next), Foundation::key("last", &OffsetLinks::last));
};

} // namespace Entityset
