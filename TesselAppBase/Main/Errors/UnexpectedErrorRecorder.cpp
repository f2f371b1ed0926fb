/*
 * Turns an internal failure into three things: an assertion, a crash-reporter entry and an error
 * the caller can show. The record() overloads differ only in how the domain text comes about,
 * either built from a position or passed in, and they all end in report(). The crash adapter sits
 * in one process-wide slot guarded by a mutex. initialize() fills that slot, and report() and
 * log() fetch the adapter from it through installed(), so initialize() has to run before either.
 * The signature helpers reduce a compiler's function text to the bare name used in the domain.
 */
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/Errors/NSError.hpp"

#include <mutex>
#include <utility>

namespace TesselAppBase {

namespace {

// Written once at launch and read afterwards; the lock keeps a late or repeated installation
// from racing a report on another thread.
struct Slot {
    std::mutex mutex;
    std::shared_ptr<CrashlyticsProtocol> crashlytics;
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// the slot works however early it is first reached.
Slot& slot() {
    static Slot instance;
    return instance;
}

// Copies the pointer under the lock and returns the copy. The adapter is then called without the
// lock held, and it stays alive for that call even if initialize() replaces it meanwhile.
// `operation` only fills in the fatal message. Installing a null adapter ends here just as
// installing none does.
std::shared_ptr<CrashlyticsProtocol> installed(std::string_view operation) {
    std::shared_ptr<CrashlyticsProtocol> crashlytics;
    {
        std::lock_guard lock(slot().mutex);
        crashlytics = slot().crashlytics;
    }
    if (!crashlytics) {
        std::string message = "UnexpectedErrorRecorder::";
        message.append(operation).append(" called before UnexpectedErrorRecorder::initialize");
        Base::fatalError(message);
    }
    return crashlytics;
}

// Only "/" separates components: "Main/Store.cpp" gives "Store.cpp", and a path without a slash
// comes back whole. The result is a view into the argument, so it must not outlive it.
std::string_view lastPathComponent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The position of the parameter list's "(" in a signature: the first one outside template
// arguments, skipping the name of the call operator.
std::size_t parameterListStart(std::string_view signature) {
    int depth = 0;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (c == '(' && depth == 0) {
            // Clang writes an unnamed namespace as "(anonymous namespace)".
            constexpr std::string_view anonymous = "(anonymous namespace)";
            if (signature.substr(i).starts_with(anonymous)) {
                // Stops on the closing parenthesis; the loop's own increment then steps past it.
                i += anonymous.size() - 1;
                continue;
            }
            constexpr std::string_view callOperator = "operator";
            // In "void Task::operator()(int)" the first "()" belongs to the name. Skipping it
            // makes the second "(" the start of the parameters, so the bare name is "operator()".
            if (signature.substr(0, i).ends_with(callOperator) && signature.substr(i).starts_with("()(")) {
                i += 1;
                continue;
            }
            return i;
        }
    }
    // Without a parameter list the whole text counts as the name part.
    return signature.size();
}

// Cuts the parameters first, then trailing template arguments, then whatever precedes the name.
// The order matters: template arguments can hold "::" or blanks, which would mislead the searches
// for the name's start.
std::string_view bareName(std::string_view signature) {
    std::string_view name = signature.substr(0, parameterListStart(signature));
    // Template arguments written after the name.
    if (name.ends_with('>')) {
        int depth = 0;
        // Walks backwards to the "<" that matches the final ">", so nested arguments go as a
        // whole: "make<Box<int>>" becomes "make". The decrement inside the condition lets the
        // unsigned index reach 0 without wrapping.
        for (std::size_t i = name.size(); i-- > 0;) {
            if (name[i] == '>') ++depth;
            else if (name[i] == '<' && --depth == 0) {
                name = name.substr(0, i);
                break;
            }
        }
    }
    // The qualifier, or the return type and specifiers, before the name.
    const std::size_t scope = name.rfind("::");
    const std::size_t blank = name.rfind(' ');
    std::size_t start = 0;
    if (scope != std::string_view::npos) start = scope + 2;
    // The later separator wins. In "std::string load" the scope gives 5 and the blank gives 12, so
    // the name is "load"; in "void Store::load" the scope lies further right and decides.
    if (blank != std::string_view::npos && blank + 1 > start) start = blank + 1;
    return name.substr(start);
}

} // namespace

void UnexpectedErrorRecorder::initialize(std::shared_ptr<CrashlyticsProtocol> crashlytics) {
    // Declared outside the inner block so that it outlives the lock. An adapter whose destructor
    // logged through this class would otherwise lock the same non-recursive mutex twice.
    std::shared_ptr<CrashlyticsProtocol> previous;
    {
        std::lock_guard lock(slot().mutex);
        previous = std::exchange(slot().crashlytics, std::move(crashlytics));
    }
    // The previous adapter goes outside the lock.
}

GenericAppError UnexpectedErrorRecorder::record(const UnexpectedError& error, std::source_location location) {
    return report(error.rawValue, domain(location.file_name(), location.line(), functionText(location.function_name())),
                  location);
}

GenericAppError UnexpectedErrorRecorder::record(std::string_view message, std::source_location location) {
    // The explicit UnexpectedError selects the other overload; a plain string would convert to
    // string_view and call this one again. The location is passed on because a default argument
    // here would name this line instead of the caller's.
    return record(UnexpectedError(std::string(message)), location);
}

GenericAppError UnexpectedErrorRecorder::record(const UnexpectedError& error, std::string_view file, std::uint64_t line,
                                                std::string_view function) {
    // The assertion gets this line as its position; the position spelled out by the caller goes
    // into the domain only.
    return report(error.rawValue, domain(file, line, function), std::source_location::current());
}

GenericAppError UnexpectedErrorRecorder::record(std::string_view message, std::string_view file, std::uint64_t line,
                                                std::string_view function) {
    return record(UnexpectedError(std::string(message)), file, line, function);
}

GenericAppError UnexpectedErrorRecorder::record(const UnexpectedError& error, std::string_view domain) {
    return report(error.rawValue, domain, std::source_location::current());
}

GenericAppError UnexpectedErrorRecorder::record(std::string_view message, std::string_view domain) {
    return record(UnexpectedError(std::string(message)), domain);
}

void UnexpectedErrorRecorder::log(std::string_view line) {
    installed("log")->log(std::string(line));
}

std::string UnexpectedErrorRecorder::domain(std::string_view file, std::uint64_t line, std::string_view function) {
    const std::string_view component = lastPathComponent(file);
    const std::string number = std::to_string(line);
    static constexpr std::string_view lineText = " line ";
    std::string text;
    // The 1 is the blank before the function. "Store.cpp", 12 and "load()" need 9 + 6 + 2 + 1 + 6
    // = 24 characters.
    text.reserve(component.size() + lineText.size() + number.size() + 1 + function.size());
    text.append(component).append(lineText).append(number).append(" ").append(function);
    return text;
}

std::string UnexpectedErrorRecorder::functionText(std::string_view signature) {
    std::string text(bareName(signature));
    text.append("()");
    return text;
}

GenericAppError UnexpectedErrorRecorder::report(const std::string& text, std::string_view domain,
                                                const std::source_location& location) {
    // Comes before the adapter lookup, so the assertion is raised even when nothing has been
    // installed.
    Base::assertionFailure(text, location);
    std::shared_ptr<CrashlyticsProtocol> crashlytics = installed("record");
    crashlytics->record(std::make_shared<const Foundation::NSError>(
        std::string(domain), 0, Foundation::AnyValue::Dictionary{{"message", text}}));
    return GenericAppError(text);
}

} // namespace TesselAppBase
