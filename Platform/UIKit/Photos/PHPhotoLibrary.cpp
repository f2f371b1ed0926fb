/*
 * Simulates the photo library's permission prompts. Reads and requests share one State, reached
 * under a lock through PhotoLibraryAccess::withState. A request is recorded at once, then settled
 * in a block on the global queue, which calls the handler. The calls that take no access level use
 * the readWrite entry and turn limited into authorized on the way out.
 */
#include "Platform/UIKit/Photos/PHPhotoLibrary.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UIKit/Photos/PhotoLibraryAccess.hpp"

#include <optional>
#include <utility>

namespace Photos {

namespace {

using detail::PhotoLibraryAccess;

PHAuthorizationStatus withoutLimited(PHAuthorizationStatus status) {
    return status == PHAuthorizationStatus::limited ? PHAuthorizationStatus::authorized : status;
}

void request(std::optional<PHAccessLevel> asked, PHPhotoLibrary::Handler handler) {
    const PHAccessLevel level = asked.value_or(PHAccessLevel::readWrite);
    // Records the level as passed, not the resolved one, so a request without a level stays
    // distinct from an explicit readWrite.
    PhotoLibraryAccess::withState([&](PhotoLibraryAccess::State& state) { state.requests.push_back(asked); });
    // The user answers later; the status is decided when the answer comes, not when asked.
    Dispatch::DispatchQueue::global().async([asked, level, handler = std::move(handler)] {
        PHAuthorizationStatus status = PhotoLibraryAccess::withState([level](PhotoLibraryAccess::State& state) {
            auto& entry = state.entry(level);
            // A settled status is kept: if the first request ends in denied, a later one reports
            // denied whatever answerWhenAsked holds by then.
            if (entry.status == PHAuthorizationStatus::notDetermined) entry.status = entry.answerWhenAsked;
            return entry.status;
        });
        if (!asked) status = withoutLimited(status);
        // Runs after the lock is released, because a handler that reads the status would otherwise
        // lock the same non-recursive mutex again.
        if (handler) handler(status);
    });
}

} // namespace

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus(PHAccessLevel accessLevel) {
    return PhotoLibraryAccess::withState(
        [accessLevel](PhotoLibraryAccess::State& state) { return state.entry(accessLevel).status; });
}

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus() {
    return withoutLimited(authorizationStatus(PHAccessLevel::readWrite));
}

void PHPhotoLibrary::requestAuthorization(PHAccessLevel accessLevel, Handler handler) {
    request(accessLevel, std::move(handler));
}

void PHPhotoLibrary::requestAuthorization(Handler handler) { request(std::nullopt, std::move(handler)); }

namespace detail {

std::mutex& PhotoLibraryAccess::mutex() {
    static std::mutex instance;
    return instance;
}

PhotoLibraryAccess::State& PhotoLibraryAccess::state() {
    static State instance;
    return instance;
}

void PhotoLibraryAccess::reset() {
    const std::lock_guard lock(mutex());
    state() = State{};
}

} // namespace detail

} // namespace Photos
