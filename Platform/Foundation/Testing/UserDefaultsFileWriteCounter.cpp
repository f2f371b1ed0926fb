/*
 * Watches the folder of one file and counts the temporary files closed after writing whose names
 * start with that file's prefix; events queue in the kernel until count() drains them.
 */
#include "Platform/Foundation/Testing/UserDefaultsFileWriteCounter.hpp"

#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

namespace Foundation::Testing {

UserDefaultsFileWriteCounter::UserDefaultsFileWriteCounter(const std::string& filePath)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const std::size_t slash = filePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : filePath.substr(0, slash);
    // For "/tmp/a.plist" the folder is "/tmp" and the prefix ".a.plist."; a path without a slash
    // watches ".".
    prefix_ = "." + filePath.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    if (fd_ >= 0) watch_ = ::inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE);
}

UserDefaultsFileWriteCounter::~UserDefaultsFileWriteCounter() {
    if (fd_ >= 0) ::close(fd_);
}

int UserDefaultsFileWriteCounter::count() {
    if (!isValid()) return count_;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor does not block, so an empty queue ends the loop with -1.
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0 && std::string_view(event->name).starts_with(prefix_)) ++count_;
            // Records vary in size: len covers the name with its padding.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return count_;
}

} // namespace Foundation::Testing
