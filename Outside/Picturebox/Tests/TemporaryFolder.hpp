/*
 * Gives each test object its own directory. The constructor makes it and the destructor deletes
 * it, while the cache folder inside is left for the code under test to create.
 */
#pragma once

#include "Platform/Foundation/URL.hpp"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh folder under the temporary directory, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, and the counter separates
        // objects within one.
        path_ = std::filesystem::temp_directory_path() /
                ("picturebox-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left files here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error code overload keeps the destructor from throwing.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The cache folder inside it, not made yet.
    std::filesystem::path cache() const { return path_ / "cache"; }
    Foundation::URL cacheURL() const { return Foundation::URL::fileURLWithPath(cache().string(), true); }

    std::size_t fileCount(const std::filesystem::path& folder) const {
        std::size_t count = 0;
        std::error_code ignored;
        // A missing folder gives the end iterator, so the count is 0.
        std::filesystem::directory_iterator it(folder, ignored);
        for (; it != std::filesystem::directory_iterator(); ++it) ++count;
        return count;
    }

private:
    std::filesystem::path path_;
};
