/*
 * Composes an NSError's texts from its domain, code and user-info dictionary. The text accessors
 * go through one typed lookup, and debugDescription builds on localizedDescription, so both show
 * the same sentence.
 */
#include "Platform/Foundation/Errors/NSError.hpp"

namespace Foundation {

namespace {
// Ends without a space, as both continuations add their own.
constexpr std::string_view notCompleted = "The operation couldn\u2019t be completed.";
} // namespace

NSError::NSError(std::string domain, std::int64_t code, AnyValue::Dictionary userInfo)
    : domain_(std::move(domain)), code_(code), userInfo_(std::move(userInfo)) {}

std::optional<std::string> NSError::text(std::string_view key) const {
    const AnyValue* value = userInfo_.find(key);
    // A missing key and a value that isn't a string both come back absent, so callers fall through
    // to their next choice.
    if (value == nullptr) return std::nullopt;
    const std::string* string = value->string();
    if (string == nullptr) return std::nullopt;
    return *string;
}

std::string NSError::localizedDescription() const {
    if (auto description = text(localizedDescriptionKey)) return std::move(*description);
    std::string result(notCompleted);
    if (auto reason = text(localizedFailureReasonErrorKey)) {
        result += ' ';
        result += *reason;
        return result;
    }
    // With domain "Disk" and code 5 the ending is " (Disk error 5.)".
    result += " (";
    result += domain_;
    result += " error ";
    result += std::to_string(code_);
    result += ".)";
    return result;
}

std::optional<std::string> NSError::localizedFailureReason() const {
    return text(localizedFailureReasonErrorKey);
}

std::optional<std::string> NSError::localizedRecoverySuggestion() const {
    return text(localizedRecoverySuggestionErrorKey);
}

std::optional<std::string> NSError::helpAnchor() const {
    return text(helpAnchorErrorKey);
}

std::string NSError::debugDescription() const {
    std::string result = "Error Domain=" + domain_ + " Code=" + std::to_string(code_) + " \"" +
                         localizedDescription() + "\" UserInfo={";
    bool first = true;
    for (const auto& [key, value] : userInfo_) {
        // The separator goes before every entry but the first, so an empty dictionary gives
        // "UserInfo={}".
        if (!first) result += ", ";
        first = false;
        result += key.description();
        result += '=';
        result += value.description();
    }
    result += '}';
    return result;
}

} // namespace Foundation
