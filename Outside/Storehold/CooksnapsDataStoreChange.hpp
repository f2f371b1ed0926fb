#pragma once

#include <cstdint>

namespace Storehold {

// What happened to one stored cooksnap.
enum class CooksnapsDataStoreChange : std::uint8_t { inserted, updated, removed };

} // namespace Storehold
