#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Errors/LocalizedError.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Foundation {

// A failed file operation. The codes are the platform's file error codes (its Cocoa error domain),
// so a bridge to NSError keeps them. Its localized description is description().
class FileManagerError : public Base::ErrorBase<FileManagerError>, public LocalizedError {
public:
    enum class Code : std::int64_t {
        fileNoSuchFile = 4,
        fileReadUnknown = 256,
        fileReadNoPermission = 257,
        fileReadNoSuchFile = 260,
        fileReadUnsupportedScheme = 262,
        fileWriteUnknown = 512,
        fileWriteNoPermission = 513,
        fileWriteInvalidFileName = 514,
        fileWriteFileExists = 516,
        fileWriteUnsupportedScheme = 518,
        fileWriteOutOfSpace = 640,
        fileWriteVolumeReadOnly = 642,
    };

    FileManagerError(Code code, std::string description, std::string path, int posixError = 0)
        : code_(code), description_(std::move(description)), path_(std::move(path)), posixError_(posixError) {}

    Code code() const { return code_; }
    std::int64_t rawCode() const { return static_cast<std::int64_t>(code_); }
    static constexpr const char* domain() { return "NSCocoaErrorDomain"; }
    // A sentence for people: "“a.jpg” couldn’t be moved to “tmp” because an item with the same
    // name already exists."
    const std::string& description() const { return description_; }
    // The path the operation failed on (the source of a move).
    const std::string& path() const { return path_; }
    // The errno behind it, 0 when none.
    int posixError() const { return posixError_; }

    std::string debugDescription() const override;
    std::optional<std::string> errorDescription() const override { return description_; }

private:
    Code code_;
    std::string description_;
    std::string path_;
    int posixError_;
};

} // namespace Foundation
