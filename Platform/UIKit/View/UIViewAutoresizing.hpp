/*
 * Builds the typed mask of the parts of a view's layout that may stretch, one independent bit for
 * each margin and dimension. Unlike numbered fields, these combine freely: flexibleWidth (2) with
 * flexibleHeight (16) is 18.
 */
#pragma once

#include "Platform/Base/OptionSet.hpp"

#include <cstdint>

namespace UIKit {

// How a view follows its superview's size changes, with the platform's bits.
struct UIViewAutoresizingTag;
struct UIViewAutoresizing : Base::OptionSet<UIViewAutoresizingTag, uint64_t> {
    using OptionSet::OptionSet;
    // Lets a value of the base type convert back to this one, which the inherited constructors do
    // not provide.
    constexpr UIViewAutoresizing(OptionSet set) : OptionSet(set) {}

    // The empty mask, with neither a margin nor a dimension flexible.
    static constexpr UIViewAutoresizing none() { return UIViewAutoresizing(uint64_t{0}); }
    static constexpr UIViewAutoresizing flexibleLeftMargin() { return UIViewAutoresizing(uint64_t{1} << 0); }
    static constexpr UIViewAutoresizing flexibleWidth() { return UIViewAutoresizing(uint64_t{1} << 1); }
    static constexpr UIViewAutoresizing flexibleRightMargin() { return UIViewAutoresizing(uint64_t{1} << 2); }
    static constexpr UIViewAutoresizing flexibleTopMargin() { return UIViewAutoresizing(uint64_t{1} << 3); }
    static constexpr UIViewAutoresizing flexibleHeight() { return UIViewAutoresizing(uint64_t{1} << 4); }
    static constexpr UIViewAutoresizing flexibleBottomMargin() { return UIViewAutoresizing(uint64_t{1} << 5); }
};

} // namespace UIKit
