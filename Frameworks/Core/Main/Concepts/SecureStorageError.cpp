/*
 * Turns the error into text for debugging; only the unhandled case carries a status to print.
 */
#include "Frameworks/Core/Main/Concepts/SecureStorageError.hpp"

namespace Core {

std::string SecureStorageError::debugDescription() const {
    if (const auto* unhandled = as<UnhandledError>())
        return "unhandledError(status: " + std::to_string(unhandled->status) + ")";
    return "unexpectedData";
}

} // namespace Core
