#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Foundation::Testing {

// While alive, ProcessInfo::processInfo().arguments() answers the given list; the previous
// replacement (or the real command line) comes back on destruction.
class ScopedProcessArguments {
public:
    explicit ScopedProcessArguments(std::vector<std::string> arguments);
    ~ScopedProcessArguments();
    ScopedProcessArguments(const ScopedProcessArguments&) = delete;
    ScopedProcessArguments& operator=(const ScopedProcessArguments&) = delete;

private:
    std::optional<std::vector<std::string>> previous_;
};

} // namespace Foundation::Testing
