/*
 * Lets a test stage the camera and the photo library by writing to the stores behind them,
 * CaptureDeviceAccess and PhotoLibraryAccess. Camera permission is kept per media type and photo
 * permission per access level; each has a present status and, apart from it, the answer given when
 * asked. Setters and readers alike hand a small callback to the store, which runs it on the entry
 * or state. Nothing is kept here, so what one test sets stays until it is changed or reset.
 */
#include "Platform/UIKit/Testing/DeviceAccessTesting.hpp"

#include "Platform/UIKit/AVFoundation/CaptureDeviceAccess.hpp"
#include "Platform/UIKit/Photos/PhotoLibraryAccess.hpp"

#include <utility>

namespace UIKit::Testing {

using AVFoundation::detail::CaptureAuthorization;
using AVFoundation::detail::CaptureDeviceAccess;
using Photos::detail::PhotoLibraryAccess;

std::shared_ptr<AVFoundation::AVCaptureDevice> registerCaptureDevice(const AVFoundation::AVCaptureDeviceType& deviceType,
                                                                     AVFoundation::AVCaptureDevicePosition position,
                                                                     std::vector<AVFoundation::AVMediaType> mediaTypes) {
    return CaptureDeviceAccess::registerDevice(deviceType, position, std::move(mediaTypes));
}

void setLockError(AVFoundation::AVCaptureDevice& device, std::optional<Foundation::NSError> error) {
    CaptureDeviceAccess::setLockError(device, std::move(error));
}

bool isLockedForConfiguration(const AVFoundation::AVCaptureDevice& device) { return CaptureDeviceAccess::isLocked(device); }

void setCameraAuthorizationStatus(const AVFoundation::AVMediaType& mediaType, AVFoundation::AVAuthorizationStatus status) {
    // Only the status changes; the prepared answer and the request count of this media type stay
    // as they were.
    CaptureDeviceAccess::withAuthorization(mediaType, [status](CaptureAuthorization& entry) { entry.status = status; });
}

void setCameraAccessAnswer(const AVFoundation::AVMediaType& mediaType, bool granted) {
    // This prepares the reply to a later request and leaves the present status alone.
    CaptureDeviceAccess::withAuthorization(mediaType,
                                           [granted](CaptureAuthorization& entry) { entry.grantsWhenAsked = granted; });
}

int64_t cameraAccessRequestCount(const AVFoundation::AVMediaType& mediaType) {
    // The callback returns the number by value, so the result is a reading of that moment and does
    // not follow later requests.
    return CaptureDeviceAccess::withAuthorization(mediaType,
                                                  [](const CaptureAuthorization& entry) { return entry.requestCount; });
}

void setPhotoLibraryAuthorizationStatus(Photos::PHAccessLevel accessLevel, Photos::PHAuthorizationStatus status) {
    PhotoLibraryAccess::withState(
        [&](PhotoLibraryAccess::State& state) { state.entry(accessLevel).status = status; });
}

void setPhotoLibraryAuthorizationAnswer(Photos::PHAccessLevel accessLevel, Photos::PHAuthorizationStatus status) {
    // The answer belongs to this access level's entry, whose present status is not touched.
    PhotoLibraryAccess::withState(
        [&](PhotoLibraryAccess::State& state) { state.entry(accessLevel).answerWhenAsked = status; });
}

std::vector<std::optional<Photos::PHAccessLevel>> photoLibraryAuthorizationRequests() {
    // The lambda returns a copy of the list, so the caller may go through it while further
    // requests are made.
    return PhotoLibraryAccess::withState([](const PhotoLibraryAccess::State& state) { return state.requests; });
}

void resetDeviceAccess() {
    // The two stores are cleared one after the other, not as a single step.
    CaptureDeviceAccess::reset();
    PhotoLibraryAccess::reset();
}

} // namespace UIKit::Testing
