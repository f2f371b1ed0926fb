/*
 * Carries one prepared SQLite statement through a single use: binds fill its parameters, step() or
 * run() executes it, and the column functions read the row that step() last reached. Failed binds
 * and steps become exceptions built from the database handle; column reads report no errors. The
 * destructor goes by inUse_ to hand the statement back to its connection or finalize it.
 */
#include "Outside/Storehold/Statement.hpp"

#include "Outside/Storehold/Detail/SQLiteError.hpp"

#include <sqlite3.h>

#include <utility>

namespace Storehold {

// The source is left without a statement, so its destructor returns at once and only one object
// releases the handle.
Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)),
      inUse_(std::exchange(other.inUse_, nullptr)) {}

Statement::~Statement() {
    if (!statement_) return;
    if (inUse_) {
        // Both calls come before the flag drops: once it is false the statement counts as free and
        // must carry no old row or values.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(statement_);
    }
}

void Statement::check(int resultCode) const {
    if (resultCode != SQLITE_OK) throw detail::sqliteError(database_, resultCode, "bind");
}

Statement& Statement::bindInt64(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // before step().
    check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    // A null pointer would bind NULL; an empty blob stays a blob.
    static const std::uint8_t nothing = 0;
    check(sqlite3_bind_blob64(statement_, index, bytes.empty() ? &nothing : bytes.data(), bytes.size(),
                              SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(statement_, index));
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw detail::sqliteError(database_, result, "step");
}

void Statement::run() {
    while (step()) {
    }
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::int64Column(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::doubleColumn(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string_view Statement::textColumn(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked for after the text, since sqlite3_column_text may convert the value to UTF-8 and so
    // change its byte count.
    const int length = sqlite3_column_bytes(statement_, column);
    if (!text) return {};
    return {text, static_cast<std::size_t>(length)};
}

std::span<const std::uint8_t> Statement::blobColumn(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    const int length = sqlite3_column_bytes(statement_, column);
    // A zero-length blob also gives a null pointer, so it reads like NULL here; isNull() tells
    // them apart.
    if (!bytes) return {};
    return {bytes, static_cast<std::size_t>(length)};
}

} // namespace Storehold
