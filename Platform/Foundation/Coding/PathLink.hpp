#pragma once

#include "Platform/Foundation/Coding/CodingKey.hpp"

#include <cstddef>
#include <string_view>

namespace Foundation::detail {

// Containers nested deeper than this are refused, reading and writing.
inline constexpr int maximumDepth = 64;

// The coding path as a chain of links on the stack, one per level: free to keep while decoding,
// turned into a CodingPath only when an error is reported.
struct PathLink {
    const PathLink* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
};

inline PathLink keyLink(const PathLink* parent, std::string_view key) {
    return PathLink{parent, key, 0, false};
}

inline PathLink indexLink(const PathLink* parent, std::size_t index) {
    return PathLink{parent, {}, index, true};
}

CodingPath makeCodingPath(const PathLink* link);

} // namespace Foundation::detail
