#pragma once

#include "Platform/Foundation/Errors/NSError.hpp"
#include "Platform/UIKit/AVFoundation/AVAuthorizationStatus.hpp"
#include "Platform/UIKit/AVFoundation/AVCaptureDevice.hpp"
#include "Platform/UIKit/AVFoundation/AVMediaType.hpp"
#include "Platform/UIKit/Photos/PHAccessLevel.hpp"
#include "Platform/UIKit/Photos/PHAuthorizationStatus.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A test's hand on the camera and the photo library: which cameras exist, what the user has
// decided and will answer when asked, and which requests were made. Any thread.
namespace UIKit::Testing {

// A camera that default_() finds from now on (after those registered earlier).
std::shared_ptr<AVFoundation::AVCaptureDevice> registerCaptureDevice(
    const AVFoundation::AVCaptureDeviceType& deviceType, AVFoundation::AVCaptureDevicePosition position,
    std::vector<AVFoundation::AVMediaType> mediaTypes = {AVFoundation::AVMediaType::video()});
// lockForConfiguration throws the error while one is set.
void setLockError(AVFoundation::AVCaptureDevice& device, std::optional<Foundation::NSError> error);
bool isLockedForConfiguration(const AVFoundation::AVCaptureDevice& device);

void setCameraAuthorizationStatus(const AVFoundation::AVMediaType& mediaType, AVFoundation::AVAuthorizationStatus status);
// What the user answers when asked (no, until set).
void setCameraAccessAnswer(const AVFoundation::AVMediaType& mediaType, bool granted);
int64_t cameraAccessRequestCount(const AVFoundation::AVMediaType& mediaType);

void setPhotoLibraryAuthorizationStatus(Photos::PHAccessLevel accessLevel, Photos::PHAuthorizationStatus status);
// What the user answers when asked for the level (denied, until set).
void setPhotoLibraryAuthorizationAnswer(Photos::PHAccessLevel accessLevel, Photos::PHAuthorizationStatus status);
// The requests made, in order: the level asked for, or absent for the request without a level.
std::vector<std::optional<Photos::PHAccessLevel>> photoLibraryAuthorizationRequests();

// No cameras, nothing determined, no answers, no requests.
void resetDeviceAccess();

} // namespace UIKit::Testing
