/*
 * Answers camera lookups and permission requests from process-wide state: a list of registered
 * devices and one permission entry per media type. A single mutex guards both, while each device
 * has its own mutex for its configuration flag and lock error. Registration fills the list that
 * lookups scan, and a permission request is counted at once but settled later on a global queue.
 */
#include "Platform/UIKit/AVFoundation/AVCaptureDevice.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UIKit/AVFoundation/CaptureDeviceAccess.hpp"

#include <algorithm>
#include <utility>

namespace AVFoundation {

AVCaptureDevice::AVCaptureDevice(DeviceType deviceType, Position position, std::vector<AVMediaType> mediaTypes)
    : deviceType_(std::move(deviceType)), position_(position), mediaTypes_(std::move(mediaTypes)) {}

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::default_(const DeviceType& deviceType,
                                                           const std::optional<AVMediaType>& mediaType,
                                                           Position position) {
    const std::lock_guard lock(detail::CaptureDeviceAccess::mutex());
    for (const auto& device : detail::CaptureDeviceAccess::devices()) {
        // Position is compared exactly; `unspecified` finds only a device registered with that
        // value.
        if (device->deviceType_ != deviceType || device->position_ != position) continue;
        if (mediaType && !device->hasMediaType(*mediaType)) continue;
        return device;
    }
    return nullptr;
}

AVAuthorizationStatus AVCaptureDevice::authorizationStatus(const AVMediaType& mediaType) {
    // Looking up a media type for the first time creates its entry, which starts as not
    // determined.
    return detail::CaptureDeviceAccess::withAuthorization(
        mediaType, [](const detail::CaptureAuthorization& entry) { return entry.status; });
}

void AVCaptureDevice::requestAccess(const AVMediaType& mediaType, std::function<void(bool granted)> completionHandler) {
    // Counted before the call returns, so the count is right even while the answer is pending.
    detail::CaptureDeviceAccess::withAuthorization(mediaType,
                                                   [](detail::CaptureAuthorization& entry) { ++entry.requestCount; });
    // The user answers later; the status is decided when the answer comes, not when asked.
    Dispatch::DispatchQueue::global().async([mediaType, completionHandler = std::move(completionHandler)] {
        const bool granted = detail::CaptureDeviceAccess::withAuthorization(
            mediaType, [](detail::CaptureAuthorization& entry) {
                // Only the first answer decides. Of two queued requests, the first may turn the
                // status to authorized and the second just reports it; a status set in the
                // meantime is kept as well.
                if (entry.status == AVAuthorizationStatus::notDetermined) {
                    entry.status = entry.grantsWhenAsked ? AVAuthorizationStatus::authorized
                                                         : AVAuthorizationStatus::denied;
                }
                return entry.status == AVAuthorizationStatus::authorized;
            });
        // Runs after the lock is released, so the handler may query or request access again
        // without deadlock.
        if (completionHandler) completionHandler(granted);
    });
}

bool AVCaptureDevice::hasMediaType(const AVMediaType& mediaType) const {
    return std::find(mediaTypes_.begin(), mediaTypes_.end(), mediaType) != mediaTypes_.end();
}

void AVCaptureDevice::lockForConfiguration() {
    const std::lock_guard lock(mutex_);
    // Thrown before the flag changes, and the error stays set, so later attempts fail too until it
    // is cleared.
    if (lockError_) throw *lockError_;
    locked_ = true;
}

void AVCaptureDevice::unlockForConfiguration() {
    const std::lock_guard lock(mutex_);
    // The flag does not count: one unlock undoes any number of locks.
    locked_ = false;
}

namespace detail {

std::mutex& CaptureDeviceAccess::mutex() {
    static std::mutex instance;
    return instance;
}

// Returns the list without locking; callers hold mutex() while they use it.
std::vector<std::shared_ptr<AVCaptureDevice>>& CaptureDeviceAccess::devices() {
    static std::vector<std::shared_ptr<AVCaptureDevice>> instance;
    return instance;
}

std::unordered_map<AVMediaType, CaptureAuthorization>& CaptureDeviceAccess::authorizations() {
    static std::unordered_map<AVMediaType, CaptureAuthorization> instance;
    return instance;
}

std::shared_ptr<AVCaptureDevice> CaptureDeviceAccess::registerDevice(AVCaptureDevice::DeviceType deviceType,
                                                                     AVCaptureDevice::Position position,
                                                                     std::vector<AVMediaType> mediaTypes) {
    // The constructor is private, which rules out std::make_shared; this struct reaches it as a
    // friend.
    std::shared_ptr<AVCaptureDevice> device(new AVCaptureDevice(std::move(deviceType), position, std::move(mediaTypes)));
    const std::lock_guard lock(mutex());
    // Order matters: the earliest registered match wins a lookup.
    devices().push_back(device);
    return device;
}

void CaptureDeviceAccess::setLockError(AVCaptureDevice& device, std::optional<Foundation::NSError> error) {
    const std::lock_guard lock(device.mutex_);
    device.lockError_ = std::move(error);
}

bool CaptureDeviceAccess::isLocked(const AVCaptureDevice& device) {
    const std::lock_guard lock(device.mutex_);
    return device.locked_;
}

// Devices still held elsewhere live on with their own lock state. A request pending across a reset
// meets a fresh entry and is denied, unless that entry is changed first.
void CaptureDeviceAccess::reset() {
    const std::lock_guard lock(mutex());
    devices().clear();
    authorizations().clear();
}

} // namespace detail

} // namespace AVFoundation
