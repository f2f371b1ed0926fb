#pragma once

#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Foundation::Testing {

// While alive, user defaults persist under a new empty folder of the temporary directory, and
// every suite starts afresh (as in a new process with no files). On destruction the suites are
// dropped again, the previous persistence root comes back and the folder is removed.
// Objects made before a reset keep working on their old state in memory only.
class ScopedUserDefaults {
public:
    ScopedUserDefaults();
    ~ScopedUserDefaults();
    ScopedUserDefaults(const ScopedUserDefaults&) = delete;
    ScopedUserDefaults& operator=(const ScopedUserDefaults&) = delete;

    const std::string& root() const { return root_; }
    // Where the suite of that domain name keeps its file.
    std::string filePath(std::string_view domainName) const;

    // As at a new start of the process: pending writes finish, every suite is dropped, and the
    // next use reads the files and the process arguments again.
    static void relaunch();
    // Waits until the background writes scheduled so far have finished.
    static void finishPendingWrites();

private:
    TemporaryDirectory folder_{"tessel-user-defaults"};
    std::string root_ = folder_.path().string();
    std::optional<std::string> previousRoot_;
};

} // namespace Foundation::Testing
