/*
 * Builds the one-line text of a database failure from its kind, result code and message.
 */
#include "Outside/Storehold/DatabaseError.hpp"

namespace Storehold {

std::string_view DatabaseError::kindName(Kind kind) {
    switch (kind) {
    case Kind::unavailable: return "unavailable";
    case Kind::corrupt: return "corrupt";
    case Kind::incompatible: return "incompatible";
    case Kind::failed: return "failed";
    }
    // Reached only by a value that is none of the enumerators; it reads as the general kind.
    return "failed";
}

std::string DatabaseError::debugDescription() const {
    std::string text = "DatabaseError.";
    text += kindName(kind_);
    text += " (" + std::to_string(resultCode_) + "): ";
    text += message_;
    return text;
}

} // namespace Storehold
