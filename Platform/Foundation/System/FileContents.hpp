#pragma once

#include "Platform/Base/Result.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/System/FileReadError.hpp"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Foundation {

class URL;

constexpr std::size_t noFileSizeLimit = std::numeric_limits<std::size_t>::max();

// The whole of a regular file. Its size is checked against the limit before anything is
// allocated, and a file that grows while it is read is held to the same limit. A pipe or device
// at the path is refused without waiting on it.
Base::Result<Data, FileReadError> contentsOfFile(const URL& fileURL, std::size_t maximumSize = noFileSizeLimit);
Base::Result<Data, FileReadError> contentsOfFile(const std::string& path, std::size_t maximumSize = noFileSizeLimit);

// Everything left to read from an open descriptor (a file, a pipe, a terminal), up to the limit;
// a regular file is measured first. The descriptor stays open. `name` goes into errors.
Base::Result<Data, FileReadError> contentsOfDescriptor(int descriptor, std::string_view name,
                                                       std::size_t maximumSize = noFileSizeLimit);

} // namespace Foundation
