#pragma once

#include "Platform/Foundation/System/OperatingSystemVersion.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {

// Facts about the running process. One object per process; every member is thread-safe.
class ProcessInfo {
public:
    static ProcessInfo& processInfo();

    ProcessInfo(const ProcessInfo&) = delete;
    ProcessInfo& operator=(const ProcessInfo&) = delete;

    // The command line, program first, read afresh on every call (or the replacement set below).
    std::vector<std::string> arguments() const;
    // The environment variables, read afresh on every call.
    std::map<std::string, std::string, std::less<>> environment() const;
    // The version the system's version checks compare against: 17.0.0 unless set.
    OperatingSystemVersion operatingSystemVersion() const;
    bool isOperatingSystemAtLeast(const OperatingSystemVersion& version) const {
        return operatingSystemVersion() >= version;
    }
    // The program's file name without its folder.
    std::string processName() const;

    void setOperatingSystemVersion(const OperatingSystemVersion& version);
    // Replaces what arguments() answers (tests, hosts that filter their own options); absent
    // goes back to the real command line. Returns the replacement it ends.
    // Testing::ScopedProcessArguments does it for a scope.
    std::optional<std::vector<std::string>> setArgumentsOverride(std::optional<std::vector<std::string>> arguments);

    static constexpr OperatingSystemVersion defaultOperatingSystemVersion{17, 0, 0};

private:
    ProcessInfo() = default;

    mutable std::mutex mutex_;
    std::optional<std::vector<std::string>> argumentsOverride_;
    OperatingSystemVersion operatingSystemVersion_ = defaultOperatingSystemVersion;
};

} // namespace Foundation
