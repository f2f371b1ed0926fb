/*
 * Stores where and why encoding failed and renders it as text, in detail for developers and in
 * general terms for people.
 */
#include "Platform/Foundation/Coding/EncodingError.hpp"

namespace Foundation {

EncodingError::EncodingError(CodingPath codingPath, std::string message)
    : codingPath_(std::move(codingPath)), message_(std::move(message)) {}

std::string EncodingError::codingPathDescription() const {
    // Qualified because the member of the same name hides the free function.
    return Foundation::codingPathDescription(codingPath_);
}

std::string EncodingError::debugDescription() const {
    std::string path = codingPathDescription();
    std::string text = "EncodingError.invalidValue";
    // An empty path means the outermost value, giving "EncodingError.invalidValue at the top
    // level: " before the message.
    text += path.empty() ? std::string(" at the top level") : " at " + path;
    text += ": ";
    text += message_;
    return text;
}

std::optional<std::string> EncodingError::errorDescription() const {
    // The same text for every failure; path and message appear in debugDescription() instead.
    return std::string("The data couldn’t be written because it isn’t in the correct format.");
}

} // namespace Foundation
