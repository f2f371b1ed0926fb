/*
 * Builds the diagnostic text of a file error: numeric code, sentence, then the errno's meaning in
 * brackets unless it is 0.
 */
#include "Platform/Foundation/System/FileManagerError.hpp"

#include <cstring>

namespace Foundation {

std::string FileManagerError::debugDescription() const {
    std::string text = "FileManagerError(" + std::to_string(rawCode()) + "): " + description_;
    if (posixError_ != 0) {
        text += " [";
        text += std::strerror(posixError_);
        text += ']';
    }
    return text;
}

} // namespace Foundation
