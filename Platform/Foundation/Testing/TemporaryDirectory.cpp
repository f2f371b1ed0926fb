/*
 * Makes a uniquely named folder on construction and deletes it on destruction; failing to make it
 * is fatal, failing to delete it is ignored.
 */
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"

#include "Platform/Base/Assertions.hpp"

#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace Foundation::Testing {

TemporaryDirectory::TemporaryDirectory(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error) Base::fatalError("no temporary directory: " + error.message());
    // mkdtemp needs the six trailing X characters and overwrites them in place, so the pattern
    // holds the real name afterwards.
    std::string pattern = (parent / prefix).string() + ".XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        Base::fatalError("cannot make a temporary directory " + pattern + ": " + std::strerror(errno));
    }
    path_ = std::move(pattern);
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error_code overload reports failures without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

URL TemporaryDirectory::url(std::string_view relative) const {
    // Joining an empty path would add a trailing slash, so the folder passes its own path.
    if (relative.empty()) return URL::fileURLWithPath(path_.string(), true);
    return URL::fileURLWithPath((path_ / relative).string());
}

} // namespace Foundation::Testing
