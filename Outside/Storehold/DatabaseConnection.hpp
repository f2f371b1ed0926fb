#pragma once

#include "Outside/Storehold/Statement.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Storehold {

class Database;

// The open database as the work of a read or a write sees it; only valid inside that work.
// Statements are prepared once per connection and reused: write their SQL as constant text and
// pass every value through a bind function.
//
// Changes are found with SQLite's update hook, which sees inserts, updates (upserts included)
// and deletes with a WHERE clause. It does not see rows replaced by INSERT OR REPLACE, nor a
// DELETE without WHERE: avoid those, or name the table with markChanged().
class DatabaseConnection {
public:
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;
    ~DatabaseConnection();

    Statement prepare(std::string_view sql);

    std::int64_t lastInsertRowId() const;
    // Rows changed by the last finished insert, update or delete.
    std::int64_t changes() const;

    // Reports the table as changed when the write commits.
    void markChanged(std::string_view table);

private:
    friend class Database;

    // Opens (creating it when missing) the file at the path, without configuring it.
    static std::unique_ptr<DatabaseConnection> open(const std::string& path);
    explicit DatabaseConnection(sqlite3* database) : database_(database) {}

    // Several statements of constant text (pragmas, migrations).
    void executeScript(std::string_view sql);
    void installUpdateHook();
    std::vector<std::string> takeChangedTables();

    struct Cached {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };

    sqlite3* database_;
    std::map<std::string, Cached, std::less<>> statements_;
    std::vector<std::string> changedTables_;
};

} // namespace Storehold
