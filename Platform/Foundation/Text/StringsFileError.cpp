/*
 * Formats the error for debugging, leaving out the line number when it is 0.
 */
#include "Platform/Foundation/Text/StringsFileError.hpp"

namespace Foundation {

std::string StringsFileError::debugDescription() const {
    if (line_ == 0) return "StringsFileError: " + message_;
    return "StringsFileError: line " + std::to_string(line_) + ": " + message_;
}

} // namespace Foundation
