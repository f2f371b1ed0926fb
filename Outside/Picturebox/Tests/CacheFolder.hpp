/*
 * Names a cache folder inside a temporary directory, as a path and as a file URL, and counts a
 * folder's entries so that tests can see what is on disk.
 */
#pragma once

#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstddef>
#include <filesystem>
#include <system_error>

// A fresh folder for one test, with the cache folder inside it not made yet.
class CacheFolder {
public:
    const std::filesystem::path& path() const { return directory_.path(); }
    std::filesystem::path cache() const { return directory_ / "cache"; }
    Foundation::URL cacheURL() const { return Foundation::URL::fileURLWithPath(cache().string(), true); }

    std::size_t fileCount(const std::filesystem::path& folder) const {
        std::size_t count = 0;
        // With an error code the iterator does not throw for a missing folder; it equals the end
        // iterator, and the count is 0.
        std::error_code ignored;
        std::filesystem::directory_iterator it(folder, ignored);
        for (; it != std::filesystem::directory_iterator(); ++it) ++count;
        return count;
    }

private:
    Foundation::Testing::TemporaryDirectory directory_{"picturebox-tests"};
};
