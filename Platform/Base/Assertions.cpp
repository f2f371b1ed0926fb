/*
 * Failed assertions and preconditions meet in report, which calls the installed handler or, when
 * there is none, writes one line to standard error and aborts. fatalError bypasses the handler, so
 * no handler can make it return. The handler is shared by the whole process and is read and
 * replaced under one mutex.
 */
#include "Platform/Base/Assertions.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace Base {

namespace {

struct HandlerSlot {
    std::mutex mutex;
    AssertionHandler handler;
};

// Built on first call, so a handler can be installed even during static initialisation.
HandlerSlot& slot() {
    static HandlerSlot instance;
    return instance;
}

void writeStop(std::string_view what, std::string_view message, const std::source_location& location) {
    std::string text;
    text.reserve(message.size() + 128);
    text.append(location.file_name()).append(":").append(std::to_string(location.line())).append(": ");
    text.append(what);
    if (!message.empty()) text.append(": ").append(message);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void report(AssertionKind kind, std::string_view message, const std::source_location& location) {
    // Copied under the lock but called outside it: a handler that itself fails a check or replaces
    // the handler would otherwise deadlock on the mutex.
    AssertionHandler handler;
    {
        std::lock_guard lock(slot().mutex);
        handler = slot().handler;
    }
    if (handler) {
        handler(kind, message, location);
        return;
    }
    writeStop(kind == AssertionKind::assertion ? "Assertion failed" : "Precondition failed", message, location);
    std::abort();
}

} // namespace

void fatalError(std::string_view message, std::source_location location) {
    writeStop("Fatal error", message, location);
    std::abort();
}

AssertionHandler setAssertionHandler(AssertionHandler handler) {
    std::lock_guard lock(slot().mutex);
    AssertionHandler previous = std::move(slot().handler);
    slot().handler = std::move(handler);
    return previous;
}

void assertionFailure(std::string_view message, std::source_location location) {
#ifndef NDEBUG
    report(AssertionKind::assertion, message, location);
#else
    (void)message;
    (void)location;
#endif
}

void preconditionFailure(std::string_view message, std::source_location location) {
    report(AssertionKind::precondition, message, location);
}

} // namespace Base
