/*
 * Hides the change in the photo permission API behind one pair of calls. Both ask
 * hasAccessLevels() first and then use either the per-level platform call or the older one without
 * a level.
 */
#include "TesselAppBase/Main/Extensions/Photos/PHPhotoLibrary+Compatibility.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/UIKit/Photos/PHPhotoLibrary.hpp"

#include <utility>

namespace TesselAppBase::PHPhotoLibrary {

namespace {

// Needed because the app's own enum can be named on every system version; it is translated only on
// the branch that has levels.
Photos::PHAccessLevel platformLevel(Compatibility::PHAccessLevel level) {
    return level == Compatibility::PHAccessLevel::addOnly ? Photos::PHAccessLevel::addOnly : Photos::PHAccessLevel::readWrite;
}

// The bound is inclusive: 14.0.0 counts as having levels, 13.7 does not.
bool hasAccessLevels() { return Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({14, 0, 0}); }

} // namespace

Photos::PHAuthorizationStatus Compatibility::authorizationStatus(PHAccessLevel accessLevel) {
    if (hasAccessLevels()) return Photos::PHPhotoLibrary::authorizationStatus(platformLevel(accessLevel));
    return Photos::PHPhotoLibrary::authorizationStatus();
}

void Compatibility::requestAuthorization(PHAccessLevel accessLevel, std::function<void(Photos::PHAuthorizationStatus)> handler) {
    if (hasAccessLevels()) {
        Photos::PHPhotoLibrary::requestAuthorization(platformLevel(accessLevel), std::move(handler));
    } else {
        Photos::PHPhotoLibrary::requestAuthorization(std::move(handler));
    }
}

} // namespace TesselAppBase::PHPhotoLibrary

namespace TesselAppBase {

// Limited counts as access although the user has shared only some of the photos.
bool grantsAccessToPhotosLibrary(Photos::PHAuthorizationStatus status) {
    return status == Photos::PHAuthorizationStatus::authorized || status == Photos::PHAuthorizationStatus::limited;
}

} // namespace TesselAppBase
