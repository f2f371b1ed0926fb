#pragma once

#include <cstdint>
#include <string>

namespace Storehold {

// One stored cooksnap: its id and its text.
struct CooksnapsDataStoreItem {
    std::int64_t id = 0;
    std::string body{};

    friend bool operator==(const CooksnapsDataStoreItem&, const CooksnapsDataStoreItem&) = default;
};

} // namespace Storehold
