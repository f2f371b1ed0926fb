/*
 * Gives each accessibility trait its own bit in a 64-bit set, so that one value can describe an
 * element with several traits at once. The named traits are constexpr functions that build one-bit
 * sets, and the tag type keeps these sets a separate type from option sets with other tags.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// What an accessibility element is and how it behaves, with the platform's bits.
struct UIAccessibilityTraitsTag;
struct UIAccessibilityTraits : Base::OptionSet<UIAccessibilityTraitsTag, uint64_t> {
    using OptionSet::OptionSet;
    // Not explicit, so a plain OptionSet with the same tag converts back to UIAccessibilityTraits
    // without a cast.
    constexpr UIAccessibilityTraits(OptionSet set) : OptionSet(set) {}

    // The set with no bits, not a trait of its own: adding it to another set changes nothing.
    static constexpr UIAccessibilityTraits none() { return UIAccessibilityTraits(uint64_t{0}); }
    // Bits 0 to 16 are used once each, so combined traits stay distinguishable: button (1) with
    // selected (8) is 9.
    static constexpr UIAccessibilityTraits button() { return UIAccessibilityTraits(uint64_t{1} << 0); }
    static constexpr UIAccessibilityTraits link() { return UIAccessibilityTraits(uint64_t{1} << 1); }
    static constexpr UIAccessibilityTraits image() { return UIAccessibilityTraits(uint64_t{1} << 2); }
    static constexpr UIAccessibilityTraits selected() { return UIAccessibilityTraits(uint64_t{1} << 3); }
    static constexpr UIAccessibilityTraits playsSound() { return UIAccessibilityTraits(uint64_t{1} << 4); }
    static constexpr UIAccessibilityTraits keyboardKey() { return UIAccessibilityTraits(uint64_t{1} << 5); }
    static constexpr UIAccessibilityTraits staticText() { return UIAccessibilityTraits(uint64_t{1} << 6); }
    static constexpr UIAccessibilityTraits summaryElement() { return UIAccessibilityTraits(uint64_t{1} << 7); }
    static constexpr UIAccessibilityTraits notEnabled() { return UIAccessibilityTraits(uint64_t{1} << 8); }
    static constexpr UIAccessibilityTraits updatesFrequently() { return UIAccessibilityTraits(uint64_t{1} << 9); }
    static constexpr UIAccessibilityTraits searchField() { return UIAccessibilityTraits(uint64_t{1} << 10); }
    static constexpr UIAccessibilityTraits startsMediaSession() { return UIAccessibilityTraits(uint64_t{1} << 11); }
    static constexpr UIAccessibilityTraits adjustable() { return UIAccessibilityTraits(uint64_t{1} << 12); }
    static constexpr UIAccessibilityTraits allowsDirectInteraction() { return UIAccessibilityTraits(uint64_t{1} << 13); }
    static constexpr UIAccessibilityTraits causesPageTurn() { return UIAccessibilityTraits(uint64_t{1} << 14); }
    static constexpr UIAccessibilityTraits tabBar() { return UIAccessibilityTraits(uint64_t{1} << 15); }
    // The highest bit in use: 1 << 16 is 65536, which no longer fits in 16 bits.
    static constexpr UIAccessibilityTraits header() { return UIAccessibilityTraits(uint64_t{1} << 16); }
};

} // namespace UIKit
