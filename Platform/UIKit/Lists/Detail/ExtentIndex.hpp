#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"

#include <cstddef>
#include <vector>

namespace UIKit::detail {

// The lengths of a column of elements (rows, headers, footers) with their offsets: changing one
// length and finding the element at an offset are logarithmic (a Fenwick tree), so a list of
// many self-sized rows refines its estimates as it scrolls without walking every row.
class ExtentIndex {
public:
    void assign(std::vector<CoreGraphics::CGFloat> lengths);
    size_t count() const { return lengths_.size(); }

    CoreGraphics::CGFloat length(size_t index) const { return lengths_[index]; }
    void setLength(size_t index, CoreGraphics::CGFloat length);
    // The sum of the lengths before the element.
    CoreGraphics::CGFloat offset(size_t index) const;
    CoreGraphics::CGFloat total() const { return total_; }
    // The first element that ends after the offset (count() when none does).
    size_t indexEndingAfter(CoreGraphics::CGFloat offset) const;

private:
    std::vector<CoreGraphics::CGFloat> lengths_;
    std::vector<CoreGraphics::CGFloat> tree_;
    CoreGraphics::CGFloat total_ = 0;
};

} // namespace UIKit::detail
