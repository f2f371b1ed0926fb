#pragma once

#include "Platform/Base/Error.hpp"

#include <cstddef>
#include <string>

namespace Foundation {

// A .strings file that could not be read: bad encoding or bad syntax. `line` is 1-based, 0 when
// the fault is not at a place in the text (an odd UTF-16 byte count, an unreadable file).
class StringsFileError : public Base::ErrorBase<StringsFileError> {
public:
    StringsFileError(std::string message, std::size_t line) : message_(std::move(message)), line_(line) {}

    const std::string& message() const { return message_; }
    std::size_t line() const { return line_; }

    std::string debugDescription() const override;

private:
    std::string message_;
    std::size_t line_;
};

} // namespace Foundation
