/*
 * Defines control events as single bits of a 64-bit set, so one value can carry several events and
 * a registration can be matched by any bit it shares with a send. Touch events take bits 0 to 8,
 * value and action events 12 to 14, and editing events 16 to 19. The masks at the end name whole
 * ranges of bits.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// The events a control sends to its targets, with the platform's bits.
struct UIControlEventTag;
struct UIControlEvent : Base::OptionSet<UIControlEventTag, uint64_t> {
    using OptionSet::OptionSet;
    // Implicit, so a plain OptionSet value can be used where a UIControlEvent is expected.
    constexpr UIControlEvent(OptionSet set) : OptionSet(set) {}

    static constexpr UIControlEvent touchDown() { return UIControlEvent(uint64_t{1} << 0); }
    // A touch down with a tap count above one.
    static constexpr UIControlEvent touchDownRepeat() { return UIControlEvent(uint64_t{1} << 1); }
    static constexpr UIControlEvent touchDragInside() { return UIControlEvent(uint64_t{1} << 2); }
    static constexpr UIControlEvent touchDragOutside() { return UIControlEvent(uint64_t{1} << 3); }
    static constexpr UIControlEvent touchDragEnter() { return UIControlEvent(uint64_t{1} << 4); }
    static constexpr UIControlEvent touchDragExit() { return UIControlEvent(uint64_t{1} << 5); }
    static constexpr UIControlEvent touchUpInside() { return UIControlEvent(uint64_t{1} << 6); }
    static constexpr UIControlEvent touchUpOutside() { return UIControlEvent(uint64_t{1} << 7); }
    static constexpr UIControlEvent touchCancel() { return UIControlEvent(uint64_t{1} << 8); }
    static constexpr UIControlEvent valueChanged() { return UIControlEvent(uint64_t{1} << 12); }
    static constexpr UIControlEvent primaryActionTriggered() { return UIControlEvent(uint64_t{1} << 13); }
    static constexpr UIControlEvent menuActionTriggered() { return UIControlEvent(uint64_t{1} << 14); }
    static constexpr UIControlEvent editingDidBegin() { return UIControlEvent(uint64_t{1} << 16); }
    static constexpr UIControlEvent editingChanged() { return UIControlEvent(uint64_t{1} << 17); }
    static constexpr UIControlEvent editingDidEnd() { return UIControlEvent(uint64_t{1} << 18); }
    static constexpr UIControlEvent editingDidEndOnExit() { return UIControlEvent(uint64_t{1} << 19); }
    // Bits 0 to 11: the nine touch events and three bits with no event here. valueChanged, at bit
    // 12, falls outside.
    static constexpr UIControlEvent allTouchEvents() { return UIControlEvent(uint64_t{0x00000FFF}); }
    // Bits 16 to 19, exactly the four editing events above.
    static constexpr UIControlEvent allEditingEvents() { return UIControlEvent(uint64_t{0x000F0000}); }
    static constexpr UIControlEvent applicationReserved() { return UIControlEvent(uint64_t{0x0F000000}); }
    static constexpr UIControlEvent systemReserved() { return UIControlEvent(uint64_t{0xF0000000}); }
    // The low 32 bits, which include bits 12 to 14 that neither the touch nor the editing mask
    // covers.
    static constexpr UIControlEvent allEvents() { return UIControlEvent(uint64_t{0xFFFFFFFF}); }
};

} // namespace UIKit
