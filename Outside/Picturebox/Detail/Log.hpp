#pragma once

#include "Platform/Foundation/Logging/Logger.hpp"

namespace Picturebox::detail {

// The image loader's log; URLs and identifiers go in as private values only.
inline const Foundation::Logger& log() {
    static const Foundation::Logger logger("Picturebox", "ImageController");
    return logger;
}

} // namespace Picturebox::detail
