#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Storehold::detail {

// A comment with its nested replies in the form the comment store writes: the thread flattened
// depth-first into JSON, so that no coded type refers to itself. Both throw the coders' errors.
Foundation::Data encodeStoredComment(const Entityset::Comment& comment);
Entityset::Comment decodeStoredComment(const Foundation::Data& data);

} // namespace Storehold::detail
