/*
 * Builds decoding errors and turns them into text. The named factories fix the kind and pass path,
 * message and expected type to the one constructor, which moves them into place. Two descriptions
 * are derived from these fields on demand: a detailed one with kind, path and message, and a
 * general one that depends on the kind alone.
 */
#include "Platform/Foundation/Coding/DecodingError.hpp"

namespace Foundation {

DecodingError::DecodingError(Kind kind, CodingPath codingPath, std::string message, std::string expectedType)
    : kind_(kind), codingPath_(std::move(codingPath)), message_(std::move(message)),
      expectedType_(std::move(expectedType)) {}

DecodingError DecodingError::typeMismatch(CodingPath path, std::string expectedType, std::string message) {
    return DecodingError(Kind::typeMismatch, std::move(path), std::move(message), std::move(expectedType));
}

DecodingError DecodingError::valueNotFound(CodingPath path, std::string expectedType, std::string message) {
    return DecodingError(Kind::valueNotFound, std::move(path), std::move(message), std::move(expectedType));
}

DecodingError DecodingError::keyNotFound(CodingPath path, std::string message) {
    // No expected type is passed, so expectedType() stays empty; the same holds for dataCorrupted.
    return DecodingError(Kind::keyNotFound, std::move(path), std::move(message));
}

DecodingError DecodingError::dataCorrupted(CodingPath path, std::string message) {
    return DecodingError(Kind::dataCorrupted, std::move(path), std::move(message));
}

std::string DecodingError::codingPathDescription() const {
    // The qualification is needed: inside the class the bare name finds this member, which takes
    // no arguments, and hides the free function.
    return Foundation::codingPathDescription(codingPath_);
}

std::string_view DecodingError::kindName(Kind kind) {
    switch (kind) {
    case Kind::typeMismatch: return "typeMismatch";
    case Kind::valueNotFound: return "valueNotFound";
    case Kind::keyNotFound: return "keyNotFound";
    case Kind::dataCorrupted: return "dataCorrupted";
    }
    // Reached when kind holds a number outside the enumerators. The switch has no default, so
    // compilers can warn when a new kind is left out.
    return "unknown";
}

std::string DecodingError::debugDescription() const {
    std::string text = "DecodingError.";
    text += kindName(kind_);
    std::string path = codingPathDescription();
    // An empty path would leave a dangling " at ", so the top level is spelled out:
    // "DecodingError.typeMismatch at the top level: " followed by the message.
    text += path.empty() ? std::string(" at the top level") : " at " + path;
    text += ": ";
    text += message_;
    return text;
}

std::optional<std::string> DecodingError::errorDescription() const {
    if (kind_ == Kind::keyNotFound || kind_ == Kind::valueNotFound)
        return std::string("The data couldn’t be read because it is missing.");
    return std::string("The data couldn’t be read because it isn’t in the correct format.");
}

} // namespace Foundation
