#pragma once

#include "Platform/Base/Hash.hpp"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Foundation {

// A list of indices into nested collections; lists and grids use two, the section and the
// row (or item).
class IndexPath {
public:
    IndexPath() = default;
    IndexPath(std::initializer_list<std::int64_t> indexes) : indexes_(indexes) {}
    explicit IndexPath(std::vector<std::int64_t> indexes) : indexes_(std::move(indexes)) {}

    static IndexPath forRow(std::int64_t row, std::int64_t section) { return IndexPath{section, row}; }
    static IndexPath forItem(std::int64_t item, std::int64_t section) { return IndexPath{section, item}; }

    // The section and row (item) of a two-index path; any other count is a programming error.
    std::int64_t section() const;
    std::int64_t row() const;
    std::int64_t item() const { return row(); }

    const std::vector<std::int64_t>& indexes() const { return indexes_; }
    std::size_t count() const { return indexes_.size(); }
    std::int64_t operator[](std::size_t position) const;

    // "[0, 3]".
    std::string description() const;

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
    // Index by index, a shorter path first when it is a prefix of the other.
    friend auto operator<=>(const IndexPath& a, const IndexPath& b) { return a.indexes_ <=> b.indexes_; }

private:
    std::vector<std::int64_t> indexes_;
};

} // namespace Foundation

template <>
struct std::hash<Foundation::IndexPath> {
    std::size_t operator()(const Foundation::IndexPath& path) const noexcept {
        std::size_t seed = path.count();
        for (std::int64_t index : path.indexes()) {
            Base::hashCombine(seed, index);
        }
        return seed;
    }
};
