#pragma once

#include <cstdint>

namespace Photos {

// PHAccessLevel, with the platform's raw values.
enum class PHAccessLevel : int64_t {
    addOnly = 1,
    readWrite = 2,
};

} // namespace Photos
