#pragma once

#include "Platform/Base/Error.hpp"

#include <string>
#include <string_view>

namespace Storehold {

// A failure of the database: it could not be opened, its file is damaged or was written by a
// newer schema than this build knows, or a statement failed.
class DatabaseError : public Base::ErrorBase<DatabaseError> {
public:
    enum class Kind {
        unavailable,   // no location, or the file cannot be opened or created
        corrupt,       // the file is not a database, or its content is damaged
        incompatible,  // the file's schema version is newer than this build's
        failed,        // any other failure of a statement (constraint, full disk, busy, ...)
    };

    // resultCode: SQLite's (extended) result code, 0 when the failure is not SQLite's.
    DatabaseError(Kind kind, int resultCode, std::string message)
        : kind_(kind), resultCode_(resultCode), message_(std::move(message)) {}

    Kind kind() const { return kind_; }
    int resultCode() const { return resultCode_; }
    const std::string& message() const { return message_; }
    bool isCorruption() const { return kind_ == Kind::corrupt; }

    static std::string_view kindName(Kind kind);
    // "DatabaseError.corrupt (26): file is not a database"
    std::string debugDescription() const override;

private:
    Kind kind_;
    int resultCode_;
    std::string message_;
};

} // namespace Storehold
