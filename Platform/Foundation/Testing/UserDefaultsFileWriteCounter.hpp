#pragma once

#include <string>

namespace Foundation::Testing {

// Counts the writes of one suite's file while alive, through inotify: each write closes a
// temporary file of a new name beside the file before renaming it into place. (Renames onto the
// one name would be counted short: the kernel merges like events that wait unread.)
class UserDefaultsFileWriteCounter {
public:
    // filePath: the suite's file (ScopedUserDefaults::filePath); its folder must exist.
    explicit UserDefaultsFileWriteCounter(const std::string& filePath);
    ~UserDefaultsFileWriteCounter();
    UserDefaultsFileWriteCounter(const UserDefaultsFileWriteCounter&) = delete;
    UserDefaultsFileWriteCounter& operator=(const UserDefaultsFileWriteCounter&) = delete;

    // False when inotify could not watch the folder.
    bool isValid() const { return watch_ >= 0; }
    // The writes finished since construction.
    int count();

private:
    int fd_;
    int watch_ = -1;
    std::string prefix_;
    int count_ = 0;
};

} // namespace Foundation::Testing
