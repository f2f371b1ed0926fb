#pragma once

#include "Outside/Entityset/PrivateUser.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"

#include <functional>
#include <memory>

namespace Storehold {

// Reading the stored private users. The first is the signed-in user.
class PrivateUserDataReadable {
public:
    using Handler = std::function<void(ResultsCollectionChange<Entityset::PrivateUser>)>;

    virtual ~PrivateUserDataReadable() = default;
    PrivateUserDataReadable(const PrivateUserDataReadable&) = delete;
    PrivateUserDataReadable& operator=(const PrivateUserDataReadable&) = delete;

    // The live collection of the stored private users, the one stored last first.
    virtual ResultsCollection<Entityset::PrivateUser> privateUsers() = 0;
    // Reports the stored private users as they change; the token ends the observation.
    virtual std::shared_ptr<HandlerToken> observePrivateUsers(Handler handler) = 0;

protected:
    PrivateUserDataReadable() = default;
};

} // namespace Storehold
