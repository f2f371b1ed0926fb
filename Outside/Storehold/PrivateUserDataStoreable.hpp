#pragma once

#include "Outside/Entityset/PrivateUser.hpp"

namespace Storehold {

// Storing a private user as the server gave it.
class PrivateUserDataStoreable {
public:
    virtual ~PrivateUserDataStoreable() = default;
    PrivateUserDataStoreable(const PrivateUserDataStoreable&) = delete;
    PrivateUserDataStoreable& operator=(const PrivateUserDataStoreable&) = delete;

    // Stores the user, replacing the stored record of the same id, and makes it the first.
    // Throws when it cannot be stored.
    virtual void storePrivateUser(const Entityset::PrivateUser& user) = 0;

protected:
    PrivateUserDataStoreable() = default;
};

} // namespace Storehold
