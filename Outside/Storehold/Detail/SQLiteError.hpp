#pragma once

#include "Outside/Storehold/DatabaseError.hpp"

#include <string_view>

struct sqlite3;

namespace Storehold::detail {

// The error for a SQLite result code, with the connection's message (when there is a connection)
// after the context: "prepare: no such table: x".
DatabaseError sqliteError(sqlite3* database, int resultCode, std::string_view context);

} // namespace Storehold::detail
