#pragma once

#include "Frameworks/Core/Main/Session/SecureUserDataStore.hpp"
#include "TesselAppBase/Main/Session/UserDataStoreProtocol.hpp"
#include "TesselAppBase/Main/Session/UserSessionDataStoreProtocol.hpp"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace TesselAppBase {

// The current session, loaded once at creation from the preference store (region, user id,
// unregistered flag) and the secure store (token), then served from memory and written through
// to both on every change. Made with std::make_shared (its tokens hold it weakly). For the main
// thread: no locks.
//
// A session is stored only with its own token: when the token cannot be written, the preference
// store is left as for a guest in the new session's region, so that the next launch neither
// restores the account that was signed out nor pairs a new user with the old token. The failure is
// reported through UnexpectedErrorRecorder; memory and handlers still take the new session.
class UserSessionDataStore final : public UserSessionDataStoreProtocol,
                                   public std::enable_shared_from_this<UserSessionDataStore> {
public:
    UserSessionDataStore(std::shared_ptr<UserDataStoreProtocol> userDataStore,
                         std::shared_ptr<Core::SecureUserDataStore> secureDataStore);

    std::optional<Core::UserSession> getCurrentSession() const override;
    void setCurrentSession(const Core::UserSession& session) override;
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> addUpdateHandler(UpdateHandler handler) override;

private:
    class Observer;

    std::optional<Core::UserSession> loadSession() const;
    std::optional<std::string> readAccessToken() const;
    // Throws what the secure store throws, after the preference store has been left as for a guest.
    void save(const Core::UserSession& session);

    std::unordered_map<const Observer*, std::shared_ptr<Observer>> observers_;
    std::shared_ptr<UserDataStoreProtocol> userDataStore_;
    std::shared_ptr<Core::SecureUserDataStore> secureDataStore_;
    std::optional<Core::UserSession> currentSession_;
};

} // namespace TesselAppBase
