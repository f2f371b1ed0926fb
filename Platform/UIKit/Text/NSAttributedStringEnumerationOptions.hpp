#pragma once

#include "Platform/Base/OptionSet.hpp"

namespace UIKit {

// How enumerateAttribute walks the runs.
struct NSAttributedStringEnumerationOptionsTag;
struct NSAttributedStringEnumerationOptions : Base::OptionSet<NSAttributedStringEnumerationOptionsTag, unsigned> {
    using OptionSet::OptionSet;
    constexpr NSAttributedStringEnumerationOptions(OptionSet set) : OptionSet(set) {}

    // From the end of the range to its start.
    static constexpr NSAttributedStringEnumerationOptions reverse() {
        return NSAttributedStringEnumerationOptions(1u << 1);
    }
    // Allowed to report shorter runs; the runs reported are the longest anyway.
    static constexpr NSAttributedStringEnumerationOptions longestEffectiveRangeNotRequired() {
        return NSAttributedStringEnumerationOptions(1u << 20);
    }
};

} // namespace UIKit
