#pragma once

#include <cstdint>

namespace AVFoundation {

// AVAuthorizationStatus, with the platform's raw values.
enum class AVAuthorizationStatus : int64_t {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorized = 3,
};

} // namespace AVFoundation
