#pragma once

#include <memory>
#include <string>

namespace Foundation {

class UserDefaultsStore;

// The registration of one key observer on a user-defaults suite, made by UserDefaults::observe.
// It ends on invalidate() or when the last holder lets it go; no call of the handler starts
// afterwards. Ending waits for a call under way on another thread to return, unless that call has
// itself ended or let go an observation, any one, ended already or not (it has begun, and may
// still finish); it never waits for calls on its own thread's stack, so a handler may end its own
// observation or another one. The handler must therefore not wait for a thread that ends its
// observation: for a lock held around the end, say.
class UserDefaultsObservation {
    struct Token {
        explicit Token() = default;
    };

public:
    struct Observer;

    UserDefaultsObservation(Token, std::shared_ptr<UserDefaultsStore> store, std::shared_ptr<Observer> observer);
    ~UserDefaultsObservation();
    UserDefaultsObservation(const UserDefaultsObservation&) = delete;
    UserDefaultsObservation& operator=(const UserDefaultsObservation&) = delete;

    // Ends the observation as above; calling it again changes nothing.
    void invalidate();
    bool isRegistered() const;
    const std::string& key() const;

private:
    friend class UserDefaultsStore;

    std::shared_ptr<UserDefaultsStore> store_;
    std::shared_ptr<Observer> observer_;
};

} // namespace Foundation
