#pragma once

#include <cstddef>
#include <cstdint>

namespace UIKit::detail {

// The largest bitmap we make or decode: Cairo's limit per side, and a cap on memory so that a
// picture that claims a huge size is refused before anything is allocated.
struct ImageLimits {
    static constexpr std::uint64_t maximumSide = 32767;
    static constexpr std::uint64_t maximumBytes = std::uint64_t{256} << 20;

    static constexpr bool allows(std::uint64_t width, std::uint64_t height) {
        return width <= maximumSide && height <= maximumSide && width * height * 4 <= maximumBytes;
    }
};

} // namespace UIKit::detail
