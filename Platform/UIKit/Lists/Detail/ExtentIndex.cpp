#include "Platform/UIKit/Lists/Detail/ExtentIndex.hpp"

namespace UIKit::detail {

using CoreGraphics::CGFloat;

void ExtentIndex::assign(std::vector<CGFloat> lengths) {
    lengths_ = std::move(lengths);
    const size_t n = lengths_.size();
    tree_.assign(n + 1, 0);
    total_ = 0;
    // Linear build: each node passes its sum on to its parent.
    for (size_t i = 1; i <= n; ++i) {
        tree_[i] += lengths_[i - 1];
        total_ += lengths_[i - 1];
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n) tree_[parent] += tree_[i];
    }
}

void ExtentIndex::setLength(size_t index, CGFloat length) {
    const CGFloat delta = length - lengths_[index];
    if (delta == 0) return;
    lengths_[index] = length;
    total_ += delta;
    for (size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

CGFloat ExtentIndex::offset(size_t index) const {
    CGFloat sum = 0;
    for (size_t i = index; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
}

size_t ExtentIndex::indexEndingAfter(CGFloat offset) const {
    // The longest prefix whose sum stays at or below the offset; the element after it ends past.
    size_t position = 0;
    size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    CGFloat remaining = offset;
    for (; step > 0; step /= 2) {
        const size_t next = position + step;
        if (next < tree_.size() && tree_[next] <= remaining) {
            position = next;
            remaining -= tree_[next];
        }
    }
    return position;
}

} // namespace UIKit::detail
