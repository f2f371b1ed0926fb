#include "Platform/UIKit/Application/XdgOpenURLOpener.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace UIKit {

namespace {

constexpr std::string_view programName = "xdg-open";

// Only an absolute URL reaches the program: its scheme starts with a letter, so the argument can
// never read as an option.
bool hasScheme(const Foundation::URL& url) {
    const std::optional<std::string> scheme = url.scheme();
    return scheme && !scheme->empty();
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

int waitForExit(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

} // namespace

std::optional<std::string> XdgOpenURLOpener::programPath() {
    // Relative and empty entries (the current folder) are skipped: what runs never depends on
    // where the process happens to be.
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (entry.empty() || entry.front() != '/') continue;
        std::string candidate(entry);
        if (candidate.back() != '/') candidate.push_back('/');
        candidate.append(programName);
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<bool> XdgOpenURLOpener::canOpen(const Foundation::URL& url) {
    return hasScheme(url) && programPath().has_value();
}

void XdgOpenURLOpener::open(const Foundation::URL& url, const UIApplicationOpenExternalURLOptions& options,
                            Answer answer) {
    (void)options;
    const std::optional<std::string> program = hasScheme(url) ? programPath() : std::nullopt;
    if (!program) {
        if (answer) answer(false);
        return;
    }

    // An argument vector, no shell: the URL is exactly one argument.
    std::string argument0(programName);
    std::string argument1 = url.absoluteString();
    char* arguments[] = {argument0.data(), argument1.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program->c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        if (answer) answer(false);
        return;
    }

    // The program may take a while to hand over; its exit is awaited off the caller's thread.
    Dispatch::DispatchQueue::global().async([child, answer = std::move(answer)] {
        const int status = waitForExit(child);
        const bool opened = status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (answer) answer(opened);
    });
}

} // namespace UIKit
