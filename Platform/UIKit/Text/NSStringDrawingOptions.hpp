#pragma once

#include "Platform/Base/OptionSet.hpp"

namespace UIKit {

// How attributed text is measured and drawn in a size.
struct NSStringDrawingOptionsTag;
struct NSStringDrawingOptions : Base::OptionSet<NSStringDrawingOptionsTag, unsigned> {
    using OptionSet::OptionSet;
    constexpr NSStringDrawingOptions(OptionSet set) : OptionSet(set) {}

    // Lay the text out in lines from the top-left corner, wrapping at the size's width; without
    // it the text is one line whose origin is its baseline.
    static constexpr NSStringDrawingOptions usesLineFragmentOrigin() { return NSStringDrawingOptions(1u << 0); }
    // Add each font's line gap to its line height.
    static constexpr NSStringDrawingOptions usesFontLeading() { return NSStringDrawingOptions(1u << 1); }
};

} // namespace UIKit
