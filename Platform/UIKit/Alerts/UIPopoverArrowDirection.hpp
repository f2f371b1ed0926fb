/*
 * Defines a set of arrow sides as a bit mask with one bit for each side.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// Only declared: the tag makes this option set a type distinct from others over uint64_t.
struct UIPopoverArrowDirectionTag;

// The sides a popover's arrow may point from.
struct UIPopoverArrowDirection : Base::OptionSet<UIPopoverArrowDirectionTag, uint64_t> {
    using OptionSet::OptionSet;
    // Not explicit, so a plain OptionSet of this tag converts back by itself.
    constexpr UIPopoverArrowDirection(OptionSet set) : OptionSet(set) {}

    static constexpr UIPopoverArrowDirection up() { return UIPopoverArrowDirection(uint64_t{1} << 0); }
    static constexpr UIPopoverArrowDirection down() { return UIPopoverArrowDirection(uint64_t{1} << 1); }
    static constexpr UIPopoverArrowDirection left() { return UIPopoverArrowDirection(uint64_t{1} << 2); }
    static constexpr UIPopoverArrowDirection right() { return UIPopoverArrowDirection(uint64_t{1} << 3); }
    // 0xF is 1 + 2 + 4 + 8, the four sides together.
    static constexpr UIPopoverArrowDirection any() { return UIPopoverArrowDirection(uint64_t{0xF}); }
};

} // namespace UIKit
