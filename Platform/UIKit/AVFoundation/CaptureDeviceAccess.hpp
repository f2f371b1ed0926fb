#pragma once

#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/UIKit/AVFoundation/AVAuthorizationStatus.hpp"
#include "Platform/UIKit/AVFoundation/AVCaptureDevice.hpp"
#include "Platform/UIKit/AVFoundation/AVMediaType.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace AVFoundation::detail {

// Permission for one media type: what is decided, what the user answers when asked, and how
// often access was requested.
struct CaptureAuthorization {
    AVAuthorizationStatus status = AVAuthorizationStatus::notDetermined;
    bool grantsWhenAsked = false;
    int64_t requestCount = 0;
};

// The registered devices and the permissions, behind one lock; the hand the testing hooks use.
struct CaptureDeviceAccess {
    static std::shared_ptr<AVCaptureDevice> registerDevice(AVCaptureDevice::DeviceType deviceType,
                                                           AVCaptureDevice::Position position,
                                                           std::vector<AVMediaType> mediaTypes);
    static void setLockError(AVCaptureDevice& device, std::optional<Foundation::NSError> error);
    static bool isLocked(const AVCaptureDevice& device);

    // Runs `change` on the media type's entry under the lock.
    template <class Change>
    static auto withAuthorization(const AVMediaType& mediaType, Change&& change) {
        const std::lock_guard lock(mutex());
        return change(authorizations()[mediaType]);
    }

    static void reset();

    static std::mutex& mutex();
    static std::vector<std::shared_ptr<AVCaptureDevice>>& devices();
    static std::unordered_map<AVMediaType, CaptureAuthorization>& authorizations();
};

} // namespace AVFoundation::detail
