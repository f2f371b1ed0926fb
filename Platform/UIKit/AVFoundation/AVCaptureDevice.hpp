#pragma once

#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/UIKit/AVFoundation/AVAuthorizationStatus.hpp"
#include "Platform/UIKit/AVFoundation/AVCaptureDevicePosition.hpp"
#include "Platform/UIKit/AVFoundation/AVCaptureDeviceType.hpp"
#include "Platform/UIKit/AVFoundation/AVMediaType.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace AVFoundation {

namespace detail {
struct CaptureDeviceAccess;
}

// A camera. Headless: there is none until a test registers one (UIKit::Testing, device access),
// and the user's permission is what the test says. Any thread.
class AVCaptureDevice {
public:
    using DeviceType = AVCaptureDeviceType;
    using Position = AVCaptureDevicePosition;

    AVCaptureDevice(const AVCaptureDevice&) = delete;
    AVCaptureDevice& operator=(const AVCaptureDevice&) = delete;

    // default(_:for:position:): the first registered device of the type and position that
    // captures the media type (any, when none is given); null when there is none.
    static std::shared_ptr<AVCaptureDevice> default_(const DeviceType& deviceType,
                                                     const std::optional<AVMediaType>& mediaType, Position position);

    // Not determined until the user answers (or a test sets it).
    static AVAuthorizationStatus authorizationStatus(const AVMediaType& mediaType);
    // Asks the user when the status is not determined; the completion hears whether access is
    // granted, later, on a global queue (never the calling thread), as the platform answers.
    static void requestAccess(const AVMediaType& mediaType, std::function<void(bool granted)> completionHandler);

    const DeviceType& deviceType() const { return deviceType_; }
    Position position() const { return position_; }
    bool hasMediaType(const AVMediaType& mediaType) const;

    // Throws the device's Foundation::NSError when it cannot be locked (a test says so).
    void lockForConfiguration();
    void unlockForConfiguration();

private:
    friend struct detail::CaptureDeviceAccess;

    AVCaptureDevice(DeviceType deviceType, Position position, std::vector<AVMediaType> mediaTypes);

    const DeviceType deviceType_;
    const Position position_;
    const std::vector<AVMediaType> mediaTypes_;
    mutable std::mutex mutex_;
    std::optional<Foundation::NSError> lockError_;
    bool locked_ = false;
};

} // namespace AVFoundation
