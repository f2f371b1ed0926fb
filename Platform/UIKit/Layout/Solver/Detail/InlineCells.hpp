#pragma once

#include "Platform/UIKit/Layout/Solver/Detail/Cell.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace UIKit::Layout::detail {

// A short list of cells kept inline up to four, the size of nearly every layout constraint, so
// that a constraint's terms cost no allocation of their own; a longer list moves to the heap.
template <typename Number>
class BasicInlineCells {
    using Cell = BasicCell<Number>;

public:
    void push_back(const Cell& cell) {
        if (heap_.empty() && size_ < local_.size()) {
            local_[size_++] = cell;
            return;
        }
        if (heap_.empty()) heap_.assign(local_.begin(), local_.begin() + size_);
        heap_.push_back(cell);
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Cell* begin() const { return heap_.empty() ? local_.data() : heap_.data(); }
    const Cell* end() const { return begin() + size_; }
    Cell* begin() { return heap_.empty() ? local_.data() : heap_.data(); }
    Cell* end() { return begin() + size_; }
    const Cell& operator[](std::size_t index) const { return begin()[index]; }
    Cell& back() { return begin()[size_ - 1]; }

private:
    std::array<Cell, 4> local_{};
    std::uint32_t size_ = 0;
    std::vector<Cell> heap_;
};

using InlineCells = BasicInlineCells<double>;

} // namespace UIKit::Layout::detail
