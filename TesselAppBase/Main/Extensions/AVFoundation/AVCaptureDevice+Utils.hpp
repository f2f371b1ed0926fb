#pragma once

#include "Platform/UIKit/AVFoundation/AVCaptureDevice.hpp"
#include "Platform/UIKit/AVFoundation/AVMediaType.hpp"

#include <functional>
#include <memory>

namespace TesselAppBase::AVCaptureDevice {

// The back camera: the dual camera, else the wide-angle camera; null when there is neither.
std::shared_ptr<AVFoundation::AVCaptureDevice> rearCamera();
// The same two lookups at the front.
std::shared_ptr<AVFoundation::AVCaptureDevice> frontCamera();

// Answers whether access to the media type is granted. Decided already: at once, on the calling
// thread, before returning (true only when authorized). Not determined: the user is asked and the
// answer comes later, on the main queue.
void checkAndRequestAuthorization(const AVFoundation::AVMediaType& mediaType, std::function<void(bool granted)> completion);

} // namespace TesselAppBase::AVCaptureDevice

namespace TesselAppBase {

// Runs the body with the device locked for configuration and unlocks it after. When the lock is
// refused its error is thrown; the body does not run and nothing is unlocked.
void configure(AVFoundation::AVCaptureDevice& device, const std::function<void(AVFoundation::AVCaptureDevice&)>& body);

} // namespace TesselAppBase
