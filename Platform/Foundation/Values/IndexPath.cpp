/*
 * Gives checked access to the indices of a path and formats them as text. The section comes first
 * and the row second, and both accessors insist on exactly two indices, whereas the subscript
 * takes a path of any length. A failed check reports through preconditionFailure, and the 0 after
 * it is the result should that call return.
 */
#include "Platform/Foundation/Values/IndexPath.hpp"

#include "Platform/Base/Assertions.hpp"

namespace Foundation {

std::int64_t IndexPath::section() const {
    if (indexes_.size() != 2) {
        Base::preconditionFailure("IndexPath::section() needs a path of exactly two indices");
        return 0;
    }
    return indexes_[0];
}

std::int64_t IndexPath::row() const {
    if (indexes_.size() != 2) {
        Base::preconditionFailure("IndexPath::row() needs a path of exactly two indices");
        return 0;
    }
    return indexes_[1];
}

std::int64_t IndexPath::operator[](std::size_t position) const {
    if (position >= indexes_.size()) {
        Base::preconditionFailure("IndexPath index out of range");
        return 0;
    }
    return indexes_[position];
}

// An empty path gives "[]".
std::string IndexPath::description() const {
    std::string text = "[";
    for (std::size_t i = 0; i < indexes_.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(indexes_[i]);
    }
    text += "]";
    return text;
}

} // namespace Foundation
