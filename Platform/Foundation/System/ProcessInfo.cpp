/*
 * Answers questions about the running process from one shared object. Arguments and environment
 * are gathered at the time of the call, while the argument replacement and the reported system
 * version are stored values guarded by one mutex. A stored replacement hides the real command line
 * until it is set back to absent.
 */
#include "Platform/Foundation/System/ProcessInfo.hpp"

#include "Platform/Foundation/System/FileContents.hpp"

extern char** environ;

namespace Foundation {
namespace {

// The command line as the kernel keeps it: NUL-separated, the program first.
std::optional<std::vector<std::string>> readCommandLine() {
    const auto contents = contentsOfFile(std::string("/proc/self/cmdline"));
    if (contents.isFailure()) return std::nullopt;
    const std::string_view bytes = contents.successValue().stringView();
    std::vector<std::string> arguments;
    // An empty argument is kept: the bytes x, NUL, NUL, y, NUL give "x", "" and "y". The last NUL
    // adds nothing, since start then equals the size.
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) end = bytes.size();
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

} // namespace

ProcessInfo& ProcessInfo::processInfo() {
    static ProcessInfo info;
    return info;
}

std::vector<std::string> ProcessInfo::arguments() const {
    {
        std::lock_guard lock(mutex_);
        if (argumentsOverride_) return *argumentsOverride_;
    }
    // The lock is released by now, so a slow read holds up no setter. An unreadable file falls
    // back to the program name alone.
    if (auto arguments = readCommandLine()) return std::move(*arguments);
    return {std::string(program_invocation_name)};
}

std::map<std::string, std::string, std::less<>> ProcessInfo::environment() const {
    std::map<std::string, std::string, std::less<>> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        // The first '=' splits the entry, so A=b=c gives A the value b=c.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        // The first definition wins, as getenv finds it.
        variables.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return variables;
}

OperatingSystemVersion ProcessInfo::operatingSystemVersion() const {
    std::lock_guard lock(mutex_);
    return operatingSystemVersion_;
}

std::string ProcessInfo::processName() const {
    return program_invocation_short_name;
}

void ProcessInfo::setOperatingSystemVersion(const OperatingSystemVersion& version) {
    std::lock_guard lock(mutex_);
    operatingSystemVersion_ = version;
}

std::optional<std::vector<std::string>> ProcessInfo::setArgumentsOverride(
    std::optional<std::vector<std::string>> arguments) {
    std::lock_guard lock(mutex_);
    // After the swap the parameter holds the former replacement, which the caller can pass back to
    // restore it.
    argumentsOverride_.swap(arguments);
    return arguments;
}

} // namespace Foundation
