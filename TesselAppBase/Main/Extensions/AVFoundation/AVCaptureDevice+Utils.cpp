/*
 * Finds a camera by position, settles media permission and wraps configuration changes in the
 * device lock. Both camera getters share one lookup that differs only in position. The permission
 * check either answers on the spot or waits for the user's decision.
 */
#include "TesselAppBase/Main/Extensions/AVFoundation/AVCaptureDevice+Utils.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <utility>

namespace TesselAppBase::AVCaptureDevice {

namespace {

std::shared_ptr<AVFoundation::AVCaptureDevice> camera(AVFoundation::AVCaptureDevicePosition position) {
    const AVFoundation::AVMediaType& video = AVFoundation::AVMediaType::video();
    // The dual camera is only a preference: a device without one at this position falls through to
    // the wide-angle lookup, whose null result is passed on.
    if (auto dual = AVFoundation::AVCaptureDevice::default_(AVFoundation::AVCaptureDeviceType::builtInDualCamera(), video,
                                                            position)) {
        return dual;
    }
    return AVFoundation::AVCaptureDevice::default_(AVFoundation::AVCaptureDeviceType::builtInWideAngleCamera(), video,
                                                   position);
}

} // namespace

std::shared_ptr<AVFoundation::AVCaptureDevice> rearCamera() { return camera(AVFoundation::AVCaptureDevicePosition::back); }

std::shared_ptr<AVFoundation::AVCaptureDevice> frontCamera() {
    return camera(AVFoundation::AVCaptureDevicePosition::front);
}

void checkAndRequestAuthorization(const AVFoundation::AVMediaType& mediaType, std::function<void(bool granted)> completion) {
    switch (AVFoundation::AVCaptureDevice::authorizationStatus(mediaType)) {
    case AVFoundation::AVAuthorizationStatus::notDetermined:
        AVFoundation::AVCaptureDevice::requestAccess(mediaType, [completion = std::move(completion)](bool granted) {
            // The platform may call back on an arbitrary queue, so the answer hops to the main
            // queue, where UI work is allowed. The block takes its own copy of the completion
            // because it runs after this callback has returned.
            Dispatch::DispatchQueue::main().async([completion, granted] { completion(granted); });
        });
        return;
    case AVFoundation::AVAuthorizationStatus::authorized: completion(true); return;
    // Denied and restricted both end here; the system does not ask again.
    default: completion(false); return;
    }
}

} // namespace TesselAppBase::AVCaptureDevice

namespace TesselAppBase {

void configure(AVFoundation::AVCaptureDevice& device, const std::function<void(AVFoundation::AVCaptureDevice&)>& body) {
    device.lockForConfiguration();
    body(device);
    device.unlockForConfiguration();
}

} // namespace TesselAppBase
