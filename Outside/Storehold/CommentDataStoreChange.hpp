#pragma once

#include <cstdint>

namespace Storehold {

// What happened to one stored comment.
enum class CommentDataStoreChange : std::uint8_t { inserted, updated, deleted };

} // namespace Storehold
