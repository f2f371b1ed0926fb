#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// The state of a control as the platform's bits; unions of them are states too (selected and
// highlighted is 5). Normal is the empty set.
struct UIControlStateTag;
struct UIControlState : Base::OptionSet<UIControlStateTag, uint64_t> {
    using OptionSet::OptionSet;
    constexpr UIControlState(OptionSet set) : OptionSet(set) {}

    static constexpr UIControlState normal() { return UIControlState(uint64_t{0}); }
    static constexpr UIControlState highlighted() { return UIControlState(uint64_t{1} << 0); }
    static constexpr UIControlState disabled() { return UIControlState(uint64_t{1} << 1); }
    static constexpr UIControlState selected() { return UIControlState(uint64_t{1} << 2); }
    static constexpr UIControlState focused() { return UIControlState(uint64_t{1} << 3); }
    // Bits free for the application's own states, and bits the platform keeps for itself.
    static constexpr UIControlState application() { return UIControlState(uint64_t{0x00FF0000}); }
    static constexpr UIControlState reserved() { return UIControlState(uint64_t{0xFF000000}); }
};

} // namespace UIKit
