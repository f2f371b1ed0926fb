#pragma once

#include <cstdint>

namespace Photos {

// PHAuthorizationStatus, with the platform's raw values.
enum class PHAuthorizationStatus : int64_t {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorized = 3,
    limited = 4,
};

} // namespace Photos
