/*
 * Owns one SQLite handle and does the work around it: opening, running scripts, lending out
 * prepared statements and noting which tables were changed. Statements are cached by their SQL
 * text, and an in-use flag keeps a cached one from being lent twice at once. Once the update hook
 * is installed, row changes add table names to a list that stays until it is taken. Nothing here
 * locks, so callers must serialise all use of a connection.
 */
#include "Outside/Storehold/DatabaseConnection.hpp"

#include "Outside/Storehold/Detail/SQLiteError.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace Storehold {

namespace {

void recordChange(void* context, int, const char*, const char* table, sqlite3_int64) {
    static_cast<DatabaseConnection*>(context)->markChanged(table);
}

} // namespace

std::unique_ptr<DatabaseConnection> DatabaseConnection::open(const std::string& path) {
    sqlite3* database = nullptr;
    // Our own lock serialises every use of a connection.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so the error is built from it
        // before it is closed.
        DatabaseError error = detail::sqliteError(database, result, "open " + path);
        sqlite3_close_v2(database);
        throw error;
    }
    sqlite3_extended_result_codes(database, 1);
    // The app and its extensions share the file: wait for another process's write lock.
    sqlite3_busy_timeout(database, 5000);
    return std::unique_ptr<DatabaseConnection>(new DatabaseConnection(database));
}

DatabaseConnection::~DatabaseConnection() {
    // Cached statements are finalized before the handle closes, so no Statement may outlive its
    // connection.
    for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.statement);
    sqlite3_close_v2(database_);
}

Statement DatabaseConnection::prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end() && !found->second.inUse) {
        // The Statement gets a pointer to this flag, so the cache entry must not move while it is
        // lent out.
        found->second.inUse = true;
        return Statement(database_, found->second.statement, &found->second.inUse);
    }
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database_, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) throw detail::sqliteError(database_, result, "prepare");
    if (found != statements_.end()) {
        // The cached one is busy (a statement used inside the walk of its own rows): this one is
        // finalized after use.
        return Statement(database_, statement, nullptr);
    }
    auto& cached = statements_.emplace(std::string(sql), Cached{statement, true}).first->second;
    return Statement(database_, statement, &cached.inUse);
}

std::int64_t DatabaseConnection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(database_);
}

std::int64_t DatabaseConnection::changes() const {
    return sqlite3_changes64(database_);
}

void DatabaseConnection::markChanged(std::string_view table) {
    // Inserting 500 rows into one table calls this 500 times but leaves one name.
    if (std::find(changedTables_.begin(), changedTables_.end(), table) == changedTables_.end())
        changedTables_.emplace_back(table);
}

void DatabaseConnection::executeScript(std::string_view sql) {
    // The view may lack the terminating null that sqlite3_exec needs.
    const std::string text(sql);
    char* message = nullptr;
    const int result = sqlite3_exec(database_, text.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (result != SQLITE_OK) throw detail::sqliteError(database_, result, "execute");
}

void DatabaseConnection::installUpdateHook() {
    // SQLite keeps the raw pointer, so this object must stay at its address.
    sqlite3_update_hook(database_, &recordChange, this);
}

std::vector<std::string> DatabaseConnection::takeChangedTables() {
    return std::exchange(changedTables_, {});
}

} // namespace Storehold
