#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {

// One step of a coding path: a key of a keyed value, or the position in a list.
struct CodingKey {
    std::string stringValue;
    std::optional<std::size_t> intValue;

    static CodingKey named(std::string name) { return CodingKey{std::move(name), std::nullopt}; }
    static CodingKey index(std::size_t position) {
        return CodingKey{"Index " + std::to_string(position), position};
    }

    bool operator==(const CodingKey&) const = default;
};

// From the top-level value down to the value in question.
using CodingPath = std::vector<CodingKey>;

// "items[2].author.name"; "" for the top level.
std::string codingPathDescription(const CodingPath& path);

} // namespace Foundation
