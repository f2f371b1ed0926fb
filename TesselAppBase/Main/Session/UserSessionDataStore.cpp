/*
 * Serves the session from one value in memory and moves it to and from two stores. Construction
 * runs loadSession(), which rebuilds a session from region, token and user id. A change enters
 * through setCurrentSession(), which saves first, then swaps the value in memory, then calls the
 * handlers. These sit in a map keyed by the observer's address, and the token given out for a
 * handler erases that key.
 */
#include "TesselAppBase/Main/Session/UserSessionDataStore.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Platform/Base/Error.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"

#include <exception>
#include <source_location>
#include <utility>
#include <vector>

namespace TesselAppBase {

class UserSessionDataStore::Observer {
public:
    explicit Observer(UpdateHandler handler) : handler(std::move(handler)) {}
    const UpdateHandler handler;
};

namespace {

// The debug text of whatever was thrown.
std::string describe(const std::exception_ptr& thrown) {
    // Rethrowing gives access to the type behind the pointer. Base::Error is tried first, so its
    // fuller debug text is used even for a type that is also a std::exception.
    try {
        std::rethrow_exception(thrown);
    } catch (const Base::Error& error) {
        return error.debugDescription();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

UserSessionDataStore::UserSessionDataStore(std::shared_ptr<UserDataStoreProtocol> userDataStore,
                                           std::shared_ptr<Core::SecureUserDataStore> secureDataStore)
    : userDataStore_(std::move(userDataStore)), secureDataStore_(std::move(secureDataStore)) {
    // A store that throws leaves currentSession_ empty, the same state as when no region is
    // stored.
    try {
        currentSession_ = loadSession();
    } catch (...) {
        UnexpectedErrorRecorder::record(describe(std::current_exception()));
    }
}

std::optional<Core::UserSession> UserSessionDataStore::getCurrentSession() const { return currentSession_; }

void UserSessionDataStore::setCurrentSession(const Core::UserSession& session) {
    // An equal session is neither written nor announced, so a handler that sets the session it has
    // just received stops here instead of recursing.
    if (currentSession_ == session) return;
    try {
        save(session);
    } catch (...) {
        UnexpectedErrorRecorder::record(describe(std::current_exception()));
    }
    // Memory changes before any handler runs: one that calls getCurrentSession() already sees the
    // new session.
    std::optional<Core::UserSession> previous = std::exchange(currentSession_, session);

    // The handlers registered now; one that registers or removes handlers affects the next change.
    std::vector<std::shared_ptr<Observer>> observers;
    // The copied pointers keep each observer alive through the loop, even when a handler erases
    // its own map entry.
    observers.reserve(observers_.size());
    for (const auto& entry : observers_) observers.push_back(entry.second);
    for (const auto& observer : observers) observer->handler(session, previous);
}

std::shared_ptr<Storehold::HandlerToken> UserSessionDataStore::addUpdateHandler(UpdateHandler handler) {
    auto observer = std::make_shared<Observer>(std::move(handler));
    const Observer* identity = observer.get();
    observers_.emplace(identity, std::move(observer));
    // The token may outlive the store: lock() then gives null and nothing is erased.
    return std::make_shared<Storehold::AnyHandlerToken>([weak = weak_from_this(), identity] {
        if (auto self = weak.lock()) self->observers_.erase(identity);
    });
}

std::optional<Core::UserSession> UserSessionDataStore::loadSession() const {
    const std::optional<std::string> regionID = userDataStore_->regionID();
    // Without a known region there is no session at all, not even a guest one.
    if (!regionID) return std::nullopt;
    const std::optional<Core::Region> region = Core::Region::fromRegionID(*regionID);
    if (!region) return std::nullopt;

    std::optional<std::string> token = readAccessToken();
    if (token) {
        // With both token and user id present, the flag decides: set, it gives an unregistered
        // session that still keeps both; cleared, a registered one.
        if (const std::optional<std::int64_t> userID = userDataStore_->userID())
            return Core::UserSession(!userDataStore_->isUserUnregistered(), *region, std::move(token), userID);
    }
    // A token without a user id is dropped.
    return Core::UserSession(false, *region, std::nullopt, std::nullopt);
}

std::optional<std::string> UserSessionDataStore::readAccessToken() const {
    if (std::optional<std::string> token = secureDataStore_->getAccessToken()) return token;
    if (Core::BuildType::current().isInternal()) return userDataStore_->accessTokenForTesting();
    return std::nullopt;
}

void UserSessionDataStore::save(const Core::UserSession& session) {
    try {
        // The token goes first: if this throws, none of the preference values has been written yet
        // for the new session.
        secureDataStore_->setAccessToken(session.token());
    } catch (...) {
        // Whatever token is left in the secure store is not this session's: without a user id the
        // next load drops it and starts as a guest in this region.
        userDataStore_->setUserID(std::nullopt);
        userDataStore_->setRegionID(std::string(session.region().regionID()));
        userDataStore_->setIsUserUnregistered(true);
        throw;
    }
    // Reached only once the token is stored. loadSession() reads these three values back and
    // inverts the flag again.
    userDataStore_->setUserID(session.userId());
    userDataStore_->setRegionID(std::string(session.region().regionID()));
    userDataStore_->setIsUserUnregistered(!session.isRegisteredUser());
}

} // namespace TesselAppBase
