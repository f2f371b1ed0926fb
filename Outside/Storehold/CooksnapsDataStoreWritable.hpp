#pragma once

#include "Outside/Entityset/Comment.hpp"
#include "Outside/Storehold/CooksnapsDataStoreItem.hpp"

#include <cstdint>
#include <vector>

namespace Storehold {

// The writing side of the cooksnap store. Every operation may throw the store's errors.
class CooksnapsDataStoreWritable {
public:
    virtual ~CooksnapsDataStoreWritable() = default;

    // Inserts or replaces each item by id.
    virtual void storeCooksnaps(const std::vector<CooksnapsDataStoreItem>& items) = 0;
    // Stores a posted cooksnap comment as the item of its id and body.
    virtual void storeCooksnap(const Entityset::Comment& comment) = 0;
    // Nothing when no cooksnap of this id is stored.
    virtual void removeCooksnap(std::int64_t id) = 0;
};

} // namespace Storehold
