#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

namespace TesselAppBase {

// The symmetric difference: each element found in exactly one of the two arrays, once. Swapping
// the arrays gives the same elements; their order is not defined.
template <class Element>
    requires requires(const Element& element) {
        { std::hash<Element>{}(element) } -> std::convertible_to<std::size_t>;
    }
std::vector<Element> difference(const std::vector<Element>& array, const std::vector<Element>& other) {
    const std::unordered_set<Element> left(array.begin(), array.end());
    const std::unordered_set<Element> right(other.begin(), other.end());
    std::vector<Element> result;
    for (const auto& element : left) {
        if (!right.contains(element)) result.push_back(element);
    }
    for (const auto& element : right) {
        if (!left.contains(element)) result.push_back(element);
    }
    return result;
}

} // namespace TesselAppBase
