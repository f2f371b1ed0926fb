#pragma once

#include <cstdint>

namespace UIKit {

// A range of UTF-16 code units in a text: the first unit and the count.
struct NSRange {
    std::int64_t location = 0;
    std::int64_t length = 0;

    constexpr std::int64_t upperBound() const { return location + length; }
    constexpr bool contains(std::int64_t index) const { return index >= location && index < location + length; }

    friend constexpr bool operator==(const NSRange&, const NSRange&) = default;
};

} // namespace UIKit
