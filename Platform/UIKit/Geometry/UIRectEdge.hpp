/*
 * Gives each rectangle edge one bit of a 64-bit set, from top at bit 0 to right at bit 3.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// Edges of a rectangle, with the platform's bits.
struct UIRectEdgeTag;
struct UIRectEdge : Base::OptionSet<UIRectEdgeTag, uint64_t> {
    using OptionSet::OptionSet;
    constexpr UIRectEdge(OptionSet set) : OptionSet(set) {}

    static constexpr UIRectEdge none() { return UIRectEdge(uint64_t{0}); }
    static constexpr UIRectEdge top() { return UIRectEdge(uint64_t{1} << 0); }
    static constexpr UIRectEdge left() { return UIRectEdge(uint64_t{1} << 1); }
    static constexpr UIRectEdge bottom() { return UIRectEdge(uint64_t{1} << 2); }
    static constexpr UIRectEdge right() { return UIRectEdge(uint64_t{1} << 3); }
    // The four edge bits together: 1 + 2 + 4 + 8 = 15. A new edge would have to be added here too.
    static constexpr UIRectEdge all() { return UIRectEdge(uint64_t{15}); }
};

} // namespace UIKit
