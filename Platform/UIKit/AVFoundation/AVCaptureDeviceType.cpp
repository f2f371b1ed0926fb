/*
 * Defines the accessors for the known camera kinds, all generated by one macro that pairs a
 * function name with its platform text.
 */
#include "Platform/UIKit/AVFoundation/AVCaptureDeviceType.hpp"

namespace AVFoundation {

// The static is built on the first call, thread-safely, and every later call returns the same
// object.
#define TESSEL_DEVICE_TYPE(name, text)                     \
    const AVCaptureDeviceType& AVCaptureDeviceType::name() { \
        static const AVCaptureDeviceType type(text);        \
        return type;                                         \
    }

// Each name here needs a matching declaration in the struct.
TESSEL_DEVICE_TYPE(builtInWideAngleCamera, "AVCaptureDeviceTypeBuiltInWideAngleCamera")
TESSEL_DEVICE_TYPE(builtInUltraWideCamera, "AVCaptureDeviceTypeBuiltInUltraWideCamera")
TESSEL_DEVICE_TYPE(builtInTelephotoCamera, "AVCaptureDeviceTypeBuiltInTelephotoCamera")
TESSEL_DEVICE_TYPE(builtInDualCamera, "AVCaptureDeviceTypeBuiltInDualCamera")
TESSEL_DEVICE_TYPE(builtInDualWideCamera, "AVCaptureDeviceTypeBuiltInDualWideCamera")
TESSEL_DEVICE_TYPE(builtInTripleCamera, "AVCaptureDeviceTypeBuiltInTripleCamera")
TESSEL_DEVICE_TYPE(builtInTrueDepthCamera, "AVCaptureDeviceTypeBuiltInTrueDepthCamera")

#undef TESSEL_DEVICE_TYPE

} // namespace AVFoundation
