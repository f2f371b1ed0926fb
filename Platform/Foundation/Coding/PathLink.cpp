/*
 * Turns a chain of parent links into an owned path, copying each key; a null link gives an empty
 * path.
 */
#include "Platform/Foundation/Coding/PathLink.hpp"

#include <algorithm>

namespace Foundation::detail {

CodingPath makeCodingPath(const PathLink* link) {
    CodingPath path;
    for (; link; link = link->parent)
        path.push_back(link->isIndex ? CodingKey::index(link->index) : CodingKey::named(std::string(link->key)));
    // The walk starts at the innermost link, so the keys are turned round to read from the root.
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Foundation::detail
