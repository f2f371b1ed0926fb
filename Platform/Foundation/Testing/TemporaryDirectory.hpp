#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

#include <filesystem>
#include <string_view>

namespace Foundation::Testing {

// A fresh, empty folder under the system's temporary directory (TMPDIR when set), made with
// mkdtemp and removed with everything in it on destruction.
class TemporaryDirectory {
public:
    // The folder's name is the prefix followed by six random characters.
    explicit TemporaryDirectory(std::string_view prefix = "tessel-tests");
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }
    // The file URL of a path inside it (the folder itself when empty).
    URL url(std::string_view relative = {}) const;

private:
    std::filesystem::path path_;
};

} // namespace Foundation::Testing
