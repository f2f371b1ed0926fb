/*
 * Wraps a camera kind's text in its own type, so that it can be compared, used as a hash key and
 * not mixed up with other strings.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace AVFoundation {

// AVCaptureDevice.DeviceType: an open set of camera kinds, named by their platform text.
struct AVCaptureDeviceType {
    std::string rawValue;

    // Explicit, so a plain string never turns into a device type unnoticed.
    explicit AVCaptureDeviceType(std::string raw) : rawValue(std::move(raw)) {}

    static const AVCaptureDeviceType& builtInWideAngleCamera();
    static const AVCaptureDeviceType& builtInUltraWideCamera();
    static const AVCaptureDeviceType& builtInTelephotoCamera();
    static const AVCaptureDeviceType& builtInDualCamera();
    static const AVCaptureDeviceType& builtInDualWideCamera();
    static const AVCaptureDeviceType& builtInTripleCamera();
    static const AVCaptureDeviceType& builtInTrueDepthCamera();

    // Compares the text, so a value built by hand equals the accessor's with the same text.
    friend bool operator==(const AVCaptureDeviceType&, const AVCaptureDeviceType&) = default;
};

} // namespace AVFoundation

// Hashes the same text that equality compares, as unordered containers require.
template <>
struct std::hash<AVFoundation::AVCaptureDeviceType> {
    std::size_t operator()(const AVFoundation::AVCaptureDeviceType& type) const noexcept {
        return std::hash<std::string_view>{}(type.rawValue);
    }
};
