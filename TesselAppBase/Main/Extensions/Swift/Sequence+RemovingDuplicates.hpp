/*
 * Drops repeated elements while keeping the order of first appearance, using a hash set beside the
 * result. {3, 1, 3, 2} gives {3, 1, 2}.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <unordered_set>
#include <vector>

namespace TesselAppBase {

// The elements in the sequence's order, each kept only the first time it is seen. One pass.
template <std::ranges::input_range Sequence>
    requires requires(const std::ranges::range_value_t<Sequence>& element) {
        { std::hash<std::ranges::range_value_t<Sequence>>{}(element) } -> std::convertible_to<std::size_t>;
    }
std::vector<std::ranges::range_value_t<Sequence>> removingDuplicates(Sequence&& sequence) {
    using Element = std::ranges::range_value_t<Sequence>;
    std::vector<Element> result;
    std::unordered_set<Element> seen;
    // Only a range that knows its size can be reserved for without using up its single pass. The
    // count is an upper bound, since duplicates are dropped.
    if constexpr (std::ranges::sized_range<Sequence>) {
        const auto count = static_cast<std::size_t>(std::ranges::size(sequence));
        result.reserve(count);
        seen.reserve(count);
    }
    for (auto&& element : sequence) {
        // insert() reports true only when the element was not yet in the set.
        if (seen.insert(element).second) result.push_back(element);
    }
    return result;
}

} // namespace TesselAppBase
