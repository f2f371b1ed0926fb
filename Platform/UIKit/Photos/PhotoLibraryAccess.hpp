#pragma once

#include "Platform/UIKit/Photos/PHAccessLevel.hpp"
#include "Platform/UIKit/Photos/PHAuthorizationStatus.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace Photos::detail {

// Permission for one access level: what is decided and what the user answers when asked.
struct PhotoLibraryAuthorization {
    PHAuthorizationStatus status = PHAuthorizationStatus::notDetermined;
    PHAuthorizationStatus answerWhenAsked = PHAuthorizationStatus::denied;
};

// The permissions and the requests made (the level asked for; absent for the API without
// levels), behind one lock; the hand the testing hooks use.
struct PhotoLibraryAccess {
    struct State {
        PhotoLibraryAuthorization addOnly;
        PhotoLibraryAuthorization readWrite;
        std::vector<std::optional<PHAccessLevel>> requests;

        PhotoLibraryAuthorization& entry(PHAccessLevel level) {
            return level == PHAccessLevel::addOnly ? addOnly : readWrite;
        }
    };

    // Runs `change` on the state under the lock.
    template <class Change>
    static auto withState(Change&& change) {
        const std::lock_guard lock(mutex());
        return change(state());
    }

    static void reset();

private:
    static std::mutex& mutex();
    static State& state();
};

} // namespace Photos::detail
