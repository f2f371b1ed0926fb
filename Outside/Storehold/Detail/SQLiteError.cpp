#include "Outside/Storehold/Detail/SQLiteError.hpp"

#include <sqlite3.h>

#include <string>

namespace Storehold::detail {

DatabaseError sqliteError(sqlite3* database, int resultCode, std::string_view context) {
    DatabaseError::Kind kind = DatabaseError::Kind::failed;
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: kind = DatabaseError::Kind::corrupt; break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: kind = DatabaseError::Kind::unavailable; break;
    default: break;
    }
    std::string message(context);
    message += ": ";
    // The connection's message belongs to its last call; without a connection, SQLite's own text.
    message += database ? sqlite3_errmsg(database) : sqlite3_errstr(resultCode);
    return DatabaseError(kind, resultCode, std::move(message));
}

} // namespace Storehold::detail
