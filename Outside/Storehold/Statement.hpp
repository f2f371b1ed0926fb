#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Storehold {

class DatabaseConnection;

// A prepared statement borrowed from its connection for one use: values go in through the bind
// functions (positions count from 1), rows come out through step(). On destruction the statement
// is reset and its bindings cleared, ready for the next use. It must not outlive the work it was
// prepared in. Failures throw DatabaseError.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bindInt64(int index, std::int64_t value);
    Statement& bindDouble(int index, double value);
    Statement& bindText(int index, std::string_view text);
    Statement& bindBlob(int index, std::span<const std::uint8_t> bytes);
    Statement& bindNull(int index);

    // Steps once: true when a row is ready to read, false when the statement has finished.
    bool step();
    // Steps until the statement has finished; for statements that return no rows.
    void run();

    // The current row's columns, counted from 0. Text and bytes stay valid until the next step.
    int columnCount() const;
    bool isNull(int column) const;
    std::int64_t int64Column(int column) const;
    double doubleColumn(int column) const;
    std::string_view textColumn(int column) const;
    std::span<const std::uint8_t> blobColumn(int column) const;

private:
    friend class DatabaseConnection;
    // inUse: the connection's flag for a cached statement, null for one to finalize after use.
    Statement(sqlite3* database, sqlite3_stmt* statement, bool* inUse)
        : database_(database), statement_(statement), inUse_(inUse) {}
    void check(int resultCode) const;

    sqlite3* database_;
    sqlite3_stmt* statement_;
    bool* inUse_;
};

} // namespace Storehold
