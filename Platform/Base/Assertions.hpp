#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace Base {

// Writes the message with its location to standard error and aborts.
[[noreturn]] void fatalError(std::string_view message = {},
                             std::source_location location = std::source_location::current());

enum class AssertionKind { assertion, precondition };

// Receives failed assertions and preconditions. The default handler writes the message and aborts;
// a test installs one that records the message and returns.
using AssertionHandler =
    std::function<void(AssertionKind kind, std::string_view message, const std::source_location& location)>;

// Installs a handler (an empty one restores the default) and returns the one it replaces.
AssertionHandler setAssertionHandler(AssertionHandler handler);

// Active in debug builds only, like the platform's assertionFailure.
void assertionFailure(std::string_view message = {},
                      std::source_location location = std::source_location::current());

// Checks the condition in debug builds only.
inline void assert_(bool condition, std::string_view message = {},
                    std::source_location location = std::source_location::current()) {
#ifndef NDEBUG
    if (!condition) assertionFailure(message, location);
#else
    (void)condition;
    (void)message;
    (void)location;
#endif
}

// Checked in every build.
void preconditionFailure(std::string_view message = {},
                         std::source_location location = std::source_location::current());

inline void precondition(bool condition, std::string_view message = {},
                         std::source_location location = std::source_location::current()) {
    if (!condition) preconditionFailure(message, location);
}

} // namespace Base
