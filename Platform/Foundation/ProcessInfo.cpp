/*
 * Reports the arguments, environment, name and operating system version of the running process.
 * The arguments come from the kernel's /proc record unless an override is set, and the environment
 * is collected anew from environ at each call. The override and the version can be changed through
 * setters, so both are read and written under mutex_.
 */
#include "Platform/Foundation/ProcessInfo.hpp"

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace Foundation {
namespace {

// The command line as the kernel keeps it: NUL-separated, the program first.
std::optional<std::vector<std::string>> readCommandLine() {
    std::FILE* file = std::fopen("/proc/self/cmdline", "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    // The last NUL ends an argument and starts none: "a\0b\0" gives "a" and "b", while "a\0\0"
    // gives "a" and an empty argument.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        arguments.emplace_back(bytes, start, end - start);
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
        // The lock covers only the copy of the override; the file is read after it is released.
        std::lock_guard lock(mutex_);
        if (argumentsOverride_) return *argumentsOverride_;
    }
    if (auto arguments = readCommandLine()) return std::move(*arguments);
    return {std::string(program_invocation_name)};
}

std::map<std::string, std::string, std::less<>> ProcessInfo::environment() const {
    std::map<std::string, std::string, std::less<>> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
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
    // The swap leaves the previous override in the parameter, so the caller gets it back and can
    // restore it later. Passing nullopt brings back the real command line.
    argumentsOverride_.swap(arguments);
    return arguments;
}

} // namespace Foundation
