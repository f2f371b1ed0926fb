#pragma once

#include <memory>
#include <string>

namespace Foundation {

class UserDefaultsStore;

// The registration of one key observer on a user-defaults suite, made by UserDefaults::observe.
// It ends on invalidate() or when the last holder lets it go; a delivery already under way on
// another thread may still finish, none starts afterwards.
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

    // Ends the observation; calling it again does nothing.
    void invalidate();
    bool isRegistered() const;
    const std::string& key() const;

private:
    friend class UserDefaultsStore;

    std::shared_ptr<UserDefaultsStore> store_;
    std::shared_ptr<Observer> observer_;
};

} // namespace Foundation
