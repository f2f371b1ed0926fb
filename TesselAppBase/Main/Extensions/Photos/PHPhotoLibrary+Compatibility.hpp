#pragma once

#include "Platform/UIKit/Photos/PHAuthorizationStatus.hpp"

#include <functional>

namespace TesselAppBase::PHPhotoLibrary {

// The photo-library permission steps, the same on every system version: from 14 the app asks per
// access level; before 14 the library has one permission and the level is ignored.
struct Compatibility {
    Compatibility() = delete;

    enum class PHAccessLevel { addOnly, readWrite };

    static Photos::PHAuthorizationStatus authorizationStatus(PHAccessLevel accessLevel);
    // The handler hears the status as the platform delivers it, on the platform's queue (moving
    // to the main queue is the caller's business).
    static void requestAuthorization(PHAccessLevel accessLevel, std::function<void(Photos::PHAuthorizationStatus)> handler);
};

} // namespace TesselAppBase::PHPhotoLibrary

namespace TesselAppBase {

// Authorized and limited give access; every other status does not.
bool grantsAccessToPhotosLibrary(Photos::PHAuthorizationStatus status);

} // namespace TesselAppBase
