#pragma once

#include <cstdint>

namespace AVFoundation {

// AVCaptureDevice.Position, with the platform's raw values.
enum class AVCaptureDevicePosition : int64_t {
    unspecified = 0,
    back = 1,
    front = 2,
};

} // namespace AVFoundation
