#pragma once

#include "Platform/Base/Error.hpp"

#include <cstdint>
#include <string>

namespace Foundation {

// Why a whole file could not be read into memory.
class FileReadError : public Base::ErrorBase<FileReadError> {
public:
    enum class Reason : std::uint8_t {
        notAFileURL,    // the URL names no local file
        missing,        // nothing at the path (or a part of it is not a folder)
        directory,      // a folder is there
        notRegularFile, // a pipe, socket or device is there
        tooLarge,       // larger than the limit the caller gave, or than memory holds
        unreadable,     // opening or reading failed; posixError() says why
    };

    FileReadError(Reason reason, std::string path, int posixError = 0)
        : reason_(reason), path_(std::move(path)), posixError_(posixError) {}

    Reason reason() const { return reason_; }
    const std::string& path() const { return path_; }
    // The errno behind it, 0 when none.
    int posixError() const { return posixError_; }

    // "cannot read /a/b.plist: no such file"
    std::string debugDescription() const override;

private:
    Reason reason_;
    std::string path_;
    int posixError_;
};

} // namespace Foundation
