/*
 * Turns a read failure into one diagnostic line made of the path and its reason. Only the
 * unreadable case consults the stored errno, falling back to "read error" when it is 0.
 */
#include "Platform/Foundation/System/FileReadError.hpp"

#include <cstring>

namespace Foundation {

std::string FileReadError::debugDescription() const {
    std::string text = "cannot read " + path_ + ": ";
    switch (reason_) {
    case Reason::notAFileURL: text += "not a file URL"; break;
    case Reason::missing: text += "no such file"; break;
    case Reason::directory: text += "it is a folder"; break;
    case Reason::notRegularFile: text += "not a regular file"; break;
    case Reason::tooLarge: text += "too large"; break;
    case Reason::unreadable: text += posixError_ != 0 ? std::strerror(posixError_) : "read error"; break;
    }
    return text;
}

} // namespace Foundation
