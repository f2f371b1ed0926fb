#pragma once

#include "Platform/UIKit/Photos/PHAccessLevel.hpp"
#include "Platform/UIKit/Photos/PHAuthorizationStatus.hpp"

#include <functional>

namespace Photos {

// The photo library's permissions. Headless: not determined for both access levels until the
// user answers a request (what the answer is, a test says: UIKit::Testing, device access). Any
// thread.
class PHPhotoLibrary {
public:
    PHPhotoLibrary() = delete;

    using Handler = std::function<void(PHAuthorizationStatus status)>;

    // The status for an access level.
    static PHAuthorizationStatus authorizationStatus(PHAccessLevel accessLevel);
    // The single status of the API without access levels: read and write's, where limited access
    // reads as authorized, as the platform keeps it for callers that predate limited access.
    static PHAuthorizationStatus authorizationStatus();

    // Asks the user when the level's status is not determined; the handler hears the status,
    // later, on a global queue (never the calling thread), as the platform answers.
    static void requestAuthorization(PHAccessLevel accessLevel, Handler handler);
    // For read and write, answering as authorizationStatus() does.
    static void requestAuthorization(Handler handler);
};

} // namespace Photos
